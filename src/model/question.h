// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "model/operator_kind.h"

namespace quorvi {

// The question a press opens, as data: the window writes it into the question
// panel, a screen reader speaks it.
struct Question {
  enum class Kind : std::uint8_t {
    Operation,     // a op b =
    RunningValue,  // ... op b =
    Total,         // totale =
  };
  Kind kind = Kind::Operation;
  std::int32_t a = 0;             // Operation: the left number
  OperatorKind op = kNoOperator;  // Operation and RunningValue: the operator
  std::int32_t b = 0;             // Operation: the right number; RunningValue: the number after op
  // RunningValue: the value is worked from the start of a pair of brackets,
  // not of the row.
  bool fromBracket = false;
  friend constexpr bool operator==(const Question&, const Question&) = default;
};

// Why a press on a cell was refused.
enum class Refusal : std::uint8_t {
  MulDivFirst,     // row 1 still holds x or :, and a + or - operator was pressed
  NotAnOperation,  // a number (operand or result cell) was pressed
  // The kind with brackets:
  BracketNotAnOperation,  // a bracket was pressed
  RoundFirst,             // an operator outside the round brackets, while one remains
  SquareFirst,            // an operator outside the square brackets, while one remains
  CurlyFirst,             // an operator outside the curly brackets, while one remains
};

}  // namespace quorvi
