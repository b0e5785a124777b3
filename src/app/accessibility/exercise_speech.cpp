// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/exercise_speech.h"

#include <QStringList>

#include "controls/qt_text.h"
#include "model/texts.h"

namespace quorvi {

QString spokenCell(const BoardCell& cell) {
  switch (cell.kind) {
    case CellKind::Operator:
    case CellKind::Equals:
      if (const texts::OperatorText* op =
              texts::operatorText(cell.kind == CellKind::Equals ? kNoOperator : cell.op))
        return qtText(op->word);
      break;
    case CellKind::Number:
    case CellKind::Result:
      break;
  }
  return QString::fromStdString(cell.caption);
}

QString spokenRow(const Board& board, int r) {
  QStringList words;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    const BoardCell& cell = board.cell(r, c);
    if (!cell.visible) break;
    words.append(spokenCell(cell));
    if (cell.kind == CellKind::Equals) break;
  }
  return words.join(QLatin1Char(' '));
}

QString spokenQuestion(const Question& question) { return qtText(texts::spokenQuestion(question)); }

void ExerciseSpeech::exerciseStarted() {
  announcer_.announce(qtText(texts::newExerciseIntro()) + spokenRow(board_, 1));
}

// A box that already has the focus (a click on another operation) tells of
// its new description, but Orca 43 fails on that event from Qt: the question
// is announced then.
void ExerciseSpeech::questionAsked(const Question& question) {
  const QString spoken = spokenQuestion(question);
  answerBox_.setAccessibleDescription(spoken);
  if (answerBox_.hasFocus()) announcer_.announce(spoken);
}

void ExerciseSpeech::wrongAnswer() { announcer_.announce(qtText(texts::kWrongAnswer)); }

void ExerciseSpeech::choiceRefused(Refusal why, int /*r*/, int /*c*/) {
  announcer_.announce(qtText(texts::refusalReason(why)));
}

void ExerciseSpeech::rowStarted(int row) {
  announcer_.announce(qtText(texts::newRowIntro(row)) + spokenRow(board_, row));
}

void ExerciseSpeech::exerciseFinished(std::int32_t result) {
  announcer_.announce(qtText(texts::exerciseFinished(result)));
}

}  // namespace quorvi
