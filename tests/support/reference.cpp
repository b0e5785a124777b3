// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/reference.h"

#include <algorithm>
#include <charconv>

namespace quorvi::testing {
namespace {

// The sign of each operator kind, as the child reads it; '?' for a kind
// that is no operator.
QUORVI_CHECK_ONLY char signOf(OperatorKind kind) {
  switch (kind) {
    case kPlus:
      return '+';
    case kMinus:
      return '-';
    case kTimes:
      return 'x';
    case kDivide:
      return ':';
    // The mark stays in the signs that modelRow() and stagedRow() build, so evaluate() and
    // checkPlay() can report it instead of taking it for an operator.
    default:
      return '?';
  }
}

QUORVI_CHECK_ONLY bool multiplicative(char sign) { return sign == 'x' || sign == ':'; }

QUORVI_CHECK_ONLY std::string at(const char* what, int i) {
  return what + std::string(" ") + std::to_string(i);
}

QUORVI_CHECK_ONLY std::string cellAt(const char* what, int r, int c) {
  return what + std::string(" ") + Board::cellName(r, c);
}

}  // namespace

QUORVI_CHECK_ONLY Expression Expression::upTo(std::size_t count) const {
  Expression part;
  count = std::min(count, operators());
  // One number more than the signs is copied, so even a count of 0 needs a first number: two
  // operators of 17 + 12 - 4 + 6 give 17 + 12 - 4.
  part.numbers.assign(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(count + 1));
  part.signs = signs.substr(0, count);
  return part;
}

QUORVI_CHECK_ONLY std::string Expression::text() const {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += std::string(" ") + signs[i - 1] + " ";
    out += std::to_string(numbers[i]);
  }
  return out;
}

// Works in two passes, first folding x and : into terms, then adding and subtracting these from
// the left. Only the first fault is kept, but the work goes on after it. The reduction example
// gives the terms 17, 12, 4, 6, 6, 8, 9, 12, 7, a highest value of 42 on the way and 37 at the
// end.
QUORVI_CHECK_ONLY Evaluation evaluate(const Expression& e) {
  Evaluation result;
  // n numbers need n - 1 signs. Leaving here also keeps numbers[0] from being read when there is
  // none.
  if (e.numbers.empty() || e.signs.size() + 1 != e.numbers.size()) {
    result.fault = "not an expression";
    return result;
  }
  for (std::size_t i = 0; i < e.numbers.size(); ++i) {
    if (e.numbers[i] < 0 && result.fault.empty())
      result.fault = at("negative number", static_cast<int>(i + 1));
  }
  // x and : first: each run of them becomes one term.
  result.terms.push_back(e.numbers[0]);
  for (std::size_t i = 0; i < e.signs.size(); ++i) {
    const char sign = e.signs[i];
    const std::int64_t b = e.numbers[i + 1];
    if (sign == 'x') {
      result.terms.back() *= b;
    } else if (sign == ':') {
      // Zero is tested first because % by zero is undefined. A zero divisor leaves the term as it
      // was, and an inexact division is cut to a whole number, both with a fault noted.
      if (b == 0 || result.terms.back() % b != 0) {
        if (result.fault.empty()) result.fault = at("inexact division at operator", static_cast<int>(i + 1));
        if (b != 0) result.terms.back() /= b;
      } else {
        result.terms.back() /= b;
      }
    } else if (sign == '+' || sign == '-') {
      // A + or - closes the term before it, and b opens the next, which a following x or : still
      // changes through back(): 17 + 3 x 4 holds 17 and 3, then 17 and 12.
      result.termSigns += sign;
      result.terms.push_back(b);
    } else if (result.fault.empty()) {
      result.fault = at("no operator at", static_cast<int>(i + 1));
    }
  }
  // Then + and - from the left, never below 0.
  std::int64_t value = result.terms[0];
  // The first term counts too, so 18 - 2 has 18 as its highest value.
  result.highest = value;
  for (std::size_t k = 0; k < result.termSigns.size(); ++k) {
    value += result.termSigns[k] == '+' ? result.terms[k + 1] : -result.terms[k + 1];
    if (value < 0 && result.fault.empty())
      result.fault = at("negative value from the left after term", static_cast<int>(k + 2));
    result.highest = std::max(result.highest, value);
  }
  result.value = value;
  return result;
}

