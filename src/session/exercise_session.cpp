// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/exercise_session.h"

namespace quorvi {

// state_ and board_ are declared before engine_, so they exist when makeRules receives them;
// frame_ and narration_ are built before the body subscribes them.
ExerciseSession::ExerciseSession(RandomSource& random, ExerciseKind kind)
    : random_(random), kind_(kind), engine_(makeRules(kind, state_, board_)) {
  engine_->subscribe(frame_);
  engine_->subscribe(narration_);
}

// Dropped before any member is destroyed, so the teardown cannot call back into a view.
ExerciseSession::~ExerciseSession() { board_.setListener({}); }

bool ExerciseSession::start(int level) {
  if (level < 0 || level >= static_cast<int>(kLevelPresets.size())) return false;
  // The phase is the only guard against a second start; no separate flag is kept.
  if (engine_->phase() != Phase::ChoosingLevel) return false;
  engine_->startExercise(level, random_);
  return true;
}

void ExerciseSession::next() { engine_->nextExercise(random_); }

}  // namespace quorvi
