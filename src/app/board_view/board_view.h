// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QWidget>
#include <array>

#include "board/board.h"

namespace quorvi {

class CellLabel;

// The board on screen. It makes one CellLabel for every cell of the Board,
// redraws a cell whenever the board says it changed, and answers which widget
// is cell (r, c). It is the window's client area: the window lays its panels
// and buttons over it, made after the cells so they are drawn above them.
//
// A press or release of a cell comes out as cellPressed or cellReleased
// with the cell's (r, c); the view decides nothing about it.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  // Listens to `board` from here on. The owner of both stops that (Board::
  // setListener({})) before the board goes.
  BoardView(Board& board, const QFont& font, QWidget* parent = nullptr);

  // (r, c) must lie on the board.
  CellLabel* cell(int r, int c) const;

 signals:
  void cellPressed(int r, int c);
  void cellReleased(int r, int c);

 private:
  const Board& board_;
  std::array<CellLabel*, Board::kCellCount> cells_{};
};

}  // namespace quorvi