QUORVI_CHECK_ONLY Expression modelRow(const ExerciseState& s) {
  Expression e;
  e.numbers.push_back(s.operand[1]);
  // The cap ends the reading at opKind[11] and operand[12], whatever opCount holds; the checks
  // judge the count itself separately.
  for (int i = 1; i <= std::min<int>(s.opCount, 11); ++i) {
    e.signs += signOf(s.opKind[i]);
    e.numbers.push_back(s.operand[i + 1]);
  }
  return e;
}

QUORVI_CHECK_ONLY Expression stagedRow(const ExerciseState& s) {
  Expression e;
  e.numbers.push_back(s.nextOperand[1]);
  // Each x or : merges two numbers into one, so 3 of them leave 8 operators and 9 numbers. The cap
  // on mulDivCount keeps the limit from falling below 0.
  for (int i = 1; i <= 11 - std::min<int>(s.mulDivCount, 11); ++i) {
    e.signs += signOf(s.nextOpKind[i]);
    e.numbers.push_back(s.nextOperand[i + 1]);
  }
  return e;
}

// Odd columns must hold numbers and even ones an operator or the closing "=", where reading stops
// without looking further right. On failure, why names the cell or the row, and row keeps what was
// read up to there.
QUORVI_CHECK_ONLY bool readRow(const Board& board, int r, Expression& row, std::string& why) {
  row = {};
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    const BoardCell& cell = board.cell(r, c);
    if (!cell.visible) {
      why = cellAt("hidden cell", r, c);
      return false;
    }
    const std::string& t = cell.caption;
    if (c % 2 == 1) {
      std::int64_t value = -1;
      const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
      // from_chars would accept "-4", so the first character must be a digit. Comparing end with
      // the end of the caption turns down "12a", and the error code catches a number too large for
      // the type.
      if (t.empty() || t[0] < '0' || t[0] > '9' || error != std::errc() || end != t.data() + t.size()) {
        why = cellAt("no number in", r, c) + ": '" + t + "'";
        return false;
      }
      row.numbers.push_back(value);
    } else if (t == "=") {
      return true;
    } else if (t.size() == 1 && (t == "+" || t == "-" || t == "x" || t == ":")) {
      row.signs += t[0];
    } else {
      why = cellAt("no operator in", r, c) + ": '" + t + "'";
      return false;
    }
  }
  why = "row " + std::to_string(r) + " has no \"=\"";
  return false;
}

QUORVI_CHECK_ONLY ExpectedQuestion questionFor(const Expression& row, std::size_t op, bool mulDivLeft) {
  // Operators count from 1. One outside the row gets a label that names the problem and the value
  // -1, so the signs are not read out of bounds.
  if (op < 1 || op > row.operators()) return {"(no operator " + std::to_string(op) + ")", -1};
  const char sign = row.signs[op - 1];
  const std::int64_t a = row.numbers[op - 1];
  const std::int64_t b = row.numbers[op];
  const std::string tail = std::string(1, sign) + " " + std::to_string(b) + " =";
  // While x or : are left, the operation is asked by itself: operator 4 of the reduction example
  // gives "20 : 5 =" and 4, whatever stands before it.
  if (mulDivLeft) {
    Expression single;
    single.numbers = {a, b};
    single.signs = std::string(1, sign);
    return {std::to_string(a) + " " + tail, evaluate(single).value};
  }
  // Otherwise the answer takes in everything from the left: in 17 + 12 - 4 + 6, operator 1 asks
  // "17 + 12 =" for 29 and operator 3 asks "... + 6 =" for 31.
  const std::int64_t value = evaluate(row.upTo(op)).value;
  return {op == 1 ? std::to_string(a) + " " + tail : "... " + tail, value};
}

QUORVI_CHECK_ONLY ExpectedQuestion totalQuestion(const Expression& row) {
  return {"totale =", evaluate(row).value};
}

