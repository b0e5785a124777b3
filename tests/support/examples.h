// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Exercises that several tests play, as the draws that make the generator
// write them.

#include <cstdint>
#include <vector>

#include "support/exercise_harness.h"

namespace quorvi::testing {

// Level "1": 17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 = (37), the
// worked example of the reductions.
inline const std::vector<std::int32_t> kReductionExample =
    drawsFor(operatorDraws("+ x - : + - x + + - +"), {2, 2, 3, 3, 2, 1, 1, 2, 3, 4, 10, 2});

// Level "1": 18 + 6 - 2 + 7 - 2 + 8 - 2 + 9 - 2 + 10 - 2 + 24 = (72)
inline const std::vector<std::int32_t> kNoMultiplicative =
    drawsFor(operatorDraws("+ - + - + - + - + - +"), {3, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 19});

// Level "2": 7 x 1 + 10 + 10 + ... + 10 = (107); its first question is 7 x 1 = 7.
inline const std::vector<std::int32_t> kSevenTimesOne =
    drawsFor(operatorDraws("x + + + + + + + + + +"), {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

// Expressions with brackets, level "3":
// { 3 x [ 105 + ( 14 - 2 ) x 7 ] - 72 : 8 } : 2 = (279)
inline const std::vector<std::int32_t> kBracketLevel3Example{
    3, 0, 2, 1, 13, 81, 1, 1, 1, 0, 0, 3, 0, 104, 0, 5, 0, 3, 1, 0, 0, 1, 1, 1, 6, 7, 3, 3, 0, 0, 0, 0};

}  // namespace quorvi::testing
