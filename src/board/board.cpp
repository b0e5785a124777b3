#include "board/board.h"

#include <cassert>
#include <cstdio>

namespace quorvi {
namespace {

constexpr std::array<int, Board::kRows + 1> kRowWidth{0, 25, 22, 20, 18, 16, 14, 12, 10, 8, 6, 5};

constexpr int cellsIn(int r) { return kRowWidth[r] + (r >= 2 && r <= 10 ? 1 : 0); }

// First index of each row in the flat cell array.
constexpr std::array<int, Board::kRows + 2> kRowStart = [] {
  std::array<int, Board::kRows + 2> start{};
  for (int r = 1; r <= Board::kRows; ++r) start[r + 1] = start[r] + cellsIn(r);
  return start;
}();
static_assert(kRowStart[Board::kRows + 1] == Board::kCellCount);

constexpr char kRowLetters[] = "-abcdefghijk";

}  // namespace

int Board::rowWidth(int r) { return kRowWidth[r]; }

int Board::cellsInRow(int r) { return cellsIn(r); }

bool Board::contains(int r, int c) { return r >= 1 && r <= kRows && c >= 1 && c <= cellsIn(r); }

std::string Board::cellName(int r, int c) {
  char name[8];
  std::snprintf(name, sizeof name, "%c%c%02d", r == 1 && c == 25 ? 'l' : 'L', kRowLetters[r], c);
  return name;
}

CellGeometry Board::designGeometry(int r, int c) { return {32 + 24 * (c - 1), 32 * r, 22, 20}; }

TColor Board::startColour(int r) { return r == 2 ? clCream : clMoneyGreen; }

bool Board::startEnabled(int r) { return r != 2; }

int Board::index(int r, int c) {
  assert(contains(r, c) && "cell outside the board");
  return kRowStart[r] + c - 1;
}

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

void Board::writeCell(int r, int c, std::string_view text) {
  BoardCell& cell = cells_[index(r, c)];
  cell.caption.assign(text);
  cell.visible = true;
  changed(r, c);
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
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= cellsInRow(r); ++c) {
      BoardCell& cell = cells_[index(r, c)];
      cell.visible = false;
      cell.colour = startColour(r);
      cell.enabled = startEnabled(r);
      changed(r, c);
    }
  }
}

}  // namespace quorvi
