// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared by the fuzz targets: a check that aborts in every build type, so
// libFuzzer records the input, and exact comparisons of the exercise state
// and the board between two moments.

#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "board/board.h"
#include "model/exercise_state.h"

#define FUZZ_CHECK(condition, what)                                                                 \
  do {                                                                                              \
    if (!(condition)) {                                                                             \
      std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #condition, what); \
      std::abort();                                                                                 \
    }                                                                                               \
  } while (false)

// For code that only checks: its branches and comparisons would otherwise
// count as coverage, and libFuzzer would keep inputs that differ only in what
// a check looped over.
#define FUZZ_CHECK_ONLY __attribute__((no_sanitize("coverage")))

namespace quorvi::fuzzing {

inline auto fields(const ExerciseState& s) {
  return std::tie(s.opKind, s.nextOpKind, s.opColumn, s.columnOp, s.operand, s.nextOperand, s.mulDivPending,
                  s.runningTotal, s.expected, s.totalAsked, s.clickedColumn, s.clickedOp, s.currentRow,
                  s.stepsInRow, s.mulDivCount, s.equalsColumn, s.opCount, s.shiftOf, s.lastMulDiv, s.addRange,
                  s.mulRange, s.firstBase, s.addBase, s.subBase);
}

FUZZ_CHECK_ONLY inline bool sameState(const ExerciseState& a, const ExerciseState& b) {
  return fields(a) == fields(b);
}

FUZZ_CHECK_ONLY inline bool sameCell(const BoardCell& a, const BoardCell& b) {
  return a.caption == b.caption && a.colour == b.colour && a.visible == b.visible && a.enabled == b.enabled &&
         a.tag == b.tag;
}

FUZZ_CHECK_ONLY inline bool sameBoard(const Board& a, const Board& b) {
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      if (!sameCell(a.cell(r, c), b.cell(r, c))) return false;
    }
  }
  return true;
}

}  // namespace quorvi::fuzzing
