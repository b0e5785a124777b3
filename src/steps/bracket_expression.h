// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/bracket.h"
#include "model/check.h"
#include "model/operator_kind.h"
#include "model/question.h"

namespace quorvi {

// One cell of an expression with brackets.
struct Token {
  enum class Kind : std::uint8_t { Number, Operator, Open, Close };
  Kind kind = Kind::Number;
  OperatorKind op = kNoOperator;             // Operator
  BracketShape shape = BracketShape::Round;  // Open and Close
  std::int32_t value = 0;                    // Number
  friend constexpr bool operator==(const Token&, const Token&) = default;

  static constexpr Token number(std::int32_t v) {
    return {Kind::Number, kNoOperator, BracketShape::Round, v};
  }
  static constexpr Token oper(OperatorKind k) { return {Kind::Operator, k, BracketShape::Round, 0}; }
  static constexpr Token bracket(Bracket b) {
    return {b.open ? Kind::Open : Kind::Close, kNoOperator, b.shape, 0};
  }
  constexpr bool isBracket() const { return kind == Kind::Open || kind == Kind::Close; }
  constexpr Bracket asBracket() const { return {shape, kind == Kind::Open}; }
};

// A row of the kind with brackets, token after token as the board shows it
// from column 1: token i (from 0) stands in column i + 1. A row the rules
// play holds at most kMostTokens; the room beyond is for a draft the
// generator may still reject.
class BracketExpression {
 public:
  static constexpr int kMostTokens = 22;
  static constexpr int kCapacity = 40;

  int size() const { return size_; }
  const Token& operator[](int i) const {
    QUORVI_CHECK(i >= 0 && i < size_, "token outside the expression");
    return tokens_[static_cast<std::size_t>(i)];
  }
  const Token* begin() const { return tokens_.data(); }
  const Token* end() const { return tokens_.data() + size_; }
  // False, and nothing added, when the expression is full.
  bool push(const Token& token) {
    if (size_ == kCapacity) return false;
    tokens_[size_++] = token;
    return true;
  }
  bool append(const BracketExpression& more) {
    for (const Token& token : more) {
      if (!push(token)) return false;
    }
    return true;
  }
  friend bool operator==(const BracketExpression& a, const BracketExpression& b) {
    return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  std::array<Token, kCapacity> tokens_{};
  std::uint8_t size_ = 0;
};

// The expressions the rules play keep these shapes: brackets in pairs, a
// round pair at the top or directly inside a square one, a square pair at the
// top or directly inside a curly one, no pair around a single number; x and
// : never side by side within a group, every division exact.

// The value of the whole expression, brackets first, then x and : before
// + and - from the left.
std::int32_t valueOf(const BracketExpression& expression);
// The same, exactly, for any row of numbers, operators and paired brackets
// (one whose divisions may not be exact): a fraction in lowest terms, its
// denominator 0 after a division by zero.
struct Fraction {
  std::int64_t num = 0;
  std::int64_t den = 1;
  friend constexpr bool operator==(const Fraction&, const Fraction&) = default;
};
Fraction exactValueOf(const BracketExpression& expression);

// The tokens between a pair of brackets, or of the whole row: the group an
// operator belongs to is the innermost pair around it.
struct BracketGroup {
  int open;   // the opening bracket, -1 for the row itself
  int first;  // the group's first and last tokens inside its brackets
  int last;
};
BracketGroup groupOf(const BracketExpression& expression, int i);

// The shape whose pairs are worked now: the innermost shape still in the
// row; none once every pair is gone.
std::optional<BracketShape> workedShape(const BracketExpression& expression);

// What a press on token i, an operator, means: either why it is refused, or
// the question it asks, its answer and the tokens (from..to) the answer
// replaces in the next row.
struct BracketChoice {
  std::optional<Refusal> refused;
  Question question{};
  std::int32_t expected = 0;
  int from = 0;
  int to = 0;
};
BracketChoice chooseOperator(const BracketExpression& expression, int i);

// The next row: tokens from..to replaced by `value`; a pair that then holds
// only that number goes with it.
BracketExpression rewrite(const BracketExpression& expression, int from, int to, std::int32_t value);

// The compact text form, the board's captions between blanks:
// "24 : { 9 + [ 11 - ( 3 + 2 ) ] : 2 }". A text that is no row gives nothing.
std::string expressionText(const BracketExpression& expression);
std::optional<BracketExpression> parseExpression(std::string_view text);

}  // namespace quorvi
