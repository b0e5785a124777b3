// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace quorvi {

// The green tick of an OK button, drawn here so it needs no icon theme.
QIcon checkMarkIcon();

}  // namespace quorvi
