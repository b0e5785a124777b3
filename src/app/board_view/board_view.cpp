// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_view/board_view.h"

#include "board/check.h"
#include "board_view/cell_label.h"

namespace quorvi {
namespace {

int slot(int r, int c) {
  QUORVI_CHECK(Board::contains(r, c), "cell outside the board view");
  return board_layout::kRowStart[r] + c - 1;
}

}  // namespace

BoardView::BoardView(Board& board, const QFont& font, QWidget* parent) : QWidget(parent), board_(board) {
  setObjectName(QStringLiteral("clientArea"));
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      auto* cell = new CellLabel(r, c, font, this);
      cell->showCell(board.cell(r, c));
      connect(cell, &CellLabel::mouseDown, this, &BoardView::cellPressed);
      connect(cell, &CellLabel::mouseUp, this, &BoardView::cellReleased);
      cells_[static_cast<std::size_t>(slot(r, c))] = cell;
    }
  }
  board.setListener([this](int r, int c) { cell(r, c)->showCell(board_.cell(r, c)); });
}

CellLabel* BoardView::cell(int r, int c) const { return cells_[static_cast<std::size_t>(slot(r, c))]; }

}  // namespace quorvi
