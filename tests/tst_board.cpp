// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/colour.h"

namespace quorvi {
namespace {

using Cell = std::pair<int, int>;

// The first number of each geometry is 8 + 24 * c and the second 32 * r, so cell (5, 16) gives 8 +
// 384 = 392 and 160. The last two are the same for every cell.
TEST(BoardGeometry, CellsFollowTheGridRule) {
  struct Case {
    int r, c;
    CellGeometry at;
  };
  const Case cases[] = {
      {1, 1, {32, 32, 22, 20}},
      {1, 25, {608, 32, 22, 20}},
      {2, 22, {536, 64, 22, 20}},
      {5, 16, {392, 160, 22, 20}},
      {11, 5, {128, 352, 22, 20}},
      {3, 20, {488, 96, 22, 20}},
      {10, 6, {152, 320, 22, 20}},
      // The result cell after a full row sits right after its last cell.
      {2, 23, {560, 64, 22, 20}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Board::designGeometry(c.r, c.c), c.at) << "cell " << c.r << "," << c.c;
  }
}

TEST(BoardGeometry, RowWidthsAndResultCells) {
  // Entry 0 is a filler, so that widths[r] works with rows counted from 1.
  const int widths[] = {0, 25, 22, 20, 18, 16, 14, 12, 10, 8, 6, 5};
  int total = 0;
  for (int r = 1; r <= Board::kRows; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(Board::rowWidth(r), widths[r]);
    // Rows 2 to 10 have one cell beyond their width for the result; rows 1 and 11 have none. Row 2
    // therefore ends at column 23, and (2, 24) is outside.
    const int extra = r >= 2 && r <= 10 ? 1 : 0;
    EXPECT_EQ(Board::cellsInRow(r), widths[r] + extra);
    EXPECT_TRUE(Board::contains(r, 1));
    EXPECT_TRUE(Board::contains(r, widths[r] + extra));
    EXPECT_FALSE(Board::contains(r, widths[r] + extra + 1));
    EXPECT_FALSE(Board::contains(r, 0));
    total += Board::cellsInRow(r);
  }
  // The widths add up to 156 and the nine result cells bring the total to 165, so a change to one
  // row must also change kCellCount.
  EXPECT_EQ(total, Board::kCellCount);
  EXPECT_EQ(total, 156 + 9);
  EXPECT_FALSE(Board::contains(0, 1));
  EXPECT_FALSE(Board::contains(12, 1));
}

TEST(BoardNames, LetterAndTwoDigitColumn) {
  struct Case {
    int r, c;
    const char* name;
  };
  // The second letter follows the row, from a for row 1 to k for row 11, and the column is padded
  // to two digits. The name of (1, 25) begins with a small l, unlike the result cell (2, 23).
  const Case cases[] = {
      {1, 1, "La01"},  {1, 9, "La09"},  {1, 24, "La24"}, {1, 25, "la25"}, {2, 1, "Lb01"},  {2, 7, "Lb07"},
      {2, 22, "Lb22"}, {2, 23, "Lb23"}, {10, 7, "Lj07"}, {11, 1, "Lk01"}, {11, 5, "Lk05"}, {6, 14, "Lf14"},
  };
  for (const Case& c : cases) EXPECT_EQ(Board::cellName(c.r, c.c), c.name);
}

TEST(BoardCells, StartHiddenTaggedWithTheirColumn) {
  Board board;
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      SCOPED_TRACE(Board::cellName(r, c));
      const BoardCell& cell = board.cell(r, c);
      EXPECT_EQ(cell.tag, c);
      EXPECT_FALSE(cell.visible);
      // A hidden cell already has a caption, so only visible tells whether a cell is on screen.
      EXPECT_EQ(cell.caption, " a");
      // Row 2 is the only one that starts cream and disabled; it becomes live through activateRow.
      EXPECT_EQ(cell.colour, r == 2 ? clCream : clMoneyGreen);
      EXPECT_EQ(cell.enabled, r != 2);
    }
  }
}

