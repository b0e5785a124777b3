// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;
class QWidget;

namespace quorvi {

// A panel's OK, with its check mark, at its place in the design. Enter
// reaches it as the window's default button (DefaultButtons), never as an
// auto-default of whichever button has the focus.
QPushButton* makeOkButton(QWidget* parent, const char* name);

}  // namespace quorvi
