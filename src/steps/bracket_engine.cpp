// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/bracket_engine.h"

#include <algorithm>
#include <cstddef>

#include "model/texts.h"
#include "steps/answer.h"
#include "steps/bracket_generator.h"

namespace quorvi {

// Plays an exercise with brackets, moving between phases: a generated expression fills row 1, a
// press opens a question, and a right answer either writes the shortened expression on the next
// row or finishes. row_ holds the tokens of the current row, which the board shows one column
// further on, and asked_ carries the chosen step from the press to its answer. Listeners are told
// of each moment through tell, after the state that moment speaks of has been set.
void BracketEngine::unsubscribe(const ExerciseEvents& listener) { std::erase(listeners_, &listener); }

void BracketEngine::startExercise(int level, RandomSource& random) {
  applyLevel(s_, level);
  level_ = level;
  generate(random);
}

void BracketEngine::nextExercise(RandomSource& random) {
  // Before startExercise there is no chosen level to generate from, so the call does nothing.
  if (phase_ == Phase::ChoosingLevel) return;
  board_.resetBoard();
  generate(random);
}

void BracketEngine::generate(RandomSource& random) {
  row_ = generateBracketExpression(level_, random);
  s_.currentRow = 1;
  // Worked out once, from row 1: a press of "=" on a later row asks for this same value.
  s_.runningTotal = valueOf(row_);
  s_.expected = s_.runningTotal;
  s_.totalAsked = false;
  s_.clickedColumn = 0;
  writeRow(1, row_);
  phase_ = Phase::Working;
  // Told last, because a listener such as the keyboard's frame reads currentRow and the cells at
  // once to find its place.
  tell([](ExerciseEvents& l) { l.exerciseStarted(); });
}

// Token i in column i + 1, then "=".
void BracketEngine::writeRow(int r, const BracketExpression& row) {
  for (int i = 0; i < row.size(); ++i) {
    const Token& token = row[i];
    const int c = i + 1;
    switch (token.kind) {
      case Token::Kind::Number:
        board_.writeCell(r, c, std::to_string(token.value), CellKind::Number);
        break;
      case Token::Kind::Operator:
        board_.writeCell(r, c, texts::operatorText(token.op)->caption, CellKind::Operator, token.op);
        break;
      case Token::Kind::Open:
      case Token::Kind::Close:
        board_.writeBracket(r, c, texts::bracketText(token.asBracket()).caption, token.asBracket());
        break;
    }
  }
  // Five tokens fill columns 1 to 5 and put "=" in column 6; the greying of the row and the final
  // result both count from here.
  s_.equalsColumn = static_cast<std::uint8_t>(row.size() + 1);
  board_.writeCell(r, s_.equalsColumn, texts::operatorText(kNoOperator)->caption, CellKind::Equals);
}

void BracketEngine::La01MouseDown(int r, int c) {
  // A press is also taken while a question is open: another operator, or "=", then replaces that
  // question with its own.
  if (phase_ != Phase::Working && phase_ != Phase::Asking) return;
  switch (board_.cell(r, c).kind) {
    case CellKind::Equals:
      s_.clickedColumn = static_cast<std::uint8_t>(board_.cell(r, c).tag);
      s_.totalAsked = true;
      s_.expected = s_.runningTotal;
      ask({Question::Kind::Total});
      return;
    case CellKind::Operator:
      pressOperator(r, c);
      return;
    case CellKind::Bracket:
      refuse(r, c, Refusal::BracketNotAnOperation);
      return;
    case CellKind::Number:
    case CellKind::Result:
      refuse(r, c, Refusal::NotAnOperation);
      return;
  }
}

// A refused press records nothing, so an open question keeps its step.
void BracketEngine::pressOperator(int r, int c) {
  const int tag = board_.cell(r, c).tag;
  // The tag is the cell's column and the tokens count from 0, so the operator in column 4 is token
  // 3.
  const BracketChoice choice = chooseOperator(row_, tag - 1);
  if (choice.refused) {
    refuse(r, c, *choice.refused);
    return;
  }
  asked_ = choice;
  s_.clickedColumn = static_cast<std::uint8_t>(tag);
  // Cleared in case "=" was pressed before: otherwise the right answer to this step would be
  // written as the total and end the exercise.
  s_.totalAsked = false;
  s_.expected = choice.expected;
  board_.setCellColor(r, c, clLime);
  ask(choice.question);
}

void BracketEngine::refuse(int r, int c, Refusal why) {
  // The phase stays as it was; the red lasts until the release paints the cell again.
  board_.setCellColor(r, c, clRed);
  tell([&](ExerciseEvents& l) { l.choiceRefused(why, r, c); });
}

void BracketEngine::ask(const Question& question) {
  phase_ = Phase::Asking;
  tell([&](ExerciseEvents& l) { l.questionAsked(question); });
}

void BracketEngine::La01MouseUp(int r, int c) {
  const BoardCell& cell = board_.cell(r, c);
  // The release can come after a right answer has greyed the row, and a cell no longer enabled
  // must keep its grey.
  if (cell.visible && cell.enabled) board_.setCellColor(r, c, clMoneyGreen);
  if (phase_ != Phase::ChoosingLevel) tell([&](ExerciseEvents& l) { l.cellReleased(r, c); });
}

void BracketEngine::answer(const std::string& typed) {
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
        // The phase and s_.expected stay, so the same question can be answered again.
        tell([](ExerciseEvents& l) { l.wrongAnswer(); });
      }
      return;
  }
}

