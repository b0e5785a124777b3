// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "steps/bracket_generator.h"
#include "support/bracket_reference.h"
#include "support/exercise_harness.h"

namespace quorvi::testing {
namespace {

using Row = std::vector<std::string>;

// Generates bracket exercises and holds each one to a set of rules, working on its text and not on
// the generator's own data. checkExercise splits an expression into a row of captions, runs the
// shape, neighbour and pair checks, compares the value with the reference, then lets
// checkEveryStep work the row down to one number through afterStep. The checks return the first
// broken rule as text, or "" when all hold, which the tests print on failure. Coverage collects
// what the rows contained, and the level test reads it after its last exercise.
bool isOpen(const std::string& t) { return t == "(" || t == "[" || t == "{"; }
bool isClose(const std::string& t) { return t == ")" || t == "]" || t == "}"; }
bool isMulDiv(const std::string& t) { return t == "x" || t == ":"; }

// The row after the step of operator i: what its question asks replaced by
// the answer, and a pair left around a single number dropped.
Row afterStep(const Row& row, int i, std::int64_t answer) {
  const std::vector<Pair> pairs = pairsOf(row);
  const int p = innermostPair(pairs, i);
  // x and : take only the number on their left, while + and - ask for the running value from the
  // start of their group. In 9 - 2 + 4 the + at index 3 replaces cells 0 to 4 by 11.
  int from = isMulDiv(row[i]) ? i - 1 : (p < 0 ? 0 : pairs[p].open + 1);
  int to = i + 1;
  // Widening to both sides drops a pair the answer would be alone in, and repeats for nested
  // pairs. In ( 3 + 4 ) x 2 the + covers cells 1 to 3, the loop widens that to 0 to 4, and the new
  // row is 7 x 2.
  while (from > 0 && to + 1 < static_cast<int>(row.size()) && isOpen(row[from - 1]) && isClose(row[to + 1])) {
    --from;
    ++to;
  }
  Row next(row.begin(), row.begin() + from);
  next.push_back(std::to_string(answer));
  next.insert(next.end(), row.begin() + to + 1, row.end());
  return next;
}

// Where each operator stands beside a bracket, for the coverage.
struct Coverage {
  std::set<std::string> bracketBeside;  // ") x", "x (" ...
  std::set<int> roundPairs;
  // Starts above and below the numbers of a row, so the first number read replaces both limits.
  int numberLo = 1 << 30;
  int numberHi = -1;
  int valueHi = 0;
};

// The rules of the shapes, read from row 1; the first broken one, or "".
std::string checkShapes(const Row& row, int level) {
  if (row.size() > 22) return "more than 22 cells";
  const std::vector<Pair> pairs = pairsOf(row);
  std::map<char, int> count;
  std::set<int> holdsRound;
  std::set<int> holdsSquare;
  for (const Pair& pair : pairs) {
    ++count[pair.shape];
    // ( 7 ) has its ends 2 cells apart, the shortest real group ( 7 + 2 ) has them 4 apart.
    if (pair.close - pair.open <= 2) return "a pair around a single number";
    if (pair.open == 0 && pair.close + 1 == static_cast<int>(row.size()))
      return "a pair around the whole row";
    const int outer = innermostPair(pairs, pair.open);
    // 0 stands for no pair around this one, which is allowed for every shape.
    const char outerShape = outer < 0 ? 0 : pairs[outer].shape;
    if (pair.shape == '(' && outerShape != 0 && outerShape != '[') return "a round pair not in a square one";
    if (pair.shape == '[' && outerShape != 0 && outerShape != '{') return "a square pair not in a curly one";
    if (pair.shape == '{' && outerShape != 0) return "a curly pair inside another";
    if (pair.shape == '(' && outer >= 0) holdsRound.insert(outer);
    if (pair.shape == '[' && outer >= 0) holdsSquare.insert(outer);
  }
  // Runs after the loop above has seen all pairs, since what a pair holds is known only then.
  for (int p = 0; p < static_cast<int>(pairs.size()); ++p) {
    if (pairs[p].shape == '[' && !holdsRound.count(p)) return "a square pair without a round one";
    if (pairs[p].shape == '{' && !holdsSquare.count(p)) return "a curly pair without a square one";
  }
  if (level == 0 && (count['('] < 1 || count['('] > 2 || count['['] + count['{'] > 0)) return "level 1 pairs";
  if (level == 1 && (count['['] < 1 || count['{'] > 0)) return "level 2 pairs";
  // One curly pair is enough to ask for: by the loop above it holds a square one, which in turn
  // holds a round one.
  if (level == 2 && count['{'] < 1) return "level 3 pairs";
  return "";
}

// x and : never side by side within a group: after the item right of one
// (a number, or a whole pair) no other follows.
std::string checkNeighbours(const Row& row) {
  const std::vector<Pair> pairs = pairsOf(row);
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    if (!isMulDiv(row[i])) continue;
    // The item on the right ends at i + 1 for a number, or at the closing bracket of a pair that
    // opens there. In 12 : ( 1 + 2 ) x 2 the : at 1 skips to the bracket at 6 and finds the x at
    // 7. In ( 6 x 2 ) : 3 a bracket follows the 2, so the row passes.
    int end = i + 1;
    for (const Pair& pair : pairs) {
      if (pair.open == i + 1) end = pair.close;
    }
    if (end + 1 < static_cast<int>(row.size()) && isMulDiv(row[end + 1])) return "x or : side by side";
  }
  return "";
}

std::string checkPairsMatter(const Row& row) {
  const Ratio value = referenceValue(row);
  // Takes out one pair at a time and leaves the others in place. ( 2 + 3 ) + 4 is 9 either way and
  // is refused; 9 - ( 2 + 3 ) is 4 with its pair and 10 without.
  for (const Pair& pair : pairsOf(row)) {
    Row without;
    for (int j = 0; j < static_cast<int>(row.size()); ++j) {
      if (j != pair.open && j != pair.close) without.push_back(row[j]);
    }
    if (referenceValue(without) == value) return "a pair that changes nothing";
  }
  return "";
}

// Every step the rules allow, at every row of one random way through: its
// answer a whole number from 0 to 999, a division exact by 2 or more; the
// way ends on the value of row 1.
std::string checkEveryStep(Row row, RandomSource& random, Coverage& seen) {
  // Taken before the loop, because row is overwritten at each step.
  const Ratio total = referenceValue(row);
  while (row.size() > 1) {
    const std::vector<Allowed> allowed = allowedOperators(row);
    if (allowed.empty()) return "no operator can be chosen in " + std::to_string(row.size()) + " cells";
    for (const Allowed& a : allowed) {
      if (a.expected < 0 || a.expected > 999) return "a value outside 0..999";
      seen.valueHi = std::max<int>(seen.valueHi, static_cast<int>(a.expected));
      if (row[a.index] == ":") {
        // The two neighbours must be plain numbers here. 20 : 6 fails on its denominator, and 7 :
        // 1 is exact but fails on the divisor.
        const Ratio q = referenceValue({row[a.index - 1], ":", row[a.index + 1]});
        if (q.den != 1 || std::stoll(row[a.index + 1]) < 2) return "a division not exact by 2 or more";
      }
    }
    // All allowed steps were checked above, but only one drawn at random is followed, so each
    // exercise tests a single path.
    const Allowed& step = allowed[static_cast<std::size_t>(random.R(static_cast<int>(allowed.size())))];
    row = afterStep(row, step.index, step.expected);
  }
  if (total.den != 1 || std::stoll(row[0]) != total.num) return "a way that ends elsewhere";
  return "";
}

void cover(const Row& row, Coverage& seen) {
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    const std::string& t = row[i];
    if (isOperatorCaption(t)) {
      if (i > 0 && isClose(row[i - 1])) seen.bracketBeside.insert(") " + t);
      // Reads the next cell without a bounds test, so an operator must never be the last cell of a
      // row.
      if (isOpen(row[i + 1])) seen.bracketBeside.insert(t + " (");
    } else if (!isOpen(t) && !isClose(t)) {
      seen.numberLo = std::min(seen.numberLo, std::stoi(t));
      seen.numberHi = std::max(seen.numberHi, std::stoi(t));
    }
  }
  int rounds = 0;
  for (const Pair& pair : pairsOf(row)) rounds += pair.shape == '(' ? 1 : 0;
  seen.roundPairs.insert(rounds);
}