// Reads row 1 from the board, works it out with evaluate(), and compares the state with that
// result. The text returned tells of the first mismatch, and "" means that none was found. The
// order matters: the operator count is settled before the later loops index by it.
QUORVI_CHECK_ONLY std::string checkGenerated(const ExerciseState& s, const Board& board) {
  Expression row;
  std::string why;
  if (!readRow(board, 1, row, why)) return why;
  if (row.operators() != 11) return "row 1 has " + std::to_string(row.operators()) + " operators";
  // 12 numbers and 11 operators fill columns 1 to 23 and "=" takes 24. readRow() stops there, so
  // column 25 needs its own look.
  if (board.cell(1, 25).visible) return "la25 shown";
  for (int r = 2; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      if (board.cell(r, c).visible) return "row " + std::to_string(r) + " shown";
    }
  }

  const std::string& o = row.signs;
  if (o[0] == ':') return "operator 1 is :";
  for (std::size_t i = 0; i + 1 < o.size(); ++i) {
    // The second operator of the pair is the one reported, counted from 1, hence i + 2.
    if (multiplicative(o[i]) && multiplicative(o[i + 1])) return at("x or : after x or : at", int(i + 2));
    if (o[i] == '-' && o[i + 1] == '-') return at("- after - at", int(i + 2));
  }
  for (std::size_t i = 0; i < o.size(); ++i) {
    if (o[i] == ':' && row.numbers[i + 1] < 2) return at("divisor below 2 at", int(i + 1));
  }

  const Evaluation worked = evaluate(row);
  if (!worked.fault.empty()) return worked.fault;
  if (s.runningTotal != worked.value)
    return "runningTotal " + std::to_string(s.runningTotal) + ", the value is " +
           std::to_string(worked.value);
  if (s.expected != worked.value) return "expected differs from the value";

  // The model is what the board shows.
  if (s.opCount != 11 || s.currentRow != 1 || s.equalsColumn != 24) return "counters";
  if (s.opKind[12] != kNoOperator) return "opKind[12]";
  const Expression model = modelRow(s);
  if (model.signs != row.signs) return "model operators " + model.text();
  if (model.numbers != row.numbers) return "model operands " + model.text();

  // The staged row is row 1 with each x and : worked.
  const int M = static_cast<int>(std::count_if(o.begin(), o.end(), multiplicative));
  if (s.mulDivCount != M) return "mulDivCount";
  if (s.mulDivPending != (M > 0)) return "mulDivPending";
  const Expression staged = stagedRow(s);
  if (staged.numbers != worked.terms || staged.signs != worked.termSigns)
    return "staged row " + staged.text() + ", worked " + Expression{worked.terms, worked.termSigns}.text();
  // With M operators worked away, 11 - M remain, and the slot after them must be empty: for M = 3
  // that is slot 9.
  if (s.nextOpKind[12 - M] != kNoOperator) return "the staged row has no closing kind";

  // Column tables: how far left each operator's neighbours move in row 2.
  int k = 0;
  for (int i = 1; i <= 11; ++i) {
    if (multiplicative(o[i - 1])) {
      ++k;
      if (k == M && s.lastMulDiv != i) return "lastMulDiv";
    }
    // k counts the x and : met so far, this operator included. In the reduction example they are
    // operators 2, 4 and 7, so the table reads 0, 1, 1, 3, 3, 3 and then 5 to the end.
    if (s.shiftOf[i] != (k == 0 ? 0 : 2 * k - 1)) return at("shiftOf", i);
  }
  return "";
}

QUORVI_CHECK_ONLY std::string checkCell(const ExerciseState& s, const Board& board, int r, int c) {
  const int row = s.currentRow;
  const BoardCell& cell = board.cell(r, c);
  // Hidden cells are held to this as well, since visibility is not asked here.
  if (cell.colour != (cell.enabled ? clMoneyGreen : clCream)) return cellAt("colour not its state's:", r, c);
  if (r != row && cell.visible && cell.enabled) return cellAt("live outside the current row:", r, c);
  // Row 2 is written while row 1 is worked; no other row below the current.
  if ((r > row + 1 || (r == row + 1 && row != 1)) && cell.visible)
    return cellAt("written below the row:", r, c);
  // The length test lets the operator "-" through while "-4" is caught.
  if (cell.visible && cell.caption.size() > 1 && cell.caption[0] == '-')
    return cellAt("negative number in", r, c);
  return "";
}

