// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/bracket_expression.h"

#include <charconv>
#include <numeric>

#include "model/texts.h"

namespace quorvi {
namespace {

// Division truncates, which loses nothing on rows whose divisions are all exact, and dividing by 0
// yields 0 instead of trapping. Any kind other than x, : and - is added.
std::int32_t apply(OperatorKind kind, std::int32_t a, std::int32_t b) {
  switch (kind) {
    case kTimes:
      return a * b;
    case kDivide:
      return b == 0 ? 0 : a / b;
    case kMinus:
      return a - b;
    default:
      return a + b;
  }
}

// Keeps fractions in one canonical form, so the defaulted == of Fraction compares values: 6/-4
// becomes -3/2 and 0/5 becomes 0/1. Everything over 0 becomes 1/0, so two divisions by zero
// compare equal.
Fraction reduced(std::int64_t num, std::int64_t den) {
  if (den == 0) return {1, 0};
  const std::int64_t g = std::gcd(num, den);
  if (den < 0) return {-num / g, -den / g};
  return {num / g, den / g};
}

Fraction apply(OperatorKind kind, Fraction a, Fraction b) {
  // A division by zero deeper in the expression carries through to the final result.
  if (a.den == 0 || b.den == 0) return {1, 0};
  switch (kind) {
    case kTimes:
      return reduced(a.num * b.num, a.den * b.den);
    case kDivide:
      // A divisor of value 0 has num 0, so the new denominator is 0 and reduced() returns 1/0.
      return reduced(a.num * b.den, a.den * b.num);
    case kMinus:
      return reduced(a.num * b.den - b.num * a.den, a.den * b.den);
    default:
      return reduced(a.num * b.den + b.num * a.den, a.den * b.den);
  }
}

// False for numbers and brackets whichever way `multiplicative` is set, which is how the
// evaluator's loops stop at a closing bracket.
bool isOperator(const Token& token, bool multiplicative) {
  return token.kind == Token::Kind::Operator && isMultiplicative(token.op) == multiplicative;
}

// Recursive descent over the tokens: a group is terms joined by + and -, a
// term items joined by x and :, an item a number or a group in brackets.
class Evaluator {
 public:
  explicit Evaluator(const BracketExpression& expression) : e_(expression) {}

  Fraction group() {
    Fraction value = term();
    while (i_ < e_.size() && isOperator(e_[i_], false)) {
      // The operator is read and passed in a statement of its own, before term() moves the shared
      // cursor i_.
      const OperatorKind op = e_[i_++].op;
      value = apply(op, value, term());
    }
    return value;
  }

 private:
  Fraction term() {
    Fraction value = item();
    while (i_ < e_.size() && isOperator(e_[i_], true)) {
      const OperatorKind op = e_[i_++].op;
      value = apply(op, value, item());
    }
    return value;
  }

  Fraction item() {
    // Past the end counts as 0, so an empty expression evaluates to 0/1.
    if (i_ >= e_.size()) return {};
    const Token& token = e_[i_++];
    if (token.kind != Token::Kind::Open) return {token.value, 1};
    const Fraction value = group();
    // group() stops at the closing bracket without consuming it; left there, it would end the
    // outer loops too early.
    ++i_;  // its closing bracket
    return value;
  }

