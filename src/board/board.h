// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "board/colour.h"
#include "model/bracket.h"
#include "model/check.h"
#include "model/operator_kind.h"

namespace quorvi {

// Design pixels at 96 dpi, relative to the window's client area, before the
// start-up scaling.
struct CellGeometry {
  int left;
  int top;
  int width;
  int height;
  friend constexpr bool operator==(const CellGeometry&, const CellGeometry&) = default;
};

// What a cell stands for. The caption shows it; the kind says it, so nobody
// has to read a caption back to learn what a cell is.
enum class CellKind : std::uint8_t {
  Number,    // an operand of the row's expression
  Operator,  // one of + - x :, its kind in BoardCell::op
  Equals,    // the row's "="
  Result,    // the value written after a row's "=" at the end
  Bracket,   // a bracket of the kind with brackets, which one in BoardCell::bracket
};

struct BoardCell {
  std::string caption{" a"};  // never seen: every cell is written before it is shown
  CellKind kind = CellKind::Number;
  OperatorKind op = kNoOperator;  // for CellKind::Operator
  Bracket bracket{};              // for CellKind::Bracket
  TColor colour = clMoneyGreen;
  bool visible = false;
  bool enabled = true;
  int tag = 0;  // the column; the only thing a click handler learns of the cell
};

namespace board_layout {

inline constexpr std::array<int, 12> kRowWidth{0, 25, 22, 20, 18, 16, 14, 12, 10, 8, 6, 5};

constexpr int cellsInRow(int r) { return kRowWidth[r] + (r >= 2 && r <= 10 ? 1 : 0); }

// First index of each row in the board's flat cell array.
inline constexpr std::array<int, 13> kRowStart = [] {
  std::array<int, 13> start{};
  for (int r = 1; r <= 11; ++r) start[r + 1] = start[r] + cellsInRow(r);
  return start;
}();

}  // namespace board_layout

// The grid of cells as data: 11 rows of 25, 22, 20, ..., 6 and 5 cells,
// board[r][c] numbered from 1. The board knows nothing of arithmetic; the
// callers decide what goes where and keep r and c inside the board.
//
// Rows 2 to 10 carry one cell more than their width: a row that holds the
// most operators it can has its "=" in its last cell, and the result of its
// last step needs a place right after it. That cell follows the same
// geometry rule and start state as its row and is only ever written as a
// result.
class Board {
 public:
  static constexpr int kRows = 11;
  static constexpr int kCellCount = 165;  // 156 in the rows' widths, 9 result cells

  // The number of cells that make up row r's expression area (25, 22, ... 5).
  static constexpr int rowWidth(int r) { return board_layout::kRowWidth[r]; }
  // Every cell of row r, the result cell of rows 2 to 10 included.
  static constexpr int cellsInRow(int r) { return board_layout::cellsInRow(r); }
  static constexpr bool contains(int r, int c) {
    return r >= 1 && r <= kRows && c >= 1 && c <= cellsInRow(r);
  }
  // "La01" ... "La24", "la25", "Lb01" ... "Lk05" (and "Lb23" ... "Lj07").
  static std::string cellName(int r, int c);
  static CellGeometry designGeometry(int r, int c);
  static TColor startColour(int r);
  static bool startEnabled(int r);

  Board();

  const BoardCell& cell(int r, int c) const { return cells_[index(r, c)]; }

  // Sets the caption and what it stands for, then shows the cell; colour and
  // enabled state stay.
  void writeCell(int r, int c, std::string_view text, CellKind kind, OperatorKind op = kNoOperator);
  // writeCell for a bracket.
  void writeBracket(int r, int c, std::string_view text, Bracket bracket);
  // writeCell with the caption and kind of cell (fromR, fromC).
  void copyCell(int fromR, int fromC, int r, int c);
  // Disabled and cream: the cell keeps its caption, drawn greyed.
  void greyOutCell(int r, int c);
  void setCellColor(int r, int c, TColor colour);
  // Every cell of row r money green and enabled; visibility unchanged.
  void activateRow(int r);
  // Every cell hidden and back in its row's start state; captions stay stored.
  void resetBoard();

  // Called after every change of a cell, with its row and column, so a view
  // can redraw just that cell.
  using Listener = std::function<void(int r, int c)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // Where cell (r, c) stands in a flat array of kCellCount cells, row by row;
  // a view keeping one item a cell indexes it the same way.
  // Inline: every cell operation goes through it, and the generator and the
  // benchmarks call them millions of times. A (r, c) outside the board may
  // still land inside the array, in another row, so the check is on (r, c).
  static int index(int r, int c) {
    QUORVI_CHECK(contains(r, c), "cell outside the board");
    return board_layout::kRowStart[r] + c - 1;
  }
  static_assert(board_layout::kRowStart[kRows + 1] == kCellCount);

 private:
  void changed(int r, int c) {
    if (listener_) listener_(r, c);
  }

  std::array<BoardCell, kCellCount> cells_;
  Listener listener_;
};

}  // namespace quorvi
