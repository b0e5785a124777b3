// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "session/exercise_session.h"
#include "steps/exercise_events.h"

class QFrame;
class QLabel;
class QTimer;
class QWidget;

namespace quorvi {

// The "NO!" panel (Panel2 with its picture, Image1) and its timer, Timer1.
// A wrong answer shows the panel; the timer's next tick hides it and stops
// the timer, which the next answer, right or wrong, enables again. Enabling a
// running timer leaves it running, so a panel shown just before a tick may go
// at once: the timer's second is counted from its own start, not the panel's.
class NoPanel final : public QObject, public ExerciseEvents {
  Q_OBJECT

 public:
  static constexpr int kTimerInterval = ExerciseSession::kNoPanelMs;

  // Its widgets are laid over `board`; the timer runs from now.
  NoPanel(QWidget* board, QObject* parent);

  void wrongAnswer() override;
  // A "NO!" still shown from an earlier try goes at the next tick.
  void rightAnswer() override { enableTimer1(); }

 private:
  void Timer1Timer();
  void showPanel2();
  void enableTimer1();

  QFrame* Panel2;
  QLabel* Image1;
  QTimer* Timer1;
};

}  // namespace quorvi
