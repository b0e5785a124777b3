/*
 * Plays one fixed expression from the first click to the final total, checking questions, rows and
 * state on the way. Each click needs the row left by the answers before it, so the steps cannot be
 * reordered freely.
 */
#include <gtest/gtest.h>

#include "support/exercise_harness.h"

namespace quorvi::testing {
namespace {

// Level "1": 17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 =
const std::vector<std::int32_t> kReductionExample =
    drawsFor({0, 2, 1, 3, 0, 1, 2, 0, 0, 1, 0}, {2, 2, 3, 3, 2, 1, 1, 2, 3, 4, 10, 2});

TEST(WorkedExample, RowsOneToFivePlayedToTheEnd) {
  ExerciseHarness h;
  ScriptedRandom random(kReductionExample);
  h.start(0, random);
  ASSERT_EQ(h.rowText(1), "17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 =");
  ASSERT_EQ(h.state.runningTotal, 37);

  // Columns count numbers and signs from 1, so 8 is the division sign. Cells for the still
  // unsolved 17 + 3 x 4 stay blank in row 2.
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
  // A later sign takes in everything before it: 29 - 4 + 6 - 6 = 25.
  h.click(3, 6);
  EXPECT_EQ(h.window.label1, "... - 6 =");
  h.answer("25");
  EXPECT_EQ(h.rowText(4), "25 + 8 + 9 - 12 + 7 =");
  h.click(4, 4);
  h.answer("42");
  EXPECT_EQ(h.rowText(5), "42 - 12 + 7 =");
  // Nothing follows the last sign, so the total completes row 5 instead of opening another.
  h.click(5, 4);
  h.answer("37");
  EXPECT_EQ(h.rowText(5), "42 - 12 + 7 = 37");
  EXPECT_TRUE(h.window.continua);
}

}  // namespace
}  // namespace quorvi::testing
