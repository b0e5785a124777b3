// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "board/board.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "steps/exercise_events.h"
#include "steps/exercise_rules.h"

namespace quorvi {

// The whole life of an exercise: the start at a level, what a click on a
// cell means, the check of the typed answer, the rewriting of the expression
// from one row into the next, and the next exercise. The engine keeps the
// phase itself, works on the state and the board, and tells its listeners
// of every moment (ExerciseEvents); it asks nothing of them.
//
// The engine trusts the board's cell states to route clicks: only visible,
// enabled cells report presses, and every cell outside the row being worked
// is hidden or greyed, so a press always concerns the current row. A release
// is not routed that way: it comes whenever the press ends, and by then the
// answer may have greyed the cell or "continua" hidden it.
class StepEngine final : public ExerciseRules {
 public:
  // Should the generator ever meet an unknown operator kind, its "errore 02"
  // is told as the moment internalFault.
  StepEngine(ExerciseState& state, Board& board) : ExerciseRules(state, board) {}

  // The start panel's OK: preset `level` (0, 1 or 2) stays for the rest of
  // the run, and the first exercise is written into row 1.
  void startExercise(int level, RandomSource& random) override;
  // "continua": the board is cleared and a new exercise written at the level
  // chosen at start. Does nothing before a level is chosen.
  void nextExercise(RandomSource& random) override;

  // Mouse-down of any cell, any button. Only the cell's tag and kind decide;
  // (r, c) is the cell to colour.
  void La01MouseDown(int r, int c) override;

 private:
  void generate(RandomSource& random);
  void refuse(int r, int c, Refusal why);
  void ask(const Question& question);
  void askOperation(int r, int c, std::int32_t a, std::int32_t b);
  void askRunningValue(int r, int c, int k);
  void askTotal(int tag);
  void accept(int tag, bool total);
  void onCorrectAnswer() override;
  void writeTotal();
  void finish(std::int32_t result);
  void reduceFirstRow();
  void reduceRow();
  void greyOut(int r, int fromColumn, int toColumn);
  void writeNumber(int r, int c, std::int32_t value, CellKind kind);

  const MessageFn internalFault_ = [this](const std::string& message) {
    tell([&](ExerciseEvents& l) { l.internalFault(message); });
  };
};

}  // namespace quorvi
