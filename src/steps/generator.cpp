// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/generator.h"

#include <charconv>
#include <string>
#include <string_view>

namespace quorvi {
namespace {

// The decimal text of a number, on the stack: the generator writes 24 cells
// per exercise and needs no string of its own for them.
class NumberText {
 public:
  explicit NumberText(std::int32_t number)
      : end_(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr) {}
  operator std::string_view() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

 private:
  char digits_[12];
  char* end_;
};

// The draws are made in a fixed order (operators, then the numbers from the
// left, then nothing more), so a scripted source reproduces an exercise.
class ExpressionGenerator {
 public:
  ExpressionGenerator(ExerciseState& state, Board& board, RandomSource& random, const MessageFn& fault)
      : s_(state), board_(board), random_(random), fault_(fault) {}

  void generateExpression() {
    drawOperators();
    fillColumnTables();
    drawNumbers();
    stageSecondRow();
  }

 private:
  void drawOperators() {
    s_.mulDivPending = false;
    s_.mulDivCount = 0;
    s_.opKind[1] = static_cast<OperatorKind>(random_.R(3) + 1);
    if (isMultiplicative(s_.opKind[1])) countMultiplicative(1);
    for (int i = 2; i <= s_.opCount; ++i) {
      // After x or : only + or -, so each multiplicative operation keeps both
      // its operands to itself and row 1 can be worked in any order.
      const bool afterMulDiv = isMultiplicative(s_.opKind[i - 1]);
      s_.opKind[i] = static_cast<OperatorKind>(random_.R(afterMulDiv ? 2 : 4) + 1);
      if (s_.opKind[i - 1] == kMinus && s_.opKind[i] == kMinus) s_.opKind[i] = kPlus;
      if (isMultiplicative(s_.opKind[i])) countMultiplicative(i);
    }
  }

  void countMultiplicative(int i) {
    s_.mulDivPending = true;
    ++s_.mulDivCount;
    s_.lastMulDiv = static_cast<std::uint8_t>(i);
  }

  void fillColumnTables() {
    for (int i = 1; i <= 12; ++i) s_.opColumn[i] = static_cast<std::uint8_t>(2 * i);
    for (int c = 1; c <= 24; ++c) s_.columnOp[c] = static_cast<std::uint8_t>(c % 2 == 0 ? c / 2 : 0);
    // The first multiplicative operator gives 1, each further one adds 2.
    int shift = isMultiplicative(s_.opKind[1]) ? 1 : 0;
    s_.shiftOf[1] = static_cast<std::uint8_t>(shift);
    for (int i = 2; i <= s_.opCount; ++i) {
      if (isMultiplicative(s_.opKind[i])) shift = shift > 0 ? shift + 2 : 1;
      s_.shiftOf[i] = static_cast<std::uint8_t>(shift);
    }
  }

  void drawNumbers() {
    s_.operand[1] =
        isMultiplicative(s_.opKind[1]) ? random_.R(s_.mulRange) + 1 : random_.R(s_.addRange) + s_.firstBase;
    setValue(s_.operand[1]);
    s_.equalsColumn = static_cast<std::uint8_t>(2 * s_.opCount + 2);
    int i = 0;
    while (i < s_.opCount) {
      ++i;
      generateOperation(i);
    }
    board_.writeCell(1, s_.equalsColumn, opSymbol(kNoOperator, fault_), CellKind::Equals);
  }

  // Draws the right operand of operator i, or both operands of operator i+1
  // when that one is x or :, lowering a subtrahend until the running value
  // stays at 0 or more. Leaves i on operator i+1 when it handled it too.
  void generateOperation(int& i) {
    const OperatorKind kind = s_.opKind[i];
    const OperatorKind next = s_.opKind[i + 1];
    auto& a = s_.operand;
    if (kind == kTimes) {  // operator 1 only: every later x or : is handled with the + or - before it
      a[i + 1] = random_.R(s_.mulRange) + 1;
      setValue(value() * a[i + 1]);
      showOperation(i);
      return;
    }
    QUORVI_CHECK(kind == kPlus || kind == kMinus, "generateOperation runs for + and - and for an x in front");
    const bool plus = kind == kPlus;
    if (next == kTimes) {
      a[i + 1] = random_.R(s_.mulRange) + 1;
      a[i + 2] = random_.R(s_.mulRange) + 1;
      if (!plus) {
        while (a[i + 1] * a[i + 2] > value()) --a[i + 2];
      }
      const std::int32_t product = a[i + 1] * a[i + 2];
      setValue(plus ? value() + product : value() - product);
    } else if (next == kDivide) {
      const std::int32_t divisor = random_.R(s_.mulRange) + 2;
      a[i + 2] = divisor;
      a[i + 1] = (random_.R(s_.mulRange) + 2) * divisor;
      if (!plus) {
        while (a[i + 1] / divisor > value()) a[i + 1] -= divisor;
      }
      const std::int32_t quotient = a[i + 1] / divisor;
      setValue(plus ? value() + quotient : value() - quotient);
    } else {
      a[i + 1] = random_.R(s_.addRange) + (plus ? s_.addBase : s_.subBase);
      if (!plus) {
        while (a[i + 1] > value()) --a[i + 1];
      }
      setValue(plus ? value() + a[i + 1] : value() - a[i + 1]);
    }
    showOperation(i);
    if (isMultiplicative(next)) showFollower(i);
  }

  void showOperation(int i) {
    const int c = s_.opColumn[i];
    board_.writeCell(1, c - 1, NumberText(s_.operand[i]), CellKind::Number);
    board_.writeCell(1, c + 1, NumberText(s_.operand[i + 1]), CellKind::Number);
    board_.writeCell(1, c, opSymbol(s_.opKind[i], fault_), CellKind::Operator, s_.opKind[i]);
  }

  void showFollower(int& i) {
    const int c = s_.opColumn[i];
    board_.writeCell(1, c + 3, NumberText(s_.operand[i + 2]), CellKind::Number);
    board_.writeCell(1, c + 2, opSymbol(s_.opKind[i + 1], fault_), CellKind::Operator, s_.opKind[i + 1]);
    ++i;
  }

  // Row 1 with each multiplicative operation replaced by its result.
  void stageSecondRow() {
    int i = 0;
    int j = 0;
    while (i < s_.opCount) {
      ++i;
      ++j;
      if (isMultiplicative(s_.opKind[i])) {
        s_.nextOperand[j] =
            s_.opKind[i] == kTimes ? s_.operand[i] * s_.operand[i + 1] : s_.operand[i] / s_.operand[i + 1];
        ++i;
      } else {
        s_.nextOperand[j] = s_.operand[i];
      }
      s_.nextOpKind[j] = s_.opKind[i];
    }
    if (!isMultiplicative(s_.opKind[s_.opCount])) s_.nextOperand[j + 1] = s_.operand[s_.opCount + 1];
    s_.nextOpKind[12 - s_.mulDivCount] = kNoOperator;
  }

  std::int32_t value() const { return s_.runningTotal; }
  void setValue(std::int32_t v) {
    s_.runningTotal = v;
    s_.expected = v;
  }

  ExerciseState& s_;
  Board& board_;
  RandomSource& random_;
  const MessageFn& fault_;
};

}  // namespace

void generateExpression(ExerciseState& state, Board& board, RandomSource& random, const MessageFn& fault) {
  ExpressionGenerator(state, board, random, fault).generateExpression();
}

}  // namespace quorvi
