// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "controls/fitted_label.h"

namespace quorvi {

// One cell of the board on screen: its caption centred on one line (narrowed
// if it would not fit) over an opaque background in the cell's colour, greyed when disabled, in a font of
// its own so the start-up scaling enlarges the text with the cell.
//
// A press or release of any mouse button is reported with the cell's (r, c).
// Qt gives the widget that took a press every further event until the
// buttons are up, so a release always comes back to the pressed cell: with
// the left button, as a captured mouse; with the right or middle button too,
// where a release that went to whatever cell lies under the pointer would
// leave the pressed cell red or lime for good. Hidden and disabled cells get
// no mouse events at all, which is what keeps clicks inside the row being
// worked.
//
// A screen reader reads what the cell holds as its name (see
// accessibility/) and where it stands as its description, "riga 3,
// colonna 5"; a greyed cell reads as disabled. The cell that holds the
// keyboard focus draws a dark frame inside its edge (see KeyboardPlay).
class CellLabel final : public FittedLabel {
  Q_OBJECT

 public:
  CellLabel(int r, int c, const QFont& font, QWidget* parent);

  int row() const { return r_; }
  int column() const { return c_; }
  // The cell as the board last told it.
  const BoardCell& shown() const { return shown_; }

  // Caption, colour, visible and enabled state as the board holds them.
  void showCell(const BoardCell& cell);

 signals:
  void mouseDown(int r, int c);
  void mouseUp(int r, int c);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int r_;
  int c_;
  BoardCell shown_;
};

}  // namespace quorvi
