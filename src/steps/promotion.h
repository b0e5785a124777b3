// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exercise_state.h"

namespace quorvi {

// Makes the staged next row the current expression: opCount falls by the
// operators the step removed (all of row 1's x and : at the end of row 1,
// else the clickedOp operators worked together), operands and kinds are
// copied up to the staged closing kNoOperator, and mulDivPending is set from
// the copied kinds alone.
void promoteNextRow(ExerciseState& state);

// Stages the row that follows a right answer on operator clickedOp of a row
// of + and -: the running value `expected`, then the rest of the current row
// to the right of that operator's right operand, closing kind included.
void stageNextRow(ExerciseState& state);

}  // namespace quorvi
