// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "model/exercise_state.h"
#include "model/random_source.h"

namespace quorvi {

// Builds a new expression of 12 numbers and 11 operators at the level held in
// `state`, writes it into row 1 of `board`, fills the column tables and
// stages row 2 (the expression once every x and : has been worked).
//
// Expects resetExercise to have run and a level to have been applied. The
// guarantees a caller can rely on: operator 1 is never ":", no two of x and :
// stand next to each other, "-" never directly follows "-", every operand and
// every value met from the left is 0 or more, every division is exact with a
// divisor of 2 or more, and runningTotal is the value of the whole expression.
void generateExpression(ExerciseState& state, Board& board, RandomSource& random, const MessageFn& fault);

}  // namespace quorvi