  // Held by reference, so the expression must outlive the evaluator. The cursor i_ only moves
  // forward, so one evaluator serves one evaluation.
  const BracketExpression& e_;
  int i_ = 0;
};

// The bracket that closes the one opened at `open`.
int closing(const BracketExpression& e, int open) {
  int depth = 0;
  for (int j = open; j < e.size(); ++j) {
    if (e[j].kind == Token::Kind::Open) ++depth;
    if (e[j].kind == Token::Kind::Close && --depth == 0) return j;
  }
  // With no matching bracket the group reaches to the end of the row, since groupOf subtracts 1.
  return e.size();
}

Refusal firstRefusal(BracketShape shape) {
  switch (shape) {
    case BracketShape::Round:
      return Refusal::RoundFirst;
    case BracketShape::Square:
      return Refusal::SquareFirst;
    case BracketShape::Curly:
      break;
  }
  return Refusal::CurlyFirst;
}

bool holdsMulDiv(const BracketExpression& e, const BracketGroup& g) {
  for (int j = g.first; j <= g.last; ++j) {
    if (isOperator(e[j], true)) return true;
  }
  return false;
}

// A + or - of a group without x or :, the k-th of its group: the first asks
// its own operation, a later one the value of the group up to its right
// number. The group is worked now, so it holds only numbers and operators.
BracketChoice additiveChoice(const BracketExpression& e, const BracketGroup& g, int i) {
  BracketChoice choice;
  std::int32_t value = e[g.first].value;
  int k = 0;
  // Operators stand at every second token from g.first + 1. In "9 - 4 + 3" a press on the + goes
  // through 5 to 8 with k = 2, so the answer 8 replaces all five tokens.
  for (int j = g.first + 1; j <= i; j += 2) {
    value = apply(e[j].op, value, e[j + 1].value);
    ++k;
  }
  choice.expected = value;
  choice.from = g.first;
  choice.to = i + 1;
  if (k == 1) {
    choice.question = {Question::Kind::Operation, e[g.first].value, e[i].op, e[i + 1].value};
  } else {
    // The last field tells whether the group stands in brackets or is the row itself.
    choice.question = {Question::Kind::RunningValue, 0, e[i].op, e[i + 1].value, g.open >= 0};
  }
  return choice;
}

// For operators and brackets only; expressionText writes numbers itself.
std::string_view caption(const Token& token) {
  if (token.kind == Token::Kind::Operator) return texts::operatorText(token.op)->caption;
  return texts::bracketText(token.asBracket()).caption;
}

std::optional<Token> tokenOf(std::string_view word) {
  for (const texts::OperatorText& op : texts::kOperators) {
    if (op.kind != kNoOperator && op.caption == word) return Token::oper(op.kind);
  }
  for (const texts::BracketText& bracket : texts::kBrackets) {
    if (bracket.caption == word) return Token::bracket(bracket.bracket);
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number that fits 32 bits and is not negative: "12a" and "-5" both
  // give nothing.
  if (error != std::errc{} || end != word.data() + word.size() || value < 0) return std::nullopt;
  return Token::number(value);
}

}  // namespace

std::int32_t valueOf(const BracketExpression& expression) {
  const Fraction value = exactValueOf(expression);
  // A fraction is cut toward zero, 7/2 to 3, and a division by zero gives 0.
  return value.den == 0 ? 0 : static_cast<std::int32_t>(value.num / value.den);
}

Fraction exactValueOf(const BracketExpression& expression) { return Evaluator(expression).group(); }

BracketGroup groupOf(const BracketExpression& e, int i) {
  int depth = 0;
  for (int j = i - 1; j >= 0; --j) {
    if (e[j].kind == Token::Kind::Close) ++depth;
    // depth counts the pairs closed between here and i, which are skipped. In "( 3 + 2 ) x 4" the
    // x passes over the whole pair and belongs to the row, while the + finds the bracket at 0 and
    // gets tokens 1 to 3.
    if (e[j].kind == Token::Kind::Open && depth-- == 0) return {j, j + 1, closing(e, j) - 1};
  }
  return {-1, 0, e.size() - 1};
}

std::optional<BracketShape> workedShape(const BracketExpression& e) {
  std::optional<BracketShape> worked;
  for (const Token& token : e) {
    // Relies on BracketShape ordering its shapes from innermost to outermost.
    if (token.kind == Token::Kind::Open && (!worked || token.shape < *worked)) worked = token.shape;
  }
  return worked;
}

BracketChoice chooseOperator(const BracketExpression& e, int i) {
  const BracketGroup g = groupOf(e, i);
  const std::optional<BracketShape> worked = workedShape(e);
  // Brackets are checked before x and :, so this reason wins when both apply. Past this line the
  // group has no brackets inside, and the tokens beside the operator are numbers.
  if (worked && (g.open < 0 || e[g.open].shape != *worked)) return {firstRefusal(*worked)};
  const OperatorKind op = e[i].op;
  if (!isMultiplicative(op)) {
    // Only the operator's own group counts: in "5 x ( 3 + 2 )" the + is allowed although an x
    // stands outside.
    if (holdsMulDiv(e, g)) return {Refusal::MulDivFirst};
    return additiveChoice(e, g, i);
  }
  // No two x or : stand side by side, so both numbers are this operator's.
  const std::int32_t a = e[i - 1].value;
  const std::int32_t b = e[i + 1].value;
  return {std::nullopt, {Question::Kind::Operation, a, op, b}, apply(op, a, b), i - 1, i + 1};
}

BracketExpression rewrite(const BracketExpression& e, int from, int to, std::int32_t value) {
  // A pair holds a single number when that number has its brackets on
  // both sides; dropping it may leave its outer pair so too.
  int left = from - 1;
  int right = to + 1;
  // Both sides must be brackets: in "[ 11 - ( 3 + 2 ) ]" the answer 5 drops the round pair, then
  // the - on the left stops the loop and the square pair stays.
  while (left >= 0 && right < e.size() && e[left].kind == Token::Kind::Open &&
         e[right].kind == Token::Kind::Close) {
    --left;
    ++right;
  }
  BracketExpression next;
  // No push can fail here, since one number replaces at least one token and the row never grows.
  for (int j = 0; j <= left; ++j) next.push(e[j]);
  next.push(Token::number(value));
  for (int j = right; j < e.size(); ++j) next.push(e[j]);
  return next;
}

std::string expressionText(const BracketExpression& expression) {
  std::string out;
  for (const Token& token : expression) {
    if (!out.empty()) out += ' ';
    if (token.kind == Token::Kind::Number) {
      out += std::to_string(token.value);
    } else {
      out += caption(token);
    }
  }
  return out;
}

std::optional<BracketExpression> parseExpression(std::string_view text) {
  BracketExpression expression;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    // Repeated, leading or trailing blanks leave empty words, which are skipped.
    if (word.empty()) continue;
    const std::optional<Token> token = tokenOf(word);
    // One unknown word, or more tokens than kCapacity, rejects the whole text; no partial row is
    // returned.
    if (!token || !expression.push(*token)) return std::nullopt;
  }
  return expression;
}

}  // namespace quorvi