std::string checkExercise(const BracketExpression& e, int level, RandomSource& ways, Coverage& seen) {
  const Row row = splitCaptions(expressionText(e));
  // All three checks run while the list is built; the loop then reports the first that found
  // something.
  for (const std::string& broken : {checkShapes(row, level), checkNeighbours(row), checkPairsMatter(row)}) {
    if (!broken.empty()) return broken;
  }
  const Ratio value = referenceValue(row);
  if (value.den != 1 || value.num != valueOf(e)) return "valueOf differs from the reference";
  cover(row, seen);
  // Reads the limits that cover has just updated, so it must come after it. They span all rows so
  // far, but the caller stops at the first failure, so a number out of range belongs to this row.
  if (seen.numberHi > kBracketLevels[static_cast<std::size_t>(level)].numberMax || seen.numberLo < 0)
    return "a number outside the level's range";
  return checkEveryStep(row, ways, seen);
}

class BracketGeneratorProperties : public ::testing::TestWithParam<int> {};

TEST_P(BracketGeneratorProperties, EveryExerciseKeepsTheRules) {
  const int level = GetParam();
  const int count = longRun() ? 1'000'000 : 100'000;
  SeededRandom random(0xb4ac0000u + static_cast<unsigned>(level));
  // A second source for the ways keeps the steps of the check from shifting the generator's draws.
  SeededRandom ways(0x3a750000u + static_cast<unsigned>(level));
  Coverage seen;
  for (int e = 0; e < count; ++e) {
    const BracketExpression row = generateBracketExpression(level, random);
    const std::string broken = checkExercise(row, level, ways, seen);
    if (!broken.empty()) FAIL() << "exercise " << e << ": " << broken << "\n  " << expressionText(row);
  }
  // Every operator with a bracket on either side, and the level's largest number.
  for (const char* op : {"+", "-", "x", ":"}) {
    EXPECT_TRUE(seen.bracketBeside.count(std::string(") ") + op)) << ") " << op;
    EXPECT_TRUE(seen.bracketBeside.count(std::string(op) + " (")) << op << " (";
  }
  // checkExercise already refuses anything larger; equality here shows that the maximum is really
  // drawn.
  EXPECT_EQ(seen.numberHi, kBracketLevels[static_cast<std::size_t>(level)].numberMax);
  if (level == 0) {
    // Both counts must have turned up, not just one of them.
    EXPECT_EQ(seen.roundPairs, (std::set<int>{1, 2}));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BracketGeneratorProperties, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param + 1);
                         });

