// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QRect>

#include "layout/layout.h"

class QLineEdit;

namespace quorvi {

// One key of the number pad, drawn like a cell of the board: money green,
// lime while a finger holds it, its caption in the cells' font, with the
// panels' raised edge (sunken while held). It never takes the keyboard
// focus: the answer box keeps it, so a keyboard types on beside the pad.
class PadKey final : public QAbstractButton {
  Q_OBJECT

 public:
  PadKey(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The number pad of a classroom's touch screen, where there is no keyboard
// and the desktop's own on-screen keyboard would cover the board: 0 to 9,
// "⌫" and OK, in a raised panel like the question panel.
//
// The keys type into the answer box as a keyboard would, with key events,
// so what the box does with typed text (its cursor, its undo, what a screen
// reader hears) is the same; OK clicks the question panel's own OK button,
// so confirming from the pad is confirming, whatever that button does.
class NumberPad final : public QFrame {
  Q_OBJECT

 public:
  // Its place in the client area, in design pixels: below the question
  // panel and the "NO!" panel, right of "continua", where no row of the
  // board reaches (row 5, the last that comes this far right, ends at 414
  // and at the height of the question panel), and above the line that tells
  // why a choice was refused (from 388 down). Each key is 44 x 36, twice a
  // cell's 22 x 20, and scales with the layout like everything else.
  static constexpr QRect kDesign{
      layout::placement("numberPad")->design.left, layout::placement("numberPad")->design.top,
      layout::placement("numberPad")->design.width, layout::placement("numberPad")->design.height};

  // Laid out at once for the layout's scale m / d, in `font` (the cells').
  NumberPad(QLineEdit& answerBox, QAbstractButton& ok, const QFont& font, int m, int d, QWidget* parent);

 private:
  void addKey(const layout::PadKeyFace& face, QAbstractButton& ok, int row, int column, int m, int d);
  PadKey* addKey(const QString& caption, const char* name, int row, int column, int m, int d);
  void type(Qt::Key key, const QString& text);

  QLineEdit& answerBox_;
};

}  // namespace quorvi
