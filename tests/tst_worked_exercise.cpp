// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/random_source.h"
#include "session/exercise_session.h"
#include "session/worked_exercise.h"
#include "steps/bracket_expression.h"
#include "support/reference.h"

namespace quorvi {
namespace {

std::string joined(const ShownRow& row) {
  std::string text;
  for (const std::string& caption : row) text += (text.empty() ? "" : " ") + caption;
  return text;
}

// Row r's expression as the reference reads it off the board.
testing::Expression expressionOf(const ShownRow& row) {
  testing::Expression expression;
  for (std::size_t i = 0; i < row.size() && row[i] != "="; ++i) {
    if (i % 2 == 0) {
      expression.numbers.push_back(std::stoll(row[i]));
    } else {
      expression.signs += row[i];
    }
  }
  return expression;
}

// A row of the kind with brackets as the board shows it, up to its "=".
std::optional<BracketExpression> bracketRow(const ShownRow& row) {
  std::string text;
  for (std::size_t i = 0; i < row.size() && row[i] != "="; ++i) text += (text.empty() ? "" : " ") + row[i];
  return parseExpression(text);
}

struct Golden {
  const char* label;
  const char* name;
  int level;
  int number;
  const char* row1;
  ExerciseKind kind = ExerciseKind::Classic;
};

class NamedRowOne : public ::testing::TestWithParam<Golden> {};

// The same name, level and number give this row 1 on every build of the
// core; the WebAssembly suite runs this table too.
TEST_P(NamedRowOne, IsTheSameOnEveryBuild) {
  const Golden& g = GetParam();
  const std::vector<WorkedExercise> worked = workSeries({g.name, g.level, g.number, 1, g.kind});
  ASSERT_EQ(worked.size(), 1u);
  EXPECT_EQ(worked[0].number, g.number);
  EXPECT_EQ(joined(worked[0].rows.at(0)), g.row1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamedRowOne,
    ::testing::Values(
        Golden{"level1First", "3b-martedi", 0, 1, "25 + 22 - 15 + 10 - 17 + 18 + 30 : 6 + 3 x 1 + 36 : 6 ="},
        Golden{"level2First", "3b-martedi", 1, 1, "46 + 35 - 22 + 17 - 24 + 30 + 56 : 8 + 4 x 2 + 64 : 8 ="},
        Golden{"level3First", "3b-martedi", 2, 1,
               "67 + 62 - 35 + 32 - 39 + 54 + 99 : 11 + 6 x 2 + 110 : 10 ="},
        Golden{"level1Second", "3b-martedi", 0, 2, "22 + 17 - 6 + 7 + 19 - 24 : 4 - 5 x 1 - 1 x 3 - 8 ="},
        Golden{"otherName", "4a", 0, 1, "29 + 4 x 1 - 9 : 3 - 5 x 5 + 16 - 4 : 2 + 3 x 4 ="},
        Golden{"lateJoiner", "4a", 2, 37, "9 x 4 + 49 + 61 - 40 + 50 + 56 : 8 + 20 + 10 x 9 + 24 ="},
        Golden{"bracketsFirst", "3b-martedi", 0, 1, "28 : ( 19 - 12 ) =", ExerciseKind::Brackets},
        Golden{"bracketsLate", "4a", 2, 37,
               "{ 4 x [ 58 + ( 5 + 2 x 7 ) x 4 ] - 48 } : 8 =", ExerciseKind::Brackets}),
    [](const auto& info) { return std::string(info.param.label); });

// Each exercise of a series is the one a device that starts at its number
// draws: after "continua" as after a reload.
TEST(WorkSeries, EachExerciseIsTheOneItsNumberDraws) {
  const std::vector<WorkedExercise> series = workSeries({"3b-martedi", 1, 3, 4});
  ASSERT_EQ(series.size(), 4u);
  for (std::size_t k = 0; k < series.size(); ++k) {
    const int number = 3 + static_cast<int>(k);
    SCOPED_TRACE("exercise " + std::to_string(number));
    EXPECT_EQ(series[k].number, number);
    const std::vector<WorkedExercise> alone = workSeries({"3b-martedi", 1, number, 1});
    EXPECT_EQ(alone[0].rows, series[k].rows);
    if (k > 0) {
      EXPECT_NE(series[k].rows[0], series[k - 1].rows[0]);
    }
  }
}

// Worked in the key's order, row 1 keeps its expression; row 2 holds its
// additions and subtractions; each later row works the first of them; the
// last row ends in "=" and the result, the value of row 1 by the usual rules.
TEST(WorkInFixedOrder, WorksEveryRowFromTheLeftToTheResult) {
  for (int level = 0; level < 3; ++level) {
    for (const char* name : {"3b-martedi", "4a", "z9"}) {
      SCOPED_TRACE(std::string(name) + " at level " + std::to_string(level + 1));
      const WorkedExercise worked = workSeries({name, level, 1, 1}).at(0);
      const testing::Evaluation value = testing::evaluate(expressionOf(worked.rows.at(0)));
      ASSERT_EQ(value.fault, "");
      EXPECT_EQ(worked.result, value.value);
      EXPECT_EQ(worked.rows.back().back(), std::to_string(value.value));
      EXPECT_EQ(expressionOf(worked.rows.at(1)).numbers.size(), value.terms.size());
      EXPECT_EQ(expressionOf(worked.rows.at(1)).signs, value.termSigns);
      // One operator fewer a row from row 2 on, the first worked; the last
      // one's result is written in its own row.
      ASSERT_EQ(worked.rows.size(), value.terms.size());
      for (std::size_t r = 2; r < worked.rows.size(); ++r) {
        const testing::Expression before = expressionOf(worked.rows[r - 1]);
        const testing::Expression after = expressionOf(worked.rows[r]);
        EXPECT_EQ(after.signs, before.signs.substr(1)) << "row " << r + 1;
        EXPECT_EQ(after.numbers.at(0), testing::evaluate(before.upTo(1)).value) << "row " << r + 1;
      }
    }
  }
}

// The expressions with brackets of a name are their own, not the classic
// ones of that name; worked in the key's order each row is the one before
// with one step done, the leftmost the rules take, down to the result, the
// value of row 1.
TEST(WorkInFixedOrder, WorksTheBracketsOfANameStepByStep) {
  for (int level = 0; level < 3; ++level) {
    for (const char* name : {"3b-martedi", "4a", "z9"}) {
      SCOPED_TRACE(std::string(name) + " at level " + std::to_string(level + 1));
      const WorkedExercise worked = workSeries({name, level, 1, 1, ExerciseKind::Brackets}).at(0);
      EXPECT_NE(worked.rows.at(0), workSeries({name, level, 1, 1}).at(0).rows.at(0));
      std::optional<BracketExpression> row = bracketRow(worked.rows.at(0));
      ASSERT_TRUE(row);
      const std::int32_t value = valueOf(*row);
      EXPECT_EQ(worked.result, value);
      EXPECT_EQ(worked.rows.back().back(), std::to_string(value));
      for (std::size_t r = 1; r + 1 < worked.rows.size(); ++r) {
        int first = 0;
        while ((*row)[first].kind != Token::Kind::Operator || chooseOperator(*row, first).refused) ++first;
        const BracketChoice step = chooseOperator(*row, first);
        row = rewrite(*row, step.from, step.to, step.expected);
        EXPECT_EQ(bracketRow(worked.rows[r]), row) << "row " << r + 1;
      }
    }
  }
}

// The session it is given is played, from its own exercise on.
TEST(WorkInFixedOrder, PlaysTheSessionsOwnExercise) {
  NamedRandom random("4a");
  ExerciseSession session(random);
  session.startAt(5);
  ASSERT_TRUE(session.start(1));
  const ShownRow row1 = shownRow(session.board(), 1);
  const WorkedExercise worked = workInFixedOrder(session);
  EXPECT_EQ(worked.number, 5);
  EXPECT_EQ(worked.rows.at(0), row1);
  EXPECT_EQ(session.phase(), Phase::Finished);
}

}  // namespace
}  // namespace quorvi
