// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' own account of an exercise, written without any of the
// program's code: the value of an expression by the usual rules, the
// question a press must open, and the rules a generated exercise and a board
// in the middle of play must keep. The generator properties, the random
// play, the fuzz target and the monkey test all judge the program by it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "model/exercise_state.h"

// Code that only checks: under libFuzzer its branches would otherwise count
// as coverage, and inputs that differ only in what a check looped over would
// be kept.
#ifdef __clang__
#define QUORVI_CHECK_ONLY __attribute__((no_sanitize("coverage")))
#else
#define QUORVI_CHECK_ONLY
#endif

namespace quorvi::testing {

// An expression as the child reads it: numbers joined by the signs + - x :.
struct Expression {
  std::vector<std::int64_t> numbers;
  std::string signs;  // signs[i] joins numbers[i] and numbers[i + 1]

  std::size_t operators() const { return signs.size(); }
  // The first `count` operators and the numbers they join.
  Expression upTo(std::size_t count) const;
  // "17 + 3 x 4"
  std::string text() const;
};

// The value by the usual rules: every x and : first, from the left; then
// every + and - from the left.
struct Evaluation {
  std::int64_t value = 0;
  std::vector<std::int64_t> terms;  // each run of x and : worked into one number
  std::string termSigns;            // the + or - before terms[1], terms[2], ...
  std::int64_t highest = 0;         // the largest value met from the left
  // Why the expression breaks the exercise's rules (a negative number or
  // value from the left, a division that is not exact), or "".
  std::string fault;
};
Evaluation evaluate(const Expression& expression);

// The current row and the staged row as the model holds them.
Expression modelRow(const ExerciseState& state);
Expression stagedRow(const ExerciseState& state);

// Row r of the board as shown, from column 1 to its "=": numbers and signs
// alternating, every cell visible. False, with the reason, when it is not.
bool readRow(const Board& board, int r, Expression& row, std::string& why);

// The question a press on operator `op` (from 1) of `row` opens, the child
// having to answer `value`: while row 1 still holds an x or :, that single
// operation; otherwise the first operation, or the running value up to
// operator op. `mulDivLeft` says which.
struct ExpectedQuestion {
  std::string label;
  std::int64_t value = 0;
};
ExpectedQuestion questionFor(const Expression& row, std::size_t op, bool mulDivLeft);
// The question of the row's "=".
ExpectedQuestion totalQuestion(const Expression& row);

// The rules of an exercise just generated, at any level: row 1 shows the
// model's expression, no other cell shows, the value and the staged row are
// those of the expression, the counters and column tables fit it. Returns
// the first rule broken, or "".
std::string checkGenerated(const ExerciseState& state, const Board& board);

// The rules of a board in the middle of play, whatever the child did: the
// counters in their ranges, the current row on the board is the model's and
// is worth the value of the whole expression, only it is live, no row below
// is written. `finished`: the exercise has ended (its result may show right
// of the "="); `questionOpen`: the question panel shows `label`, which must
// be the question of the pressed cell. Cells are checked in rows
// fromRow..toRow. Returns the first rule broken, or "".
struct PlayView {
  const ExerciseState& state;
  const Board& board;
  bool finished = false;
  bool questionOpen = false;
  std::string label;
};
std::string checkPlay(const PlayView& view, int fromRow = 1, int toRow = Board::kRows);
// The rules of one cell in the middle of play (a part of checkPlay).
std::string checkCell(const ExerciseState& state, const Board& board, int r, int c);

}  // namespace quorvi::testing
