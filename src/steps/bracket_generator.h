// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "model/random_source.h"
#include "steps/bracket_expression.h"

namespace quorvi {

// The numbers of a level of the kind with brackets, by the level's index.
struct BracketLevel {
  std::int32_t numberMax;   // every number of row 1 lies from 0 to this
  std::int32_t factorMax;   // a factor, from 1 (from 2 beside a bracket)
  std::int32_t divisorMax;  // a divisor, and a quotient of two numbers, from 2
};
inline constexpr std::array<BracketLevel, 3> kBracketLevels{{{36, 5, 6}, {64, 7, 8}, {121, 10, 11}}};
// The largest value a row, a question or an answer ever holds.
inline constexpr std::int32_t kBracketValueMax = 999;

// Draws an expression with brackets at level 0, 1 or 2 (the items "1", "2",
// "3"): round pairs only, one or two side by side; square pairs holding
// round ones; a curly pair holding square ones holding round ones.
//
// Whatever the draws, the row keeps the shapes chooseOperator expects and
// at most BracketExpression::kMostTokens tokens; every number lies from 0
// to the level's numberMax; every value met while working it, in any order
// the rules allow, is a whole number from 0 to kBracketValueMax, every
// division exact with a divisor of 2 or more; every pair changes the value,
// none holds a single number or the whole row; a square pair holds a round
// one, a curly pair a square one. Every draw goes through `random`, and the
// drawing ends: after a bounded number of rejected drafts a plainer
// expression of the same level is built that always keeps the rules.
BracketExpression generateBracketExpression(int level, RandomSource& random);

}  // namespace quorvi