// Checks the state between steps and returns the first broken rule, or "" if none is. Ranges come
// first because the later parts index by row, opCount and clickedOp. fromRow and toRow limit only
// the cell-by-cell pass; the other checks run whatever they are.
QUORVI_CHECK_ONLY std::string checkPlay(const PlayView& view, int fromRow, int toRow) {
  const ExerciseState& s = view.state;
  const Board& board = view.board;
  const int row = s.currentRow;
  const int n = s.opCount;
  if (row < 1 || row > Board::kRows) return "currentRow " + std::to_string(row);
  // Row 1 keeps all 11 operators while it is worked, and each later row has room for one fewer: at
  // most 10 in row 2 and 9 in row 3.
  if (n < 1 || n > (row == 1 ? 11 : 12 - row) || (row == 1 && n != 11))
    return "opCount " + std::to_string(n) + " in row " + std::to_string(row);
  // Six is the most that fit among 11 operators when no two x or : are neighbours: places 1, 3, 5,
  // 7, 9 and 11.
  if (s.mulDivCount > 6 || s.stepsInRow > s.mulDivCount) return "mulDivCount or stepsInRow";
  if (s.mulDivPending && s.stepsInRow >= s.mulDivCount) return "stepsInRow while x or : are left";
  if (row == 1 ? s.equalsColumn != 24 : s.equalsColumn < 12 || s.equalsColumn > 24) return "equalsColumn";
  if (s.clickedColumn > 25 || s.clickedOp > 12) return "clickedColumn or clickedOp";
  // The bound on shiftOf follows from those six, as 2 x 6 - 1 = 11.
  if (s.lastMulDiv > 11 || s.shiftOf[11] > 11) return "lastMulDiv or shiftOf";
  if (s.opKind[n + 1] != kNoOperator) return "no closing kind after the last operator";
  if (s.runningTotal < 0 || s.expected < 0) return "a negative value";

  // Only row 1 holds x and :, and the flag says whether any is left.
  const Expression model = modelRow(s);
  bool mulDivLeft = false;
  for (const char sign : model.signs) {
    if (sign == '?' || (row > 1 && multiplicative(sign)))
      return "operator kind in row " + std::to_string(row);
    mulDivLeft = mulDivLeft || multiplicative(sign);
  }
  if (s.mulDivPending != mulDivLeft) return "mulDivPending";
  // The flag is also held against the count, so it must be off from row 2 on, even though
  // mulDivCount may still be above 0 there.
  if (s.mulDivPending != (row == 1 && s.mulDivCount > 0))
    return "mulDivPending in row " + std::to_string(row);
  for (std::size_t i = 0; i < model.signs.size(); ++i) {
    if (model.signs[i] == ':' && model.numbers[i + 1] < 2) return "a divisor below 2";
  }

  // The current row, worked by the usual rules, is worth the whole expression.
  const Evaluation worked = evaluate(model);
  if (!worked.fault.empty()) return "the model's row: " + worked.fault;
  if (worked.value != s.runningTotal)
    return "the model's row is worth " + std::to_string(worked.value) + ", the expression " +
           std::to_string(s.runningTotal);

  // The board's current row is the model's, closed by "="; right of it
  // nothing shows but the result of a finished exercise.
  Expression shown;
  std::string why;
  if (!readRow(board, row, shown, why)) return why;
  if (shown.numbers != model.numbers || shown.signs != model.signs)
    return "the board shows " + shown.text() + ", the model holds " + model.text();
  // n operators and n + 1 numbers take 2n + 1 columns, "=" the next, and the result 2n + 3, which
  // may show only once the exercise is finished.
  for (int c = 2 * n + 3; c <= Board::cellsInRow(row); ++c) {
    if (board.cell(row, c).visible && !(view.finished && c == 2 * n + 3))
      return cellAt("shown past the =:", row, c);
  }

  // Rows outside the board are cut off, and a range whose start lies past its end checks no cells.
  for (int r = std::max(fromRow, 1); r <= std::min(toRow, int{Board::kRows}); ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      std::string broken = checkCell(s, board, r, c);
      if (!broken.empty()) return broken;
    }
  }

  // An open question is the one of the cell recorded, in the current row.
  if (view.questionOpen) {
    if (view.finished) return "a question open after the end";
    ExpectedQuestion q;
    if (s.totalAsked) {
      // The total is asked from the "=" cell, which stands at column 2n + 2: column 24 for 11
      // operators.
      if (s.clickedColumn != 2 * n + 2)
        return "the total asked from column " + std::to_string(s.clickedColumn);
      q = totalQuestion(model);
    } else {
      // Operator i stands in column 2i, so operator 4 goes with column 8. The bounds are tested
      // before clickedOp indexes the signs below.
      if (s.clickedOp < 1 || s.clickedOp > n || s.clickedColumn != 2 * s.clickedOp)
        return "the pending operator";
      if (s.mulDivPending && !multiplicative(model.signs[s.clickedOp - 1])) return "a + or - asked in row 1";
      q = questionFor(model, s.clickedOp, s.mulDivPending);
    }
    if (view.label != q.label) return "the question shows '" + view.label + "', not '" + q.label + "'";
    // The label and the expected answer are compared separately, so a right caption with a wrong
    // answer behind it is still reported.
    if (s.expected != q.value)
      return "'" + q.label + "' expects " + std::to_string(s.expected) + ", not " + std::to_string(q.value);
  }
  return "";
}

}  // namespace quorvi::testing
