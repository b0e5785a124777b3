// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/bracket_reference.h"

#include <numeric>
#include <sstream>

namespace quorvi::testing {
namespace {

// Works out, from captions alone, what a row is worth and which of its operators may be pressed.
// Rows come off a board through shownRow or rowCaptions; referenceValue runs one through a value
// stack and an operator stack. allowedOperators sits on top: it looks up the bracket pair around
// each operator and evaluates short pieces of the row with referenceValue. Nothing is kept between
// calls, but a row must be well formed, with brackets matched and operands around each operator.
bool isOpen(const std::string& t) { return t == "(" || t == "[" || t == "{"; }
bool isClose(const std::string& t) { return t == ")" || t == "]" || t == "}"; }
bool isMulDiv(const std::string& t) { return t == "x" || t == ":"; }
int precedence(const std::string& t) { return isMulDiv(t) ? 2 : 1; }

// Lowest terms with the sign on the numerator, so that the member-wise == compares values: 6/-4
// has gcd 2 and becomes -3/2. Any zero denominator becomes 1/0, the one form of an undefined
// value.
Ratio norm(std::int64_t n, std::int64_t d) {
  if (d == 0) return {1, 0};
  const std::int64_t g = std::gcd(n, d);
  return d < 0 ? Ratio{-n / g, -d / g} : Ratio{n / g, d / g};
}

// An undefined operand makes the result undefined. Dividing by zero needs no test of its own:
// b.num lands in the denominator and norm turns that into 1/0.
Ratio combine(const std::string& op, Ratio a, Ratio b) {
  if (a.den == 0 || b.den == 0) return {1, 0};
  if (op == "+") return norm(a.num * b.den + b.num * a.den, a.den * b.den);
  if (op == "-") return norm(a.num * b.den - b.num * a.den, a.den * b.den);
  if (op == "x") return norm(a.num * b.num, a.den * b.den);
  return norm(a.num * b.den, a.den * b.num);
}

// Applies the operator on top of `ops` to the two values on top of `values`.
void reduceTop(std::vector<Ratio>& values, std::vector<std::string>& ops) {
  // The right operand was pushed last, so it comes off first; swapped, "-" and ":" would go wrong.
  const Ratio b = values.back();
  values.pop_back();
  values.back() = combine(ops.back(), values.back(), b);
  ops.pop_back();
}

}  // namespace

bool isOperatorCaption(const std::string& t) { return t == "+" || t == "-" || isMulDiv(t); }

std::vector<std::string> splitCaptions(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

std::string shownRow(const Board& board, int r) {
  std::string out;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    if (!board.cell(r, c).visible) continue;
    if (!out.empty()) out += ' ';
    out += board.cell(r, c).caption;
  }
  return out;
}

// Ends at the first hidden cell, where shownRow skips it and reads on.
std::vector<std::string> rowCaptions(const Board& board, int r) {
  std::vector<std::string> out;
  for (int c = 1; c <= Board::cellsInRow(r) && board.cell(r, c).visible; ++c) {
    if (board.cell(r, c).caption == "=") break;
    out.push_back(board.cell(r, c).caption);
  }
  return out;
}

// Shunting-yard: an operator waits until one of lower precedence, or a
// closing bracket, comes.
Ratio referenceValue(const std::vector<std::string>& row) {
  std::vector<Ratio> values;
  std::vector<std::string> ops;
  for (const std::string& t : row) {
    if (isOpen(t)) {
      ops.push_back(t);
    } else if (isClose(t)) {
      while (!isOpen(ops.back())) reduceTop(values, ops);
      // The loop has stopped at the opening bracket. It is dropped, and the bracket's value stays
      // on the stack as an ordinary operand.
      ops.pop_back();
    } else if (isOperatorCaption(t)) {
      // Equal precedence reduces too, which makes the reading left to right: 20 - 4 + 6 is 16 + 6
      // = 22, not 20 - 10. An opening bracket on top ends the loop.
      while (!ops.empty() && isOperatorCaption(ops.back()) && precedence(ops.back()) >= precedence(t))
        reduceTop(values, ops);
      ops.push_back(t);
    } else {
      values.push_back({std::stoll(t), 1});
    }
  }
  while (!ops.empty()) reduceTop(values, ops);
  return values.empty() ? Ratio{1, 0} : values.back();
}

// Pairs come out in the order they close, so an inner pair precedes the one around it.
std::vector<Pair> pairsOf(const std::vector<std::string>& row) {
  std::vector<Pair> pairs;
  std::vector<int> open;
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    if (isOpen(row[i])) open.push_back(i);
    if (isClose(row[i])) {
      pairs.push_back({open.back(), i, row[open.back()][0]});
      open.pop_back();
    }
  }
  return pairs;
}

int innermostPair(const std::vector<Pair>& pairs, int i) {
  int best = -1;
  for (int p = 0; p < static_cast<int>(pairs.size()); ++p) {
    const Pair& pair = pairs[p];
    // Among the pairs around i, the one opening furthest right is the innermost. The strict
    // comparisons keep a bracket out of its own pair.
    if (pair.open < i && i < pair.close && (best < 0 || pair.open > pairs[best].open)) best = p;
  }
  return best;
}

std::vector<Allowed> allowedOperators(const std::vector<std::string>& row) {
  const std::vector<Pair> pairs = pairsOf(row);
  char worked = 0;
  // The last shape found wins, so round beats square and square beats curly; 0 means no brackets
  // are left.
  for (const char shape : {'{', '[', '('}) {
    for (const Pair& pair : pairs) {
      if (pair.shape == shape) worked = shape;
    }
  }
  std::vector<Allowed> allowed;
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    if (!isOperatorCaption(row[i])) continue;
    const int p = innermostPair(pairs, i);
    // While brackets remain, only operators directly inside a pair of the worked shape count,
    // though several such pairs may be open to choice at once.
    if (worked != 0 && (p < 0 || pairs[p].shape != worked)) continue;
    const int first = p < 0 ? 0 : pairs[p].open + 1;
    const int last = p < 0 ? static_cast<int>(row.size()) - 1 : pairs[p].close - 1;
    bool mulDiv = false;
    for (int j = first; j <= last; ++j) mulDiv = mulDiv || isMulDiv(row[j]);
    if (isMulDiv(row[i])) {
      allowed.push_back({i, referenceValue({row[i - 1], row[i], row[i + 1]}).num});
    } else if (!mulDiv) {
      // A "+" or "-" expects the running total from the start of its stretch through its right
      // operand: the "+" in 29 - 4 + 6 expects 31, not 10.
      const std::vector<std::string> prefix(row.begin() + first, row.begin() + i + 2);
      allowed.push_back({i, referenceValue(prefix).num});
    }
  }
  return allowed;
}

}  // namespace quorvi::testing
