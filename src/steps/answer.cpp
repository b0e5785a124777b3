// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/answer.h"

#include <limits>

namespace quorvi {
namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

ParsedAnswer parseAnswer(std::string_view text) {
  if (text.empty()) return {AnswerKind::Empty, 0};
  if (!isDigit(text.front())) return {AnswerKind::NotADigit, 0};
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (const char ch : text) {
    if (!isDigit(ch)) return {AnswerKind::NotAnInteger, 0};
    value = value * 10 + (ch - '0');
    // Checking after each digit keeps value at or below 2147483647 when the next one arrives, so
    // value * 10 + 9 fits in 64 bits however long the text is; "2147483648" is refused at its last
    // digit.
    if (value > kMax) return {AnswerKind::NotAnInteger, 0};
  }
  return {AnswerKind::Number, static_cast<std::int32_t>(value)};
}

}  // namespace quorvi