// Each colour as the painter gets it: the red, green and blue of the stored
// 0x00BBGGRR value, low byte first.
TEST(BoardColours, StoredAsBgrAndShownAsRgb) {
  struct Case {
    TColor colour;
    Rgb rgb;
  };
  // Grey tones such as clSilver read the same in either byte order. The last case has three
  // different bytes, so a swap of red and blue shows.
  const Case cases[] = {
      {clMoneyGreen, {192, 220, 192}},
      {clCream, {255, 251, 240}},
      {clLime, {0, 255, 0}},
      {clRed, {255, 0, 0}},
      {clBlue, {0, 0, 255}},
      {clTeal, {0, 128, 128}},
      {clSkyBlue, {166, 202, 240}},
      {clSilver, {192, 192, 192}},
      {0x00123456, {0x56, 0x34, 0x12}},
  };
  for (const Case& c : cases) EXPECT_EQ(toRgb(c.colour), c.rgb) << std::hex << c.colour;
}

// A board with a listener that records which cells changed, and checks that
// it is called after the change, not before.
class BoardOps : public ::testing::Test {
 protected:
  // Every write is recorded, those that only prepare a test included, so tests that look at a
  // single operation clear the list first.
  void SetUp() override {
    board.setListener([this](int r, int c) { changed.emplace_back(r, c); });
  }
  Board board;
  std::vector<Cell> changed;
};

TEST_F(BoardOps, WriteCellShowsTheCaptionAndKeepsTheLook) {
  // Writing sets the caption and visible but leaves enabled and colour alone, which is why the
  // same call gives a live cell in row 3 and a grey one in row 2.
  board.writeCell(3, 4, "17", CellKind::Number);
  EXPECT_EQ(changed, (std::vector<Cell>{{3, 4}}));
  EXPECT_EQ(board.cell(3, 4).caption, "17");
  EXPECT_TRUE(board.cell(3, 4).visible);
  EXPECT_TRUE(board.cell(3, 4).enabled);
  EXPECT_EQ(board.cell(3, 4).colour, clMoneyGreen);

  // Row 2 before its activation: shown, but grey and deaf to the mouse.
  board.writeCell(2, 5, "4", CellKind::Number);
  EXPECT_TRUE(board.cell(2, 5).visible);
  EXPECT_FALSE(board.cell(2, 5).enabled);
  EXPECT_EQ(board.cell(2, 5).colour, clCream);
  // Neighbours stay as they were.
  EXPECT_FALSE(board.cell(2, 4).visible);
  EXPECT_FALSE(board.cell(3, 5).visible);
}

TEST_F(BoardOps, GreyOutKeepsTheCaptionOnScreen) {
  board.writeCell(1, 25, "37", CellKind::Number);
  changed.clear();
  // Greying is the reverse of writing: it changes enabled and colour and leaves caption and
  // visible.
  board.greyOutCell(1, 25);
  EXPECT_EQ(changed, (std::vector<Cell>{{1, 25}}));
  EXPECT_TRUE(board.cell(1, 25).visible);
  EXPECT_EQ(board.cell(1, 25).caption, "37");
  EXPECT_FALSE(board.cell(1, 25).enabled);
  EXPECT_EQ(board.cell(1, 25).colour, clCream);
}

TEST_F(BoardOps, SetCellColorChangesOnlyTheColour) {
  board.writeCell(4, 2, "+", CellKind::Operator, kPlus);
  changed.clear();
  board.setCellColor(4, 2, clLime);
  EXPECT_EQ(changed, (std::vector<Cell>{{4, 2}}));
  // Colour and enabled are independent: a lime cell stays live, and the second call below brings
  // back the normal look by passing clMoneyGreen.
  EXPECT_EQ(board.cell(4, 2).colour, clLime);
  EXPECT_TRUE(board.cell(4, 2).enabled);
  EXPECT_TRUE(board.cell(4, 2).visible);
  EXPECT_EQ(board.cell(4, 2).caption, "+");
  board.setCellColor(4, 2, clMoneyGreen);
  EXPECT_EQ(board.cell(4, 2).colour, clMoneyGreen);
}

