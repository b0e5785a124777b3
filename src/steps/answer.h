// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvi {

// How BitBtn1Click treats the text typed into Edit1.
enum class AnswerKind {
  Empty,         // nothing happens
  NotADigit,     // first character is not 0-9 (a blank, a sign, a letter): the text is cleared
  NotAnInteger,  // starts with a digit but is no decimal 32-bit whole number: the error box
  Number,        // a whole number, leading zeros allowed
};

struct ParsedAnswer {
  AnswerKind kind;
  std::int32_t value;  // meaningful for AnswerKind::Number only
};

// Decimal digits only: a hexadecimal form such as 0x0C is no whole number
// here, and neither is a value beyond the signed 32-bit range.
ParsedAnswer parseAnswer(std::string_view text);

}  // namespace quorvi
