// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "steps/generator.h"
#include "support/exercise_harness.h"
#include "support/reference.h"

namespace quorvi::testing {
namespace {

// The model's arrays are read from index 1, so from and to are the indexes themselves and both
// ends are included: slice(shiftOf, 1, 11) copies eleven elements and leaves index 0 out.
std::vector<int> slice(const auto& indexed, int from, int to) {
  return std::vector<int>(indexed.begin() + from, indexed.begin() + to + 1);
}

// The staged row as text, read from the model: "17 - 16 + 12 ...".
std::string stagedText(const ExerciseState& s) {
  // Each x or : turns its two numbers into one, which takes one operator out of the next row: 11
  // operators, 3 of them multiplicative, leave 8 between 9 numbers.
  const int operators = 11 - s.mulDivCount;
  std::string out = std::to_string(s.nextOperand[1]);
  for (int i = 1; i <= operators; ++i) {
    out += ' ';
    out += opSymbol(s.nextOpKind[i], {});
    out += ' ';
    out += std::to_string(s.nextOperand[i + 1]);
  }
  return out;
}

// Level "1": 17 - 4 x 4 + 12 - 20 : 4 + 9 - 17 + 3 x 2 - 6 + 14 =
TEST(GenerateExpression, WorkedExampleDrawsRowOneAndStagesRowTwo) {
  ExerciseHarness h;
  // Each number is an offset from the low end of its range: 2 gives 17 from 15, 7 gives 12 from 5.
  // What is taken away is then cut to what is left. The 4 after the 3 would make 4 x 5 = 20, more
  // than 17, so that factor drops to 4; the 18 would make 20 with 17 left, so 17 is taken.
  ScriptedRandom random(
      drawsFor(operatorDraws("- x + - : + - + x - +"), {2, 3, 4, 7, 2, 3, 4, 18, 2, 1, 9, 9}));
  h.start(0, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(h.rowLook(1), "17 - 4 x 4 + 12 - 20 : 4 + 9 - 17 + 3 x 2 - 6 + 14 =");
  EXPECT_FALSE(h.board.cell(1, 25).visible);
  for (int r = 2; r <= Board::kRows; ++r) EXPECT_EQ(h.rowText(r), "") << "row " << r;
  EXPECT_EQ(h.modelText(), "17 - 4 x 4 + 12 - 20 : 4 + 9 - 17 + 3 x 2 - 6 + 14 =");
  EXPECT_EQ(h.state.runningTotal, 14);
  EXPECT_EQ(h.state.expected, 14);
  EXPECT_EQ(h.state.equalsColumn, 24);
  EXPECT_TRUE(h.state.mulDivPending);
  EXPECT_EQ(h.state.mulDivCount, 3);
  EXPECT_EQ(h.state.lastMulDiv, 9);
  // The shift is 0 before the first x or :, and from the k-th one onwards it is 2k - 1, so 1, 3
  // and 5 here. Operator 5 stands in column 10; less its shift of 3 that is column 7, the place of
  // a row's fourth number, and the fourth staged number is the quotient of 20 : 4.
  EXPECT_EQ(slice(h.state.shiftOf, 1, 11), (std::vector<int>{0, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5}));
  EXPECT_EQ(stagedText(h.state), "17 - 16 + 12 - 5 + 9 - 17 + 6 - 6 + 14");
  EXPECT_EQ(h.state.nextOpKind[9], kNoOperator);
  EXPECT_TRUE(h.messages.empty());
}

struct ScriptedCase {
  const char* name;
  const char* operators;
  // One offset per number, counted from the low end of its range at the first level. A division
  // takes its divisor first and its quotient second: 2 and 3 give 4 and 5, and the dividend shown
  // is their product, 20.
  std::vector<std::int32_t> numbers;
  const char* row1;
  const char* staged;
  int total;
};

class GenerateScripted : public ::testing::TestWithParam<ScriptedCase> {};

TEST_P(GenerateScripted, RowOneStagedRowAndTotal) {
  const ScriptedCase& c = GetParam();
  ExerciseHarness h;
  ScriptedRandom random(drawsFor(operatorDraws(c.operators), c.numbers));
  h.start(0, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(h.rowLook(1), c.row1);
  EXPECT_EQ(stagedText(h.state), c.staged);
  // The slot just past the last staged operator: 12 when nothing is multiplied or divided, 6 when
  // six operators are. It has to hold the end mark, or the staged row would seem to go on.
  EXPECT_EQ(h.state.nextOpKind[12 - h.state.mulDivCount], kNoOperator);
  EXPECT_EQ(h.state.runningTotal, c.total);
  EXPECT_EQ(h.state.expected, c.total);
}

// The cases put each kind of operator last, leave x and : out, put an x first, and lower what is
// subtracted. Lowering goes by the value reached so far: in the last case 22 is left when 5 x 5
// would take 25, so the second factor becomes 22 / 5 = 4 and 20 is taken.
INSTANTIATE_TEST_SUITE_P(EdgeCases, GenerateScripted,
                         ::testing::Values(ScriptedCase{"LastOperatorTimes",
                                                        "+ + + + + + + + + + x",
                                                        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3},
                                                        "15 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 3 x 4 =",
                                                        "15 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 12",
                                                        72},
                                           ScriptedCase{"LastOperatorDivide",
                                                        "+ + + + + + + + + + :",
                                                        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3},
                                                        "15 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 20 : 4 =",
                                                        "15 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5",
                                                        65},
                                           ScriptedCase{"LastOperatorAdditive",
                                                        "+ + + + + + + + + x +",
                                                        {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 9},
                                                        "15 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 3 x 4 + 14 =",
                                                        "15 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 12 + 14",
                                                        81},
                                           ScriptedCase{"NoMultiplicativeOperator",
                                                        "+ - + - + - + - + - +",
                                                        {3, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 19},
                                                        "18 + 6 - 2 + 7 - 2 + 8 - 2 + 9 - 2 + 10 - 2 + 24 =",
                                                        "18 + 6 - 2 + 7 - 2 + 8 - 2 + 9 - 2 + 10 - 2 + 24",
                                                        72},
                                           ScriptedCase{"OperatorOneTimesAlone",
                                                        "x + + + + + + + + + -",
                                                        {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5},
                                                        "3 x 4 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 - 7 =",
                                                        "12 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 - 7",
                                                        50},
                                           // A subtrahend is lowered to the running value, which drops to 0.
                                           ScriptedCase{"SubtrahendLoweredToTheRunningValue",
                                                        "- + + + + + + + + + +",
                                                        {2, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                        "17 - 17 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 =",
                                                        "17 - 17 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5",
                                                        50},
                                           // With nothing left, each kind of subtraction takes 0: the second
                                           // factor, the dividend and the subtrahend are lowered to 0.
                                           ScriptedCase{"SubtractionsFromZeroTakeNothing",
                                                        "- x - x - : - + + + +",
                                                        {0, 4, 4, 1, 3, 2, 3, 10, 0, 0, 0, 0},
                                                        "15 - 5 x 3 - 2 x 0 - 0 : 4 - 0 + 5 + 5 + 5 + 5 =",
                                                        "15 - 15 - 0 - 0 - 0 + 5 + 5 + 5 + 5",
                                                        20},
                                           ScriptedCase{"SixMultiplicativeOperators",
                                                        "x + x - : + x - x + :",
                                                        {3, 2, 1, 4, 1, 2, 0, 3, 4, 4, 0, 4},
                                                        "4 x 3 + 2 x 5 - 12 : 3 + 1 x 4 - 5 x 4 + 12 : 2 =",
                                                        "12 + 10 - 4 + 4 - 20 + 6",
                                                        8}),
                         [](const ::testing::TestParamInfo<ScriptedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(GenerateExpression, WithoutMultiplicativeOperatorsNothingIsPendingAndNoShift) {
  ExerciseHarness h;
  ScriptThenLowest random(operatorDraws("+ - + - + - + - + - +"));
  h.start(0, random);
  EXPECT_FALSE(h.state.mulDivPending);
  EXPECT_EQ(h.state.mulDivCount, 0);
  EXPECT_EQ(slice(h.state.shiftOf, 1, 11), std::vector<int>(11, 0));
  EXPECT_EQ(slice(h.state.nextOperand, 1, 12), slice(h.state.operand, 1, 12));
  // The slice goes to 12, one past the last operator, so the end mark is compared along with the
  // operators.
  EXPECT_EQ(slice(h.state.nextOpKind, 1, 12), slice(h.state.opKind, 1, 12));
  EXPECT_EQ(h.state.nextOpKind[12], kNoOperator);
}

TEST(GenerateExpression, OperatorOneTimesAloneIsTheLastMultiplicative) {
  ExerciseHarness h;
  ScriptThenLowest random(operatorDraws("x + + + + + + + + + +"));
  h.start(2, random);
  EXPECT_TRUE(h.state.mulDivPending);
  EXPECT_EQ(h.state.mulDivCount, 1);
  EXPECT_EQ(h.state.lastMulDiv, 1);
  EXPECT_EQ(slice(h.state.shiftOf, 1, 11), std::vector<int>(11, 1));
  EXPECT_EQ(h.state.nextOpKind[11], kNoOperator);
}

// ---------------------------------------------------------------------------
// Property test: many random exercises per level, each checked against the
// rules from what row 1 of the board shows.

struct LevelRanges {
  int level;
  int firstAdditiveMin, firstAdditiveMax;
  int firstTimesMax;  // from 1
  int addendMin, addendMax;
  int subtrahendMax;           // from 0, after lowering
  int factorMax;               // from 1 (a lowered second factor from 0)
  int divisorMin, divisorMax;  // divisor and quotient alike
  // Largest first operand plus eleven times the largest addend, 34 + 11 x 24 = 298 at the first
  // level, so it has to change whenever either of them does.
  int totalMax;
  // The largest number is a dividend, the largest divisor times the largest quotient: 6 x 6 = 36,
  // 8 x 8 = 64, 11 x 11 = 121.
  int numberMax;
};

const LevelRanges kRanges[] = {
    {0, 15, 34, 5, 5, 24, 21, 5, 2, 6, 298, 36},
    {1, 30, 59, 7, 10, 39, 31, 7, 2, 8, 488, 64},
    {2, 40, 89, 10, 20, 69, 51, 10, 2, 11, 848, 121},
};

bool isMul(char op) { return op == 'x' || op == ':'; }

// The limits start the wrong way round, so the first value sets both. If nothing is ever added
// they stay that way, and the comparison with the range's ends fails instead of passing unnoticed.
// Values are narrowed to int, which is why they are range-checked before they are added.
struct Seen {
  int lo = INT_MAX;
  int hi = INT_MIN;
  void add(std::int64_t v) {
    lo = std::min(lo, static_cast<int>(v));
    hi = std::max(hi, static_cast<int>(v));
  }
};

// Quotients and second factors are recorded only after a +. After a - they may have been lowered,
// even to 0, and such values would hide the true low end of the range. A divisor keeps its range
// after either sign, so each one counts.
struct Coverage {
  Seen firstAdditive, firstTimes, addend, factorAfterPlus, divisor, quotientAfterPlus, mulDivCount;
};

// Checks one generated exercise: the rules of every level (the shared
// reference), then this level's ranges; returns the first broken rule, or "".
std::string checkExercise(const ExerciseHarness& h, const LevelRanges& L, Coverage& seen) {
  std::string why = checkGenerated(h.state, h.board);
  if (!why.empty()) return why;
  if (!h.messages.empty()) return "message " + h.messages.front();
  Expression row;
  if (!readRow(h.board, 1, row, why)) return why;

  // Numbers by their role; n and o are numbered from 1, as on the board.
  auto n = [&row](int i) { return row.numbers[static_cast<std::size_t>(i - 1)]; };
  // Operator 1 has no sign before it; the blank stands for that, matches neither + nor -, and
  // keeps signs from being read before its start.
  auto o = [&row](int i) { return i < 1 ? ' ' : row.signs[static_cast<std::size_t>(i - 1)]; };
  auto inside = [](std::int64_t v, int lo, int hi) { return v >= lo && v <= hi; };
  if (o(1) == 'x') {
    if (!inside(n(1), 1, L.firstTimesMax) || !inside(n(2), 1, L.firstTimesMax)) return "operator 1 x range";
    seen.firstTimes.add(n(1));
  } else {
    if (!inside(n(1), L.firstAdditiveMin, L.firstAdditiveMax)) return "first operand range";
    seen.firstAdditive.add(n(1));
  }
  for (int i = 1; i <= 11; ++i) {
    const std::int64_t a = n(i);
    const std::int64_t b = n(i + 1);
    if (o(i) == ':') {
      // This check has to stay ahead of the a / b below: a divisor of 0 leaves here, before
      // anything is divided by it.
      if (!inside(b, L.divisorMin, L.divisorMax)) return "divisor range at " + std::to_string(i);
      // After a + the quotient is as drawn; after a - it may have been lowered to 0, as in - 0 :
      // 4.
      const int lowest = o(i - 1) == '+' ? L.divisorMin : 0;
      if (!inside(a / b, lowest, L.divisorMax)) return "quotient range at " + std::to_string(i);
      seen.divisor.add(b);
      if (o(i - 1) == '+') seen.quotientAfterPlus.add(a / b);
    } else if (o(i) == 'x' && i > 1) {
      // Operator 1 is left out here because its factors have a range of their own. Only the second
      // factor may be lowered to 0, so 2 x 0 passes after a -, but 0 x 2 does not.
      const int lowest = o(i - 1) == '+' ? 1 : 0;
      if (!inside(a, 1, L.factorMax) || !inside(b, lowest, L.factorMax))
        return "factor range at " + std::to_string(i);
      if (o(i - 1) == '+') seen.factorAfterPlus.add(b);
    } else if ((o(i) == '+' || o(i) == '-') && (i == 11 || !isMul(o(i + 1)))) {
      // Reached only if b stands alone. In 17 - 4 x 4 the number after the - is a factor, which is
      // checked when the loop comes to the x. Operator 11 has no next one, so i == 11 is tested
      // before o(i + 1) could be read.
      if (o(i) == '+' && !inside(b, L.addendMin, L.addendMax)) return "addend range at " + std::to_string(i);
      if (o(i) == '-' && !inside(b, 0, L.subtrahendMax)) return "subtrahend range at " + std::to_string(i);
      if (o(i) == '+') seen.addend.add(b);
    }
  }
  for (int i = 1; i <= 12; ++i) {
    if (!inside(n(i), 0, L.numberMax)) return "number " + std::to_string(i) + " out of range";
  }
  if (evaluate(row).highest > L.totalMax) return "value beyond the level's largest";
  seen.mulDivCount.add(std::count_if(row.signs.begin(), row.signs.end(), isMul));
  return "";
}

class GeneratorProperties : public ::testing::TestWithParam<LevelRanges> {};

TEST_P(GeneratorProperties, EveryExerciseKeepsTheRules) {
  const LevelRanges& L = GetParam();
  const int count = longRun() ? 1'000'000 : 100'000;
  // A fixed seed, different for each level, repeats the same exercises on every run, so the
  // exercise number in a failure leads back to the same row.
  SeededRandom random(0x5eed0000u + static_cast<unsigned>(L.level));
  ExerciseHarness h;
  h.start(L.level, random);
  Coverage seen;
  for (int e = 0; e < count; ++e) {
    if (e > 0) h.restart(random);
    const std::string broken = checkExercise(h, L, seen);
    if (!broken.empty()) {
      // FAIL leaves the test at the first broken exercise, so the range checks after the loop run
      // only when all exercises pass.
      FAIL() << "exercise " << e << ": " << broken << "\n  row 1: " << h.rowText(1);
    }
  }
  // Every range is reached at both ends, so none is narrower than it should be.
  EXPECT_EQ(seen.firstAdditive.lo, L.firstAdditiveMin);
  EXPECT_EQ(seen.firstAdditive.hi, L.firstAdditiveMax);
  EXPECT_EQ(seen.firstTimes.lo, 1);
  EXPECT_EQ(seen.firstTimes.hi, L.firstTimesMax);
  EXPECT_EQ(seen.addend.lo, L.addendMin);
  EXPECT_EQ(seen.addend.hi, L.addendMax);
  EXPECT_EQ(seen.factorAfterPlus.lo, 1);
  EXPECT_EQ(seen.factorAfterPlus.hi, L.factorMax);
  EXPECT_EQ(seen.divisor.lo, L.divisorMin);
  EXPECT_EQ(seen.divisor.hi, L.divisorMax);
  EXPECT_EQ(seen.quotientAfterPlus.lo, L.divisorMin);
  EXPECT_EQ(seen.quotientAfterPlus.hi, L.divisorMax);
  // Rows without any x or : have to occur as well as rows with six, the most that fit when no two
  // stand next to each other.
  EXPECT_EQ(seen.mulDivCount.lo, 0);
  EXPECT_EQ(seen.mulDivCount.hi, 6);
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratorProperties, ::testing::ValuesIn(kRanges),
                         [](const ::testing::TestParamInfo<LevelRanges>& info) {
                           return "Level" + std::to_string(info.param.level + 1);
                         });

}  // namespace
}  // namespace quorvi::testing
