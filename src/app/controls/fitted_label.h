// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace quorvi {

// A one-line label of fixed size whose caption, when wider than the label,
// is drawn narrower rather than cut off: the fallback face is wider than the
// one the layout was made for, and a child must read every digit of a
// number, a question or an instruction. Font, colours and the greyed look stay the label's.
class FittedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FittedLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvi
