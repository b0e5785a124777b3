// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "model/exercise_kind.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "steps/exercise_events.h"

namespace quorvi {

// The rules of one kind of exercise, as the session, the keyboard frame and
// every face drive them: a start at a level, the next exercise, the presses
// on cells, the typed answers, and the moments told of each. Each kind
// keeps its own rules and generator behind it; the board, the listeners and
// their moments are the same for all.
//
// state() is the one record of the exercise every kind keeps: the current
// row, the level's parameters, the answer expected, whether the total was
// asked, the column pressed and the value of the whole expression. The
// classic kind keeps its rows in it too; other kinds keep theirs apart.
class ExerciseRules {
 public:
  virtual ~ExerciseRules() = default;
  ExerciseRules(const ExerciseRules&) = delete;
  ExerciseRules& operator=(const ExerciseRules&) = delete;

  // Listeners hear every moment in the order they subscribed. Not owned: a
  // listener unsubscribes before it goes.
  void subscribe(ExerciseEvents& listener) { listeners_.push_back(&listener); }
  void unsubscribe(const ExerciseEvents& listener);
  Phase phase() const { return phase_; }
  const ExerciseState& state() const { return s_; }

  // The start panel's OK: preset `level` (0, 1 or 2) stays for the rest of
  // the run, and the first exercise is written into row 1.
  virtual void startExercise(int level, RandomSource& random) = 0;
  // "continua": the board is cleared and a new exercise written at the level
  // chosen at start. Does nothing before a level is chosen.
  virtual void nextExercise(RandomSource& random) = 0;
  // A mouse-up comes once for each mouse-down, when that press ends: which
  // presses are held is the session's (session/held_presses.h). Presses
  // count while an exercise runs, a question open or not; before the start
  // and after the end they do nothing.
  virtual void La01MouseDown(int r, int c) = 0;
  // The cell turns money green again only while it is still shown and can
  // be chosen; a cell greyed or hidden while it was held keeps the look the
  // board gave it. The same for every kind.
  void La01MouseUp(int r, int c);
  // The text in Edit1, confirmed with the OK button of the question panel
  // (or Enter). Counts only while a question is open; what a typed text
  // means is the same for every kind, and only a right answer is the kind's
  // own (onCorrectAnswer).
  void answer(const std::string& typed);

 protected:
  ExerciseRules(ExerciseState& state, Board& board) : s_(state), board_(board) {}

  template <typename Moment>
  void tell(Moment moment) {
    for (ExerciseEvents* listener : listeners_) moment(*listener);
  }
  // The number typed is the one expected: the question is closed and the
  // kind's rules move the exercise on.
  virtual void onCorrectAnswer() = 0;

  ExerciseState& s_;
  Board& board_;
  Phase phase_ = Phase::ChoosingLevel;

 private:
  std::vector<ExerciseEvents*> listeners_;
};

// The rules of `kind`, working on `state` and `board`, which outlive them.
std::unique_ptr<ExerciseRules> makeRules(ExerciseKind kind, ExerciseState& state, Board& board);

}  // namespace quorvi
