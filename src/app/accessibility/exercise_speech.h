// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include "accessibility/announcer.h"
#include "board/board.h"
#include "steps/exercise_events.h"

namespace quorvi {

// A cell in words, as a screen reader says it: a number as it is, an
// operator as its word ("per"), the "=" as "uguale".
QString spokenCell(const BoardCell& cell);
// Row r as it stands on the board, in words, up to its "=":
// "17 più 12 meno 4 uguale".
QString spokenRow(const Board& board, int r);
// A question in words: "18 diviso 3 uguale", "dall'inizio più 7 uguale",
// "totale uguale".
QString spokenQuestion(const Question& question);

// The exercise's moments as a screen reader hears them. The question goes
// into the answer box's description before the box takes the focus, so it
// is read with the box: subscribe before the window, which moves the focus.
// The other moments are announced.
class ExerciseSpeech final : public ExerciseEvents {
 public:
  ExerciseSpeech(const Board& board, Announcer& announcer, QWidget& answerBox)
      : board_(board), announcer_(announcer), answerBox_(answerBox) {}

  void exerciseStarted() override;
  void questionAsked(const Question& question) override;
  void wrongAnswer() override;
  void choiceRefused(Refusal why, int r, int c) override;
  void rowStarted(int row) override;
  void exerciseFinished(std::int32_t result) override;

 private:
  const Board& board_;
  Announcer& announcer_;
  QWidget& answerBox_;
};

}  // namespace quorvi
