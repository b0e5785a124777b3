// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks that guard memory hold in every build type: a cell outside the
// board ends the program with a message instead of reading or writing
// another cell, or past the end of the board.
#include <gtest/gtest.h>

#include <string>

#include "board/board.h"

namespace quorvi {
namespace {

struct Outside {
  int r, c;
};

// Just outside each edge; (2, 24), (3, 22) and (11, 6) lie inside the flat
// array of cells, in the next row, where no bounds check of the array sees them.
const Outside kOutside[] = {{0, 1}, {12, 1}, {1, 0}, {1, 26}, {2, 24}, {3, 22}, {10, 8}, {11, 6}, {-1, -1}};

TEST(ChecksDeathTest, ACellOutsideTheBoardEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Board board;
  for (const Outside& o : kOutside) {
    SCOPED_TRACE("cell " + std::to_string(o.r) + "," + std::to_string(o.c));
    ASSERT_FALSE(Board::contains(o.r, o.c));
    EXPECT_DEATH(static_cast<void>(board.cell(o.r, o.c)), "internal check failed: cell outside the board");
  }
  // Writes go through the same check.
  EXPECT_DEATH(board.writeCell(1, 26, "7", CellKind::Number),
               "internal check failed: cell outside the board");
  EXPECT_DEATH(board.greyOutCell(2, 24), "internal check failed: cell outside the board");
}

}  // namespace
}  // namespace quorvi
