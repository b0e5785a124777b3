// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/exercise_speech.h"

namespace quorvi {

// A box that already has the focus (a click on another operation) tells of
// its new description, but Orca 43 fails on that event from Qt: the question
// is announced then.
void ExerciseSpeech::say(const Heard& heard) {
  const QString sentence = QString::fromStdString(heard.sentence);
  switch (heard.how) {
    case Heard::How::Nothing:
      return;
    case Heard::How::Question:
      answerBox_.setAccessibleDescription(sentence);
      if (answerBox_.hasFocus()) announcer_.announce(sentence);
      return;
    case Heard::How::Announced:
      announcer_.announce(sentence);
      return;
  }
}

}  // namespace quorvi
