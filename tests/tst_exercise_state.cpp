// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/exercise_state.h"
#include "support/exercise_harness.h"

namespace quorvi {
namespace {

// Checks the functions that prepare an ExerciseState: the reset between exercises, the level
// presets, the sign of each operator kind and the tables that link columns to operators. The first
// tests fill a bare state by hand. The table tests need a generated exercise, so they start an
// ExerciseHarness with scripted operators and read its state. A level outlives a reset, because
// applyLevel alone sets the ranges and bases.
TEST(ResetExercise, PreparesANewExpressionAndKeepsTheLevel) {
  ExerciseState state;
  applyLevel(state, 2);
  state.opKind.fill(kPlus);
  state.currentRow = 7;
  state.clickedColumn = 9;
  state.stepsInRow = 3;
  state.opCount = 2;
  state.runningTotal = 41;
  state.clickedOp = 5;
  state.mulDivCount = 4;
  resetExercise(state);
  EXPECT_EQ(state.currentRow, 1);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(state.opKind[i], kNoOperator) << "opKind[" << i << "]";
  EXPECT_EQ(state.clickedColumn, 0);
  EXPECT_EQ(state.stepsInRow, 0);
  EXPECT_EQ(state.opCount, 11);
  // Everything else is rewritten by the generator before it is read.
  EXPECT_EQ(state.runningTotal, 41);
  EXPECT_EQ(state.clickedOp, 5);
  EXPECT_EQ(state.mulDivCount, 4);
  EXPECT_EQ(state.addRange, 50);
  EXPECT_EQ(state.mulRange, 10);
  EXPECT_EQ(state.firstBase, 40);
  EXPECT_EQ(state.addBase, 20);
  EXPECT_EQ(state.subBase, 2);
}

TEST(OpSymbol, ShowsEachKindAndReportsAnUnknownOne) {
  struct Case {
    int kind;
    const char* symbol;
    bool fault;
  };
  const Case cases[] = {
      {0, "=", false}, {1, "+", false}, {2, "-", false},  {3, "x", false},
      {4, ":", false}, {5, "?", true},  {255, "?", true},
  };
  // Kinds 5 and 255 lie past the last known one, 4, and must give "?" with exactly one message; a
  // known kind must send none.
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    std::vector<std::string> shown;
    const MessageFn showMessage = [&shown](const std::string& m) { shown.push_back(m); };
    EXPECT_EQ(opSymbol(static_cast<OperatorKind>(c.kind), showMessage), c.symbol);
    EXPECT_EQ(shown, c.fault ? std::vector<std::string>{"errore 02"} : std::vector<std::string>{});
  }
}

TEST(ApplyLevel, CopiesThePresetOfEachItem) {
  struct Case {
    int index;
    int addRange, mulRange, firstBase, addBase, subBase;
  };
  const Case cases[] = {
      {0, 20, 5, 15, 5, 2},
      {1, 30, 7, 30, 10, 2},
      {2, 50, 10, 40, 20, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item index " + std::to_string(c.index));
    ExerciseState state;
    applyLevel(state, c.index);
    EXPECT_EQ(state.addRange, c.addRange);
    EXPECT_EQ(state.mulRange, c.mulRange);
    EXPECT_EQ(state.firstBase, c.firstBase);
    EXPECT_EQ(state.addBase, c.addBase);
    EXPECT_EQ(state.subBase, c.subBase);
  }
}

TEST(ApplyLevel, AnIndexOutsideTheItemsLeavesTheLevelAlone) {
  // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
  // an int literal.
  for (const int index : {-1, 3, 4, 255, -2147483647 - 1}) {
    SCOPED_TRACE("item index " + std::to_string(index));
    ExerciseState state;
    // Starting from item 1 makes a stray write visible: an addRange of 20 or 50 would mean that
    // another preset had been copied. subBase is 2 in every preset and cannot show this.
    applyLevel(state, 1);
    applyLevel(state, index);
    EXPECT_EQ(state.addRange, 30);
    EXPECT_EQ(state.mulRange, 7);
    EXPECT_EQ(state.firstBase, 30);
    EXPECT_EQ(state.addBase, 10);
    EXPECT_EQ(state.subBase, 2);
  }
}

std::vector<int> shiftsOf(const ExerciseState& state) {
  // Operators count from 1, so entry 0 is skipped; the end is exclusive and the last entry taken
  // is 11.
  return std::vector<int>(state.shiftOf.begin() + 1, state.shiftOf.begin() + 12);
}

TEST(ColumnTables, ShiftOfCountsTheMultiplicativeOperatorsSoFar) {
  struct Case {
    const char* operators;
    std::vector<int> shifts;
  };
  // An entry is 0 before the first x or :, then 2 * k - 1, with k the number of x and : up to and
  // including that operator. In the first case operator 4 is the second of them, giving 3, and
  // operator 8 the third, giving 5.
  const Case cases[] = {
      {"+ x - : + - + x + - +", {0, 1, 1, 3, 3, 3, 3, 5, 5, 5, 5}},
      {"- x + - : + - + x - +", {0, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5}},
      {"x + x - : + x - x + :", {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11}},
      {"+ + + + + + + + + + +", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"x + + + + + + + + + +", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"+ + + + + + + + + + :", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operators);
    testing::ExerciseHarness h;
    testing::ScriptThenLowest random(testing::operatorDraws(c.operators));
    h.start(0, random);
    EXPECT_EQ(shiftsOf(h.state), c.shifts);
  }
}

TEST(ColumnTables, ColumnOpNamesTheOperatorOfEachColumn) {
  testing::ExerciseHarness h;
  testing::ScriptThenLowest random(testing::operatorDraws("+ x - : + - + x + - +"));
  h.start(0, random);
  // Numbers stand in odd columns and give 0; operator i stands in column 2 * i, so column 16 gives
  // 8. Entry 12 is the "=" in column 24, and opColumn is the way back.
  EXPECT_EQ(h.state.columnOp[1], 0);
  EXPECT_EQ(h.state.columnOp[2], 1);
  EXPECT_EQ(h.state.columnOp[15], 0);
  EXPECT_EQ(h.state.columnOp[16], 8);
  EXPECT_EQ(h.state.columnOp[23], 0);
  EXPECT_EQ(h.state.columnOp[24], 12);
  EXPECT_EQ(h.state.opColumn[1], 2);
  EXPECT_EQ(h.state.opColumn[11], 22);
  EXPECT_EQ(h.state.opColumn[12], 24);
}

}  // namespace
}  // namespace quorvi