TEST_F(BoardOps, ActivateRowMakesEveryCellOfTheRowLiveWithoutShowingIt) {
  board.writeCell(2, 1, "17", CellKind::Number);
  board.writeCell(2, 18, "=", CellKind::Equals);
  changed.clear();
  board.activateRow(2);
  std::vector<Cell> expected;
  // The loop runs to cellsInRow, so the result cell in column 23 must be activated too, with one
  // notice per cell from left to right.
  for (int c = 1; c <= Board::cellsInRow(2); ++c) expected.emplace_back(2, c);
  EXPECT_EQ(changed, expected);
  for (int c = 1; c <= Board::cellsInRow(2); ++c) {
    SCOPED_TRACE("column " + std::to_string(c));
    EXPECT_TRUE(board.cell(2, c).enabled);
    EXPECT_EQ(board.cell(2, c).colour, clMoneyGreen);
    // Only columns 1 and 18 were written, so the others become live while still hidden.
    EXPECT_EQ(board.cell(2, c).visible, c == 1 || c == 18);
  }
  EXPECT_FALSE(board.cell(3, 1).visible);
}

TEST_F(BoardOps, ResetBringsBackTheStartStateButKeepsCaptions) {
  board.writeCell(1, 1, "17", CellKind::Number);
  board.greyOutCell(1, 1);
  board.writeCell(1, 25, "37", CellKind::Number);
  board.activateRow(2);
  board.writeCell(2, 3, "12", CellKind::Number);
  board.writeCell(5, 6, "9", CellKind::Number);
  board.setCellColor(5, 6, clRed);
  board.writeCell(10, 7, "5", CellKind::Number);
  changed.clear();

  board.resetBoard();
  // The listener gets as many notices as the board has cells, although only a few were touched
  // above.
  EXPECT_EQ(changed.size(), static_cast<std::size_t>(Board::kCellCount));
  // Comparing with a new board covers the different start look of row 2, which was activated above
  // and must be cream and disabled again.
  const Board fresh;
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      SCOPED_TRACE(Board::cellName(r, c));
      EXPECT_FALSE(board.cell(r, c).visible);
      EXPECT_EQ(board.cell(r, c).enabled, fresh.cell(r, c).enabled);
      EXPECT_EQ(board.cell(r, c).colour, fresh.cell(r, c).colour);
      EXPECT_EQ(board.cell(r, c).tag, c);
    }
  }
  // Old captions survive behind the hidden cells, so code must not take a caption as a sign that
  // the cell is in use.
  EXPECT_EQ(board.cell(1, 1).caption, "17");
  EXPECT_EQ(board.cell(2, 3).caption, "12");
  EXPECT_EQ(board.cell(10, 7).caption, "5");
  EXPECT_EQ(board.cell(5, 6).caption, "9");
}

TEST_F(BoardOps, TheListenerSeesTheCellAfterTheChange) {
  std::vector<std::string> seen;
  // This replaces the listener from SetUp. It reads the board during the call, so a notice sent
  // before the change would record the old caption or "hidden".
  board.setListener([&](int r, int c) {
    const BoardCell& cell = board.cell(r, c);
    seen.push_back(Board::cellName(r, c) + (cell.visible ? " shown " : " hidden ") + cell.caption);
  });
  board.writeCell(11, 5, "37", CellKind::Number);
  board.greyOutCell(11, 5);
  // Both entries are alike because greying changes neither visible nor the caption; the check of
  // enabled below tells the two steps apart.
  EXPECT_EQ(seen, (std::vector<std::string>{"Lk05 shown 37", "Lk05 shown 37"}));
  EXPECT_FALSE(board.cell(11, 5).enabled);

  // Without a listener the operations still work.
  board.setListener(nullptr);
  board.writeCell(11, 4, "=", CellKind::Equals);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(board.cell(11, 4).visible);
}

}  // namespace
}  // namespace quorvi
