// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>

#include "controls/fitted_label.h"
#include "session/exercise_session.h"
#include "steps/exercise_events.h"

namespace quorvi {

// Why a press was refused, in words on the screen: the rule the child broke,
// the same sentence a screen reader hears. It shows at the refused press and
// goes about two seconds after the release, or at once when the child does
// anything else (another press, an answer, "continua"). It takes no input and
// no focus, and it sits at one fixed place of the window, so a child can find
// it again.
//
// A screen reader hears the reason once, from the announcement: the note
// itself stays out of the accessibility tree.
class RefusalNote final : public FittedLabel, public ExerciseEvents {
  Q_OBJECT

 public:
  static constexpr int kLingerMs = ExerciseSession::kRefusalNoteMs;

  explicit RefusalNote(QWidget* parent);

  void choiceRefused(Refusal why, int r, int c) override;
  void cellReleased(int r, int c) override;
  void exerciseStarted() override { dismiss(); }
  void questionAsked(const Question& /*question*/) override { dismiss(); }
  void wrongAnswer() override { dismiss(); }
  void rightAnswer() override { dismiss(); }
  void answerDiscarded() override { dismiss(); }
  void answerNotANumber(const std::string& /*typed*/) override { dismiss(); }

 private:
  // At once, and for good: a press that ended while the moment was being
  // told (a box opened by it) may have started the two seconds already.
  void dismiss() {
    linger_.stop();
    hide();
  }

  QTimer linger_{this};
};

}  // namespace quorvi
