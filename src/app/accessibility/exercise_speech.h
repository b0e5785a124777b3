// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "accessibility/announcer.h"
#include "session/narration.h"

namespace quorvi {

// What a screen reader hears of the exercise: the session's sentence of each
// moment (session/narration.h). The question goes into the answer box's
// description, which is read with the box as the question panel moves the
// focus there; the session says it before any panel hears the moment. The
// other sentences are announced.
//
// A braille display shows a text box's label and its text, never its
// description: the box is labelled by a line that is never drawn, its name
// and then the question ("risposta, 18 diviso 3 uguale"), so the display
// shows the question before what is typed. Orca then leaves out the
// description it finds in the label, and the question is still said once.
class ExerciseSpeech final {
 public:
  ExerciseSpeech(Announcer& announcer, QWidget& answerBox);

  void say(const Heard& heard);
  // The line that labels the answer box.
  const QLabel& answerLabel() const { return *answerLabel_; }

 private:
  Announcer& announcer_;
  QWidget& answerBox_;
  QLabel* answerLabel_;
};

}  // namespace quorvi
