#include "support/exercise_harness.h"

#include "model/generator.h"

namespace quorvi::testing {

void ExerciseHarness::start(int level, RandomSource& random) {
  applyLevel(state, level);
  resetExercise(state);
  generateExpression(state, board, random, showMessage);
}

void ExerciseHarness::restart(RandomSource& random) {
  window.continua = false;
  board.resetBoard();
  resetExercise(state);
  generateExpression(state, board, random, showMessage);
}

void ExerciseHarness::click(int r, int c) {
  engine.La01MouseDown(r, c);
  engine.La01MouseUp(r, c);
}

void ExerciseHarness::answer(const std::string& text) {
  window.edit1 = text;
  engine.BitBtn1Click();
}

std::string ExerciseHarness::rowText(int r) const {
  int last = 0;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    if (board.cell(r, c).visible) last = c;
  }
  std::string out;
  for (int c = 1; c <= last; ++c) {
    if (!out.empty()) out += ' ';
    out += board.cell(r, c).visible ? board.cell(r, c).caption : "_";
  }
  return out;
}

std::string ExerciseHarness::modelText() const {
  std::string out = std::to_string(state.operand[1]);
  for (int i = 1; i <= state.opCount; ++i) {
    out += ' ';
    out += opSymbol(state.opKind[i], {});
    out += ' ';
    out += std::to_string(state.operand[i + 1]);
  }
  return out + " =";
}

std::vector<std::int32_t> drawsFor(const std::vector<std::int32_t>& operatorDraws,
                                   const std::vector<std::int32_t>& numberDraws) {
  std::vector<std::int32_t> all = operatorDraws;
  all.insert(all.end(), numberDraws.begin(), numberDraws.end());
  return all;
}

}  // namespace quorvi::testing
