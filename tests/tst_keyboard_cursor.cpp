// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board/board.h"
#include "session/keyboard_cursor.h"
#include "support/examples.h"
#include "support/exercise_harness.h"

namespace quorvi {
namespace {

// A row written as one character per cell from column 1: 'o' live (shown
// and enabled), 'g' greyed (shown, disabled), '_' hidden; cells past the
// text stay hidden.
Board boardWithRow(int r, std::string_view look) {
  Board board;
  board.activateRow(r);
  for (int c = 1; c <= static_cast<int>(look.size()); ++c) {
    const char kind = look[static_cast<std::size_t>(c - 1)];
    if (kind == '_') continue;
    board.writeCell(r, c, "7", CellKind::Number);
    if (kind == 'g') board.greyOutCell(r, c);
  }
  return board;
}

struct StepCase {
  const char* name;
  int r;
  const char* look;
  int from, step, to;
};

class StepChoosable : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepChoosable, MovesToTheNextCellAPressWouldReach) {
  const StepCase& t = GetParam();
  const Board board = boardWithRow(t.r, t.look);
  EXPECT_EQ(stepChoosable(board, t.r, t.from, t.step), t.to);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StepChoosable,
    ::testing::Values(StepCase{"RightToTheNeighbour", 1, "ooooo", 1, +1, 2},
                      StepCase{"LeftToTheNeighbour", 1, "ooooo", 3, -1, 2},
                      StepCase{"OverGreyedCells", 1, "oggoo", 1, +1, 4},
                      StepCase{"OverHiddenCells", 3, "o__oo", 1, +1, 4},
                      StepCase{"StopsAtTheLastShownCell", 1, "oooo", 4, +1, 4},
                      StepCase{"StopsAtTheFirstCell", 1, "oooo", 1, -1, 1},
                      StepCase{"StopsBeforeGreyedStart", 4, "ggoog", 3, -1, 3},
                      StepCase{"RowOneToItsLastCell", 1, "ooooooooooooooooooooooooo", 24, +1, 25},
                      StepCase{"RowTwoReachesItsResultCell", 2, "gggggggggggggggggggggoo", 22, +1, 23},
                      StepCase{"RowElevenEndsAtFive", 11, "ooooo", 5, +1, 5}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

struct MoveCase {
  const char* name;
  const char* look;
  int from;
  FrameMove move;
  int to;
};

class MoveFrame : public ::testing::TestWithParam<MoveCase> {};

// The keys every view of the board shares: the window's and the page's.
TEST_P(MoveFrame, GoesWhereTheKeySays) {
  const MoveCase& t = GetParam();
  const Board board = boardWithRow(3, t.look);
  EXPECT_EQ(moveFrame(board, {3, t.from}, t.move), t.to);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MoveFrame,
    ::testing::Values(MoveCase{"LeftSkipsGreyed", "oggoo", 4, FrameMove::Left, 1},
                      MoveCase{"RightSkipsHidden", "o__oo", 1, FrameMove::Right, 4},
                      MoveCase{"LeftStaysAtTheStart", "oooo", 1, FrameMove::Left, 1},
                      MoveCase{"RightStaysAtTheEnd", "oooo", 4, FrameMove::Right, 4},
                      MoveCase{"HomeToTheFirstChoosable", "ggooog", 5, FrameMove::Home, 3},
                      MoveCase{"EndToTheLastChoosable", "ggooog", 3, FrameMove::End, 5},
                      MoveCase{"HomeOnARowOfNothingIsNowhere", "ggg", 2, FrameMove::Home, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

struct NearestCase {
  const char* name;
  const char* look;
  int from, nearest;
};

class NearestChoosable : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestChoosable, PicksTheClosestLiveCell) {
  const NearestCase& t = GetParam();
  const Board board = boardWithRow(5, t.look);
  EXPECT_EQ(nearestChoosable(board, 5, t.from), t.nearest);
}

INSTANTIATE_TEST_SUITE_P(Rows, NearestChoosable,
                         ::testing::Values(NearestCase{"ItselfWhenLive", "ooooo", 3, 3},
                                           NearestCase{"FirstLiveFromTheStart", "ggogo", 1, 3},
                                           NearestCase{"LeftOneOnATie", "ggogo", 4, 3},
                                           NearestCase{"RightWhenCloser", "gggoggo", 6, 7},
                                           NearestCase{"PastTheRowEnd", "ooo", 16, 3},
                                           NearestCase{"NoneInAGreyedRow", "ggggg", 2, 0},
                                           NearestCase{"NoneInAHiddenRow", "", 1, 0}),
                         [](const ::testing::TestParamInfo<NearestCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(NearestChoosable, OutsideTheBoardIsNowhere) {
  const Board board = boardWithRow(1, "ooo");
  EXPECT_EQ(nearestChoosable(board, 0, 1), 0);
  EXPECT_EQ(nearestChoosable(board, 12, 1), 0);
  EXPECT_FALSE(isChoosable(board, 1, 0));
  EXPECT_FALSE(isChoosable(board, 1, 26));
}

TEST(SettleCursor, StaysNearWhereItWasOnTheSameRowAndStartsANewRowAtItsFirstCell) {
  const Board board = boardWithRow(3, "ggooggoo");
  EXPECT_EQ(settleCursor(board, 3, {3, 4}), (KeyboardCursor{3, 4}));
  EXPECT_EQ(settleCursor(board, 3, {3, 6}), (KeyboardCursor{3, 7}));
  EXPECT_EQ(settleCursor(board, 3, {3, 5}), (KeyboardCursor{3, 4}));
  EXPECT_EQ(settleCursor(board, 3, {2, 8}), (KeyboardCursor{3, 3}));
  EXPECT_EQ(settleCursor(board, 3, {}), (KeyboardCursor{3, 3}));
  EXPECT_EQ(settleCursor(board, 4, {3, 4}), (KeyboardCursor{4, 0}));
}

// Along a whole exercise the cursor only ever stands on a cell the child
// could press with the mouse, and every such cell of the current row is
// reachable with the arrows from the first one.
TEST(SettleCursor, FollowsTheCurrentRowThroughAWholeExercise) {
  using testing::ExerciseHarness;
  testing::ScriptedRandom random(testing::kReductionExample);
  ExerciseHarness h;
  h.start(0, random);
  KeyboardCursor cursor = settleCursor(h.board, h.state.currentRow, {});
  EXPECT_EQ(cursor, (KeyboardCursor{1, 1}));

  struct Step {
    int c;
    const char* answer;
    KeyboardCursor after;
  };
  // The column pressed, the right answer, where the cursor settles after it.
  const Step steps[] = {
      {8, "4", {1, 10}},  // 6 to 9 worked or copied down, so greyed: 10 is the nearest
      {14, "6", {1, 5}},  // 10 to the "=" greyed: 5 is the only cell left on that side
      {4, "12", {2, 1}},  // the last x: row 2 goes live and the cursor starts it
      {2, "29", {3, 1}},  // a new row starts at its first cell
      {6, "25", {4, 1}},
  };
  for (const Step& step : steps) {
    cursor.column = step.c;
    ASSERT_TRUE(isChoosable(h.board, cursor.row, cursor.column)) << "column " << step.c;
    h.click(cursor.row, cursor.column);
    h.answer(step.answer);
    cursor = settleCursor(h.board, h.state.currentRow, cursor);
    EXPECT_EQ(cursor, step.after) << "after " << step.answer;
  }

  int reached = 1;
  for (int c = cursor.column; stepChoosable(h.board, cursor.row, c, +1) != c;
       c = stepChoosable(h.board, cursor.row, c, +1)) {
    ++reached;
  }
  EXPECT_EQ(h.rowText(4), "25 + 8 + 9 - 12 + 7 =");
  EXPECT_EQ(reached, 10);  // every token of the row, "=" included; the result cell stays hidden

  h.click(4, 10);
  h.answer("37");
  EXPECT_EQ(settleCursor(h.board, h.state.currentRow, cursor), (KeyboardCursor{4, 0}));
}

}  // namespace
}  // namespace quorvi