void BracketEngine::onCorrectAnswer() {
  // Set before anyone is told, so listeners find the question closed; finish may still move the
  // phase on to Finished below.
  phase_ = Phase::Working;
  tell([](ExerciseEvents& l) { l.rightAnswer(); });
  const int r = s_.currentRow;
  if (s_.totalAsked) {
    // The total after the "=" pressed, the row greyed up to it.
    board_.writeCell(r, s_.clickedColumn + 1, std::to_string(s_.expected), CellKind::Result);
    greyOut(r, 1, s_.clickedColumn + 1);
    finish(s_.expected);
  } else {
    step();
  }
  // Not told after the last step, when there is nothing left to choose.
  if (phase_ == Phase::Working) tell([](ExerciseEvents& l) { l.choiceAwaited(); });
}

void BracketEngine::step() {
  const int r = s_.currentRow;
  // The tokens of the chosen step give way to its result: 2 + 3 x 4 with 3 x 4 answered as 12
  // becomes 2 + 12.
  const BracketExpression next = rewrite(row_, asked_.from, asked_.to, s_.expected);
  // One number left is the result: it goes after the "=" of this same row, and no new row opens.
  if (next.size() == 1) {
    board_.writeCell(r, s_.equalsColumn + 1, std::to_string(s_.expected), CellKind::Result);
    finish(s_.expected);
    return;
  }
  board_.activateRow(r + 1);
  // Must come before writeRow, which moves s_.equalsColumn to the new row's "=": with "=" going
  // from column 6 to 4, greying afterwards would miss columns 5 and 6.
  greyOut(r, 1, s_.equalsColumn);
  writeRow(r + 1, next);
  row_ = next;
  s_.currentRow = static_cast<std::uint8_t>(r + 1);
  tell([&](ExerciseEvents& l) { l.rowStarted(r + 1); });
}

void BracketEngine::finish(std::int32_t result) {
  // Set first, so that a listener asking for the phase finds the exercise over and onCorrectAnswer
  // awaits no further choice.
  phase_ = Phase::Finished;
  tell([&](ExerciseEvents& l) { l.exerciseFinished(result); });
}

void BracketEngine::greyOut(int r, int fromColumn, int toColumn) {
  for (int c = fromColumn; c <= toColumn; ++c) board_.greyOutCell(r, c);
}

}  // namespace quorvi