// Sources that give the same draw every time: the drafts may all fail, and
// the plain expression must still keep every rule.
class Constant final : public RandomSource {
 public:
  explicit Constant(bool highest) : highest_(highest) {}
  // The two ends of the range 0 to n - 1; with n = 1 both are 0.
  std::int32_t R(std::int32_t n) override { return highest_ ? n - 1 : 0; }

 private:
  bool highest_;
};

TEST(BracketGenerator, WhateverTheDrawsTheRowKeepsTheRules) {
  for (int level = 0; level < 3; ++level) {
    for (const bool highest : {false, true}) {
      Constant random(highest);
      // The way through the row still varies, as only the generator gets the constant source.
      SeededRandom ways(7);
      Coverage seen;
      const BracketExpression row = generateBracketExpression(level, random);
      EXPECT_EQ(checkExercise(row, level, ways, seen), "") << level << " " << expressionText(row);
    }
  }
}

TEST(BracketGenerator, TheSameDrawsGiveTheSameRow) {
  for (int level = 0; level < 3; ++level) {
    SeededRandom a(99);
    SeededRandom b(99);
    // Each call has its own source with the same seed, so the order in which the two are evaluated
    // doesn't matter.
    EXPECT_EQ(generateBracketExpression(level, a), generateBracketExpression(level, b));
  }
}

}  // namespace
}  // namespace quorvi::testing
