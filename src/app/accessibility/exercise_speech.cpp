// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility/exercise_speech.h"

#include "controls/qt_text.h"
#include "model/texts.h"

namespace quorvi {

ExerciseSpeech::ExerciseSpeech(Announcer& announcer, QWidget& answerBox)
    : announcer_(announcer), answerBox_(answerBox), answerLabel_(new QLabel(answerBox.parentWidget())) {
  answerLabel_->setObjectName(QStringLiteral("etichetta risposta"));
  answerLabel_->setText(qtText(texts::kAnswerBoxName));
  answerLabel_->setBuddy(&answerBox);
  answerLabel_->hide();
}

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
      answerLabel_->setText(qtText(texts::kAnswerBoxName) + QStringLiteral(", ") + sentence);
      if (answerBox_.hasFocus()) announcer_.announce(sentence);
      return;
    case Heard::How::Announced:
      announcer_.announce(sentence);
      return;
  }
}

}  // namespace quorvi
