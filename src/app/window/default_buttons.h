// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QPushButton;

namespace quorvi {

// Default buttons for a main window, which Qt offers only in dialogs. Enter
// (either key, without Shift, Ctrl or Alt) on a push button clicks that
// button; anywhere else it clicks the first of the given OK buttons that can
// take the focus, that is one shown together with its panel and enabled.
// Installed on the window, it sees the keys that the focused control leaves
// alone: an edit box and a radio item pass Enter on.
class DefaultButtons final : public QObject {
 public:
  DefaultButtons(const QList<QPushButton*>& buttons, QObject* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* target() const;

  QList<QPointer<QPushButton>> buttons_;
};

}  // namespace quorvi
