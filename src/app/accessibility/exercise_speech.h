// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
class ExerciseSpeech final {
 public:
  ExerciseSpeech(Announcer& announcer, QWidget& answerBox) : announcer_(announcer), answerBox_(answerBox) {}

  void say(const Heard& heard);

 private:
  Announcer& announcer_;
  QWidget& answerBox_;
};

}  // namespace quorvi
