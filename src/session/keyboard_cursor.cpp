// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/keyboard_cursor.h"

#include <cstdlib>

namespace quorvi {

// Moves of the keyboard's cursor are searches along one row, with isChoosable deciding which cells
// count; they return a new column or cursor and change neither the board nor the cursor given.
bool isChoosable(const Board& board, int r, int c) {
  if (!Board::contains(r, c)) return false;
  const BoardCell& cell = board.cell(r, c);
  return cell.visible && cell.enabled;
}

int stepChoosable(const Board& board, int r, int c, int step) {
  // The step must not be 0: from a cell that cannot be chosen, the loop would stay on it forever.
  for (int next = c + step; Board::contains(r, next); next += step) {
    if (isChoosable(board, r, next)) return next;
  }
  return c;
}

int nearestChoosable(const Board& board, int r, int c) {
  if (r < 1 || r > Board::kRows) return 0;
  int best = 0;
  for (int candidate = 1; candidate <= Board::cellsInRow(r); ++candidate) {
    if (!isChoosable(board, r, candidate)) continue;
    // The strict < keeps the left cell of a tie: from column 5, with 3 and 7 choosable, 3 is found
    // first and 7 is no nearer.
    if (best == 0 || std::abs(candidate - c) < std::abs(best - c)) best = candidate;
  }
  return best;
}

KeyboardCursor settleCursor(const Board& board, int currentRow, KeyboardCursor cursor) {
  // A column of another row means nothing here, so the search starts from 1, which finds the
  // leftmost choosable cell.
  const int from = cursor.row == currentRow ? cursor.column : 1;
  return {currentRow, nearestChoosable(board, currentRow, from)};
}

int moveFrame(const Board& board, KeyboardCursor cursor, FrameMove move) {
  const int r = cursor.row;
  switch (move) {
    case FrameMove::Left:
      return stepChoosable(board, r, cursor.column, -1);
    case FrameMove::Right:
      return stepChoosable(board, r, cursor.column, +1);
    case FrameMove::Home:
      return nearestChoosable(board, r, 1);
    case FrameMove::End:
      return nearestChoosable(board, r, Board::cellsInRow(r));
  }
  return cursor.column;
}

}  // namespace quorvi
