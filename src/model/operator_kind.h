// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvi {

// One unsigned byte, compared by number throughout: 3 or more is
// multiplicative, below 3 is additive or "no operator".
using OperatorKind = std::uint8_t;

inline constexpr OperatorKind kNoOperator = 0;  // the slot after a row's last operator
inline constexpr OperatorKind kPlus = 1;
inline constexpr OperatorKind kMinus = 2;
inline constexpr OperatorKind kTimes = 3;
inline constexpr OperatorKind kDivide = 4;

constexpr bool isMultiplicative(OperatorKind kind) { return kind >= kTimes; }

}  // namespace quorvi
