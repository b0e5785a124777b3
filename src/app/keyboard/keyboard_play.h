// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "steps/exercise_events.h"

class QWidget;

namespace quorvi {

class BoardView;
class ExerciseSession;

// Playing the board from the keyboard, for a child who cannot use a mouse
// and for screen readers: the session's keyboard frame decides what each key
// does (session/keyboard_frame.h); this hands it the keys and puts the focus on
// the framed cell, which draws a frame around itself.
//
// The cells take no focus by Tab or by a click (their policy stays
// Qt::NoFocus): the window's tab order and everything the mouse does stay as
// they were. The focus is put on a cell only from here, so a screen reader
// follows it as it would any focused control.
//
// Installed on the application, because the release of a pressing key may
// come to another control: an accepted press moves the focus to the answer
// box.
class KeyboardPlay final : public QObject, public ExerciseEvents {
 public:
  KeyboardPlay(ExerciseSession& session, BoardView& view, QWidget* window);

  void exerciseStarted() override { frameCell(); }
  void choiceAwaited() override { frameCell(); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPressed(const QObject* watched, const QEvent& event);
  void frameCell();

  ExerciseSession& session_;
  BoardView& view_;
  QWidget* window_;
};

}  // namespace quorvi
