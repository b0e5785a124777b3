// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "board/board.h"

namespace quorvi {

// Where the keyboard stands on the board: one cell of the row being worked,
// the one a press of Space or Enter would choose. Column 0 is nowhere (the
// row has no cell that can be chosen, or the exercise has not started).
//
// A cell can be chosen exactly when it would take a mouse press: shown and
// enabled. The rows that are not being worked are hidden or greyed, so the
// cursor never needs to know the arithmetic to stay inside the current row.
struct KeyboardCursor {
  int row = 0;
  int column = 0;
  friend constexpr bool operator==(const KeyboardCursor&, const KeyboardCursor&) = default;
};

bool isChoosable(const Board& board, int r, int c);

// The first choosable cell of row r beyond column c in the direction of step
// (+1 right, -1 left); c itself when there is none: the cursor stops at the
// ends of the row rather than wrapping.
int stepChoosable(const Board& board, int r, int c, int step);

// The choosable cell of row r nearest to column c, the left one of two at
// the same distance; 0 when the row has none.
int nearestChoosable(const Board& board, int r, int c);

// The cursor after the board changed: on currentRow, in the same place if
// that cell can still be chosen, else the nearest one; on a row it was not
// on, at the row's first choosable cell.
KeyboardCursor settleCursor(const Board& board, int currentRow, KeyboardCursor cursor);

// The keys that move the frame along its row: Left and Right to the next
// choosable cell (staying at the row's ends), Home and End to the first and
// the last.
enum class FrameMove : std::uint8_t { Left, Right, Home, End };

// The column the frame goes to from `cursor` on its row.
int moveFrame(const Board& board, KeyboardCursor cursor, FrameMove move);

}  // namespace quorvi
