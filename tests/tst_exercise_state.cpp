#include <gtest/gtest.h>

#include "model/exercise_state.h"

namespace quorvi {
namespace {

TEST(ResetExercise, PreparesANewExpressionAndKeepsTheLevel) {
  ExerciseState state;
  applyLevel(state, 2);
  state.opKind.fill(kPlus);
  state.currentRow = 7;
  state.clickedColumn = 9;
  state.stepsInRow = 3;
  state.opCount = 2;
  resetExercise(state);
  EXPECT_EQ(state.currentRow, 1);
  EXPECT_EQ(state.opKind[12], kNoOperator);
  EXPECT_EQ(state.clickedColumn, 0);
  EXPECT_EQ(state.stepsInRow, 0);
  EXPECT_EQ(state.opCount, 11);
  EXPECT_EQ(state.addRange, 50);
}

}  // namespace
}  // namespace quorvi
