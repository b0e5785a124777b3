// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/exercise_rules.h"

#include "steps/bracket_engine.h"
#include "steps/step_engine.h"

namespace quorvi {

// Builds the engine for an exercise kind and passes ownership to the caller, with StepEngine
// serving every kind but Brackets.
std::unique_ptr<ExerciseRules> makeRules(ExerciseKind kind, ExerciseState& state, Board& board) {
  switch (kind) {
    case ExerciseKind::Brackets:
      return std::make_unique<BracketEngine>(state, board);
    case ExerciseKind::Classic:
      // Breaking to the shared return below means even a value matching no case yields an engine
      // instead of running off the function's end.
      break;
  }
  return std::make_unique<StepEngine>(state, board);
}

}  // namespace quorvi
