// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

namespace quorvi {

// A modal message the window wants shown: the information text, the
// conversion error of a typed answer, or an internal fault.
struct MessageBoxRequest {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;  // lines may be parted by '\r', as the program's texts are
};

// Every box goes through one of these, so tests can take the box instead of
// blocking on it. It returns once the box has been closed.
using MessageBoxFn = std::function<void(const MessageBoxRequest&)>;

// The program's name as its executable file gives it, without folder and
// extension: the title of every box.
QString programTitle();

// The box as it is shown: one OK button, each '\r'-parted line on its own.
std::unique_ptr<QMessageBox> makeMessageBox(const MessageBoxRequest& request, QWidget* parent);

// The real thing: shows the box and waits until it is closed.
void execMessageBox(const MessageBoxRequest& request, QWidget* parent);

}  // namespace quorvi
