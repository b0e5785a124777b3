// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "model/exercise_kind.h"
#include "session/exercise_session.h"

namespace quorvi {

// One row as the board shows it: the captions of its shown cells from the
// left, "=" and a written result included.
using ShownRow = std::vector<std::string>;
ShownRow shownRow(const Board& board, int r);

// A sheet holds 1 to kMaxSheetExercises exercises, kSheetExercises unless
// the teacher asks for another number, at the level kSheetLevel (the item
// "1") unless asked for another.
inline constexpr int kMaxSheetExercises = 8;
inline constexpr int kSheetExercises = 4;
inline constexpr int kSheetLevel = 1;

// A name's exercises at one level, as a sheet or a key lists them.
struct ExerciseSeries {
  std::string name;  // normalised (normalisedName)
  int level = 0;     // 0, 1 or 2: the items "1", "2", "3"
  int first = 1;     // the number of the first exercise
  int count = 1;
  // The kind of exercise, passed on to the name's draws too, so another kind
  // of exercise gets its own under the same name.
  ExerciseKind kind = ExerciseKind::Classic;
};

// An exercise worked to its end in the key's order: every x and : of row 1
// from the left, then the first + or - of each later row, one at a time;
// with brackets, at each row the leftmost operator their rules take.
struct WorkedExercise {
  int number = 0;
  std::vector<ShownRow> rows;  // row 1 as drawn, then each row as worked
  std::int32_t result = 0;
};

// Plays `session`'s exercise on the board in the key's order, through the
// session's own presses and answers (the answer each question expects), and
// returns its rows and result. The session has an exercise on the board.
WorkedExercise workInFixedOrder(ExerciseSession& session);

// Every exercise of `series`, drawn from its name as any device draws them,
// each worked in the key's order.
std::vector<WorkedExercise> workSeries(const ExerciseSeries& series);

}  // namespace quorvi
