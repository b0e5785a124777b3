// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/exercise_speech.h"

#include "controls/qt_text.h"
#include "model/texts.h"
#include "steps/spoken.h"

namespace quorvi {

QString spokenCell(const BoardCell& cell) { return QString::fromStdString(cellInWords(cell)); }

QString spokenRow(const Board& board, int r) { return QString::fromStdString(rowInWords(board, r)); }

QString spokenQuestion(const Question& question) { return qtText(texts::spokenQuestion(question)); }

void ExerciseSpeech::exerciseStarted() { announcer_.announce(qtText(exerciseStartedAnnouncement(board_))); }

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

void ExerciseSpeech::rowStarted(int row) { announcer_.announce(qtText(rowStartedAnnouncement(board_, row))); }

void ExerciseSpeech::exerciseFinished(std::int32_t result) {
  announcer_.announce(qtText(texts::exerciseFinished(result)));
}

}  // namespace quorvi
