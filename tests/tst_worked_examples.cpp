#include <gtest/gtest.h>

#include "support/exercise_harness.h"

namespace quorvi::testing {
namespace {

// Level "1": 17 - 4 x 4 + 12 - 20 : 4 + 9 - 17 + 3 x 2 - 6 + 14 =
const std::vector<std::int32_t> kGeneratorExample =
    drawsFor({1, 2, 0, 1, 3, 0, 1, 0, 2, 1, 0}, {2, 3, 4, 7, 2, 3, 4, 18, 2, 1, 9, 9});

// Level "1": 17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 =
const std::vector<std::int32_t> kReductionExample =
    drawsFor({0, 2, 1, 3, 0, 1, 2, 0, 0, 1, 0}, {2, 2, 3, 3, 2, 1, 1, 2, 3, 4, 10, 2});

TEST(WorkedExample, GeneratorWritesRowOneAndStagesRowTwo) {
  ExerciseHarness h;
  ScriptedRandom random(kGeneratorExample);
  h.start(0, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(h.rowText(1), "17 - 4 x 4 + 12 - 20 : 4 + 9 - 17 + 3 x 2 - 6 + 14 =");
  EXPECT_FALSE(h.board.cell(1, 25).visible);
  EXPECT_EQ(h.state.runningTotal, 14);
  EXPECT_EQ(h.state.expected, 14);
  EXPECT_EQ(h.state.equalsColumn, 24);
  EXPECT_EQ(h.state.mulDivCount, 3);
  EXPECT_EQ(h.state.lastMulDiv, 9);
  const std::vector<int> shifts(h.state.shiftOf.begin() + 1, h.state.shiftOf.begin() + 12);
  EXPECT_EQ(shifts, (std::vector<int>{0, 1, 1, 1, 3, 3, 3, 3, 5, 5, 5}));
  const std::vector<int> staged(h.state.nextOperand.begin() + 1, h.state.nextOperand.begin() + 10);
  EXPECT_EQ(staged, (std::vector<int>{17, 16, 12, 5, 9, 17, 6, 6, 14}));
  EXPECT_EQ(h.state.nextOpKind[9], kNoOperator);
}

TEST(WorkedExample, RowsOneToFivePlayedToTheEnd) {
  ExerciseHarness h;
  ScriptedRandom random(kReductionExample);
  h.start(0, random);
  ASSERT_EQ(h.rowText(1), "17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 =");
  ASSERT_EQ(h.state.runningTotal, 37);

  h.click(1, 8);
  EXPECT_EQ(h.window.label1, "20 : 5 =");
  h.answer("4");
  EXPECT_EQ(h.rowText(2), "_ _ _ - 4");
  h.click(1, 14);
  h.answer("6");
  EXPECT_EQ(h.rowText(2), "_ _ _ - 4 + 6 - 6 + 8 + 9 - 12 + 7");
  h.click(1, 4);
  h.answer("12");
  EXPECT_EQ(h.rowText(2), "17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =");
  EXPECT_EQ(h.modelText(), "17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =");
  EXPECT_EQ(h.state.currentRow, 2);

  h.click(2, 2);
  EXPECT_EQ(h.window.label1, "17 + 12 =");
  h.answer("29");
  EXPECT_EQ(h.rowText(3), "29 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =");
  h.click(3, 6);
  EXPECT_EQ(h.window.label1, "... - 6 =");
  h.answer("25");
  EXPECT_EQ(h.rowText(4), "25 + 8 + 9 - 12 + 7 =");
  h.click(4, 4);
  h.answer("42");
  EXPECT_EQ(h.rowText(5), "42 - 12 + 7 =");
  h.click(5, 4);
  h.answer("37");
  EXPECT_EQ(h.rowText(5), "42 - 12 + 7 = 37");
  EXPECT_TRUE(h.window.continua);
}

}  // namespace
}  // namespace quorvi::testing
