// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board.h"

#include <cstdio>

#include "layout/layout.h"

namespace quorvi {
namespace {

// The dash fills index 0, so a row number picks its letter directly: 1 gives 'a', 11 gives 'k'.
constexpr char kRowLetters[] = "-abcdefghijk";

}  // namespace

std::string Board::cellName(int r, int c) {
  char name[8];
  std::snprintf(name, sizeof name, "%c%c%02d", r == 1 && c == 25 ? 'l' : 'L', kRowLetters[r], c);
  return name;
}

CellGeometry Board::designGeometry(int r, int c) {
  // Rows stand 32 apart and cells 24, both starting at 32: cell (2, 3) has left 32 + 24 * 2 = 80
  // and top 64.
  return {32 + layout::kCellStep * (c - 1), 32 * r, layout::kCellWidth, layout::kCellHeight};
}

TColor Board::startColour(int r) { return r == 2 ? clCream : clMoneyGreen; }

bool Board::startEnabled(int r) { return r != 2; }

// The tag is set here only; resetBoard leaves it alone. No listener can be set yet, so none is
// told.
Board::Board() {
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= cellsInRow(r); ++c) {
      BoardCell& cell = cells_[index(r, c)];
      cell.tag = c;
      cell.colour = startColour(r);
      cell.enabled = startEnabled(r);
    }
  }
}

void Board::writeCell(int r, int c, std::string_view text, CellKind kind, OperatorKind op) {
  BoardCell& cell = cells_[index(r, c)];
  cell.caption.assign(text);
  cell.kind = kind;
  cell.op = op;
  cell.visible = true;
  changed(r, c);
}

void Board::writeBracket(int r, int c, std::string_view text, Bracket bracket) {
  // Stored before writeCell, which calls the listener: a view redrawing from that call must
  // already find the new bracket.
  cells_[index(r, c)].bracket = bracket;
  writeCell(r, c, text, CellKind::Bracket);
}

void Board::copyCell(int fromR, int fromC, int r, int c) {
  const BoardCell& from = cells_[index(fromR, fromC)];
  // Bracket first, as in writeBracket. Colour and enabled state are not copied; the target keeps
  // its own.
  cells_[index(r, c)].bracket = from.bracket;
  writeCell(r, c, from.caption, from.kind, from.op);
}

void Board::greyOutCell(int r, int c) {
  BoardCell& cell = cells_[index(r, c)];
  cell.enabled = false;
  cell.colour = clCream;
  changed(r, c);
}

void Board::setCellColor(int r, int c, TColor colour) {
  cells_[index(r, c)].colour = colour;
  changed(r, c);
}

void Board::activateRow(int r) {
  for (int c = 1; c <= cellsInRow(r); ++c) {
    BoardCell& cell = cells_[index(r, c)];
    cell.colour = clMoneyGreen;
    cell.enabled = true;
    changed(r, c);
  }
}

void Board::resetBoard() {
  // The cells lie row after row in cells_, so one running index serves.
  BoardCell* cell = cells_.data();
  for (int r = 1; r <= kRows; ++r) {
    const TColor colour = startColour(r);
    const bool enabled = startEnabled(r);
    // The pointer runs on from row to row, so this loop must visit exactly cellsInRow(r) cells:
    // after row 1 it stands at index 25, the start of row 2.
    for (int c = 1; c <= cellsInRow(r); ++c, ++cell) {
      cell->visible = false;
      cell->colour = colour;
      cell->enabled = enabled;
      changed(r, c);
    }
  }
}

}  // namespace quorvi
