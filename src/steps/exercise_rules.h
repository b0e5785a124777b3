// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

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

  virtual void subscribe(ExerciseEvents& listener) = 0;
  virtual void unsubscribe(const ExerciseEvents& listener) = 0;
  virtual Phase phase() const = 0;
  virtual const ExerciseState& state() const = 0;
  virtual void startExercise(int level, RandomSource& random) = 0;
  virtual void nextExercise(RandomSource& random) = 0;
  // A mouse-up comes once for each mouse-down, when that press ends: which
  // presses are held is the session's (session/held_presses.h).
  virtual void La01MouseDown(int r, int c) = 0;
  virtual void La01MouseUp(int r, int c) = 0;
  virtual void answer(const std::string& typed) = 0;

 protected:
  ExerciseRules() = default;
};

// The rules of `kind`, working on `state` and `board`, which outlive them.
std::unique_ptr<ExerciseRules> makeRules(ExerciseKind kind, ExerciseState& state, Board& board);

}  // namespace quorvi
