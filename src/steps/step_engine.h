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
  StepEngine(ExerciseState& state, Board& board) : s_(state), board_(board) {}

  // Listeners hear every moment in the order they subscribed. Not owned: a
  // listener unsubscribes before it goes.
  void subscribe(ExerciseEvents& listener) override { listeners_.push_back(&listener); }
  void unsubscribe(const ExerciseEvents& listener) override;

  Phase phase() const override { return phase_; }
  const ExerciseState& state() const override { return s_; }

  // The start panel's OK: preset `level` (0, 1 or 2) stays for the rest of
  // the run, and the first exercise is written into row 1.
  void startExercise(int level, RandomSource& random) override;
  // "continua": the board is cleared and a new exercise written at the level
  // chosen at start. Does nothing before a level is chosen.
  void nextExercise(RandomSource& random) override;

  // Mouse-down and mouse-up of any cell, any button. Only the cell's tag and
  // kind decide; (r, c) is the cell to colour. Presses count while an
  // exercise runs, a question open or not; before the start and after the
  // end they do nothing.
  //
  // A mouse-up comes once for each mouse-down, when that press ends: which
  // presses are held is the session's (session/held_presses.h). The cell
  // turns money green again only while it is still shown and can be chosen;
  // a cell greyed or hidden while it was held keeps the look the board gave
  // it.
  void La01MouseDown(int r, int c) override;
  void La01MouseUp(int r, int c) override;

  // The text in Edit1, confirmed with the OK button of the question panel
  // (or Enter). Counts only while a question is open.
  void answer(const std::string& typed) override;

 private:
  template <typename Moment>
  void tell(Moment moment) {
    for (ExerciseEvents* listener : listeners_) moment(*listener);
  }
  void generate(RandomSource& random);
  void refuse(int r, int c, Refusal why);
  void ask(const Question& question);
  void askOperation(int r, int c, std::int32_t a, std::int32_t b);
  void askRunningValue(int r, int c, int k);
  void askTotal(int tag);
  void accept(int tag, bool total);
  void onCorrectAnswer();
  void onWrongAnswer();
  void writeTotal();
  void finish(std::int32_t result);
  void reduceFirstRow();
  void reduceRow();
  void greyOut(int r, int fromColumn, int toColumn);
  void writeNumber(int r, int c, std::int32_t value, CellKind kind);

  ExerciseState& s_;
  Board& board_;
  const MessageFn internalFault_ = [this](const std::string& message) {
    tell([&](ExerciseEvents& l) { l.internalFault(message); });
  };
  std::vector<ExerciseEvents*> listeners_;
  Phase phase_ = Phase::ChoosingLevel;
};

}  // namespace quorvi
