// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "steps/bracket_expression.h"
#include "steps/exercise_events.h"
#include "steps/exercise_rules.h"

namespace quorvi {

// The rules of the expressions with brackets: one step per row from row 1
// on. A press on an operator asks its step (chooseOperator), a right answer
// writes the next row (rewrite) with its "=" after it and greys the row
// above; the step that leaves a single number writes it after the row's
// "=" as the result, the row keeping its colours. "=" asks the total at any
// moment. A number, a bracket, or an operator the rules do not yet allow is
// refused with its reason. The moments are those of the classic kind, told
// at the same points.
//
// Of the shared state it keeps currentRow, the level's parameters,
// expected, runningTotal (the value of the whole expression), totalAsked,
// clickedColumn and equalsColumn; the rows themselves are its own.
class BracketEngine final : public ExerciseRules {
 public:
  BracketEngine(ExerciseState& state, Board& board) : s_(state), board_(board) {}

  void subscribe(ExerciseEvents& listener) override { listeners_.push_back(&listener); }
  void unsubscribe(const ExerciseEvents& listener) override;
  Phase phase() const override { return phase_; }
  const ExerciseState& state() const override { return s_; }
  // The row being worked.
  const BracketExpression& row() const { return row_; }

  void startExercise(int level, RandomSource& random) override;
  void nextExercise(RandomSource& random) override;
  void La01MouseDown(int r, int c) override;
  void La01MouseUp(int r, int c) override;
  void answer(const std::string& typed) override;

 private:
  template <typename Moment>
  void tell(Moment moment) {
    for (ExerciseEvents* listener : listeners_) moment(*listener);
  }
  void generate(RandomSource& random);
  void writeRow(int r, const BracketExpression& row);
  void pressOperator(int r, int c);
  void refuse(int r, int c, Refusal why);
  void ask(const Question& question);
  void onCorrectAnswer();
  void step();
  void finish(std::int32_t result);
  void greyOut(int r, int fromColumn, int toColumn);

  ExerciseState& s_;
  Board& board_;
  std::vector<ExerciseEvents*> listeners_;
  Phase phase_ = Phase::ChoosingLevel;
  int level_ = 0;
  BracketExpression row_;
  BracketChoice asked_;  // the step the open question works
};

}  // namespace quorvi
