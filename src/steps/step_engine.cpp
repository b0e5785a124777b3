// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/step_engine.h"

#include <algorithm>
#include <string>

#include "steps/answer.h"
#include "steps/generator.h"
#include "steps/promotion.h"

namespace quorvi {
namespace {

std::string text(std::int32_t number) { return std::to_string(number); }

// The operators of a row are all one of the four kinds: the generator writes
// kinds only into 1..opCount, and the reductions copy them from there.
std::int32_t apply(OperatorKind kind, std::int32_t a, std::int32_t b) {
  if (isMultiplicative(kind)) return kind == kTimes ? a * b : a / b;
  return kind == kPlus ? a + b : a - b;
}

}  // namespace

void StepEngine::unsubscribe(const ExerciseEvents& listener) { std::erase(listeners_, &listener); }

void StepEngine::startExercise(int level, RandomSource& random) {
  applyLevel(s_, level);
  generate(random);
}

void StepEngine::nextExercise(RandomSource& random) {
  if (phase_ == Phase::ChoosingLevel) return;
  board_.resetBoard();
  generate(random);
}

void StepEngine::generate(RandomSource& random) {
  resetExercise(s_);
  generateExpression(s_, board_, random, internalFault_);
  phase_ = Phase::Working;
  tell([](ExerciseEvents& l) { l.exerciseStarted(); });
}

void StepEngine::La01MouseDown(int r, int c) {
  if (phase_ != Phase::Working && phase_ != Phase::Asking) return;
  const BoardCell& cell = board_.cell(r, c);
  const int tag = cell.tag;

  if (cell.kind == CellKind::Equals) {
    askTotal(tag);
    return;
  }
  if (cell.kind != CellKind::Operator) {
    refuse(r, c, Refusal::NotAnOperation);
    return;
  }
  const int op = s_.columnOp[tag];

  if (!s_.mulDivPending) {
    // A row of + and -: any operator, the k-th asking the running value.
    accept(tag, false);
    if (op == 1) {
      askOperation(r, c, s_.operand[1], s_.operand[2]);
    } else {
      askRunningValue(r, c, op);
    }
    return;
  }

  // Row 1 while it still holds x or :, which alone can be chosen. No two of
  // them stand side by side, so both operands are still those of row 1.
  if (isMultiplicative(s_.opKind[op])) {
    accept(tag, false);
    askOperation(r, c, s_.operand[op], s_.operand[op + 1]);
  } else {
    refuse(r, c, Refusal::MulDivFirst);
  }
}

// A refused click records nothing, so a pending question keeps the cell it
// was asked for and no reduction ever runs for an operand's cell.
void StepEngine::refuse(int r, int c, Refusal why) {
  board_.setCellColor(r, c, clRed);
  tell([&](ExerciseEvents& l) { l.choiceRefused(why, r, c); });
}

void StepEngine::accept(int tag, bool total) {
  s_.clickedColumn = static_cast<std::uint8_t>(tag);
  s_.clickedOp = tag <= 24 ? s_.columnOp[tag] : 0;
  s_.totalAsked = total;
}

void StepEngine::ask(const Question& question) {
  phase_ = Phase::Asking;
  tell([&](ExerciseEvents& l) { l.questionAsked(question); });
}

void StepEngine::askTotal(int tag) {
  accept(tag, true);
  s_.expected = s_.runningTotal;
  ask({Question::Kind::Total});
}

void StepEngine::askOperation(int r, int c, std::int32_t a, std::int32_t b) {
  const OperatorKind kind = s_.opKind[s_.clickedOp];
  board_.setCellColor(r, c, clLime);
  s_.expected = apply(kind, a, b);
  ask({Question::Kind::Operation, a, kind, b});
}

// The value of the row up to operator k, worked from its first operand every
// time, whatever was asked before.
void StepEngine::askRunningValue(int r, int c, int k) {
  board_.setCellColor(r, c, clLime);
  std::int32_t value = s_.operand[1];
  for (int j = 1; j <= k; ++j) value = apply(s_.opKind[j], value, s_.operand[j + 1]);
  s_.expected = value;
  const OperatorKind kind = s_.opKind[k];
  const std::int32_t b = s_.operand[k + 1];
  ask({Question::Kind::RunningValue, 0, kind, b});
}

// The colour goes back whatever the phase, but only to a cell that can still
// be chosen: a worked cell stays cream, and a hidden one keeps its row's start
// look for the exercise that shows it next. Before a level is chosen there is
// no exercise to tell of.
void StepEngine::La01MouseUp(int r, int c) {
  const BoardCell& cell = board_.cell(r, c);
  if (cell.visible && cell.enabled) board_.setCellColor(r, c, clMoneyGreen);
  if (phase_ != Phase::ChoosingLevel) tell([&](ExerciseEvents& l) { l.cellReleased(r, c); });
}

void StepEngine::answer(const std::string& typed) {
  if (phase_ != Phase::Asking) return;
  const ParsedAnswer parsed = parseAnswer(typed);
  switch (parsed.kind) {
    case AnswerKind::Empty:
      return;
    case AnswerKind::NotADigit:
      tell([](ExerciseEvents& l) { l.answerDiscarded(); });
      return;
    case AnswerKind::NotAnInteger:
      tell([&](ExerciseEvents& l) { l.answerNotANumber(typed); });
      return;
    case AnswerKind::Number:
      if (parsed.value == s_.expected) {
        onCorrectAnswer();
      } else {
        onWrongAnswer();
      }
      return;
  }
}

void StepEngine::onWrongAnswer() {
  tell([](ExerciseEvents& l) { l.wrongAnswer(); });
}

void StepEngine::onCorrectAnswer() {
  phase_ = Phase::Working;
  tell([](ExerciseEvents& l) { l.rightAnswer(); });
  if (s_.totalAsked) {
    writeTotal();
  } else if (s_.currentRow == 1 && s_.mulDivPending) {
    reduceFirstRow();
  } else {
    reduceRow();
  }
  if (phase_ == Phase::Working) tell([](ExerciseEvents& l) { l.choiceAwaited(); });
}

void StepEngine::writeTotal() {
  const int r = s_.currentRow;
  const int c = s_.clickedColumn;
  writeNumber(r, c + 1, s_.expected, CellKind::Result);
  greyOut(r, 1, c + 1);
  finish(s_.expected);
}

void StepEngine::finish(std::int32_t result) {
  phase_ = Phase::Finished;
  tell([&](ExerciseEvents& l) { l.exerciseFinished(result); });
}

void StepEngine::writeNumber(int r, int c, std::int32_t value, CellKind kind) {
  board_.writeCell(r, c, text(value), kind);
}

void StepEngine::greyOut(int r, int fromColumn, int toColumn) {
  for (int c = fromColumn; c <= toColumn; ++c) board_.greyOutCell(r, c);
}

void StepEngine::reduceFirstRow() {
  const int q = s_.clickedOp;
  const int C = s_.clickedColumn;
  const int s = s_.shiftOf[q];
  ++s_.stepsInRow;

  writeNumber(2, C - s, s_.expected, CellKind::Number);
  greyOut(1, C - 1, C + 1);

  // The + and - stretch between the previous x or : (or the row's start) and
  // this one moves down now; operand p belongs to that previous result.
  if (q > 1) {
    int p = q;
    while (p > 1 && !isMultiplicative(s_.opKind[p - 1])) --p;
    if (p == 1) {
      board_.copyCell(1, 1, 2, 1);
      board_.greyOutCell(1, 1);
    }
    greyOut(1, s_.opColumn[p], C - 1);
    for (int c = s_.opColumn[p]; c <= C - 2; ++c) board_.copyCell(1, c, 2, c + 1 - s);
  }

  // The stretch right of the last x or : moves down with it; row 2 gets its
  // own "=" at completion, so row 1's is only greyed.
  if (q == s_.lastMulDiv) {
    const int equals = s_.opColumn[s_.opCount] + 2;
    greyOut(1, C + 2, equals);
    for (int c = C + 2; c <= equals - 1; ++c) board_.copyCell(1, c, 2, c - s - 1);
  }

  if (s_.stepsInRow == s_.mulDivCount) {
    s_.equalsColumn = static_cast<std::uint8_t>(s_.equalsColumn - 2 * s_.mulDivCount);
    board_.writeCell(2, s_.equalsColumn, opSymbol(kNoOperator, internalFault_), CellKind::Equals);
    board_.activateRow(2);
    promoteNextRow(s_);
    s_.currentRow = 2;
    tell([](ExerciseEvents& l) { l.rowStarted(2); });
  }
}

void StepEngine::reduceRow() {
  const int r = s_.currentRow;
  const int q = s_.clickedOp;
  const int C = s_.clickedColumn;

  if (s_.opCount == 1 || q == s_.opCount) {
    // The last operator: its answer is the value of the whole expression.
    writeNumber(r, C + 3, s_.expected, CellKind::Result);
    finish(s_.expected);
    return;
  }

  s_.stepsInRow = 1;
  s_.mulDivCount = 1;
  // A row 1 without x or : hands over to row 2 directly, so row 2 must turn
  // live first.
  if (r == 1) board_.activateRow(2);
  writeNumber(r + 1, 1, s_.expected, CellKind::Number);
  stageNextRow(s_);
  for (int i = 2; i <= 2 * (s_.opCount - q) + 2; ++i) board_.copyCell(r, i + 2 * q, r + 1, i);
  greyOut(r, 1, 2 * s_.opCount + 2);
  promoteNextRow(s_);
  s_.currentRow = static_cast<std::uint8_t>(r + 1);
  tell([&](ExerciseEvents& l) { l.rowStarted(r + 1); });
}

}  // namespace quorvi
