// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

#include "steps/exercise_events.h"

class QAbstractScrollArea;
class QWindow;
class QWidget;

namespace quorvi {

class NumberPad;

// Playing at a touch screen, where there is no keyboard: a question opened
// by a finger brings the number pad with the question panel.
//
// A finger works the window through the mouse events Qt makes of a touch
// that no widget takes: on a cell it is the left button of a mouse (lime or
// red while it stays down, money green when it lifts, the lift going to the
// touched cell wherever the finger has slid), and so are the level items,
// the OK buttons, "continua", the menu and the message boxes. What this adds
// is knowing that the finger is there: it watches the window's touches,
// which come just before the mouse events made of them, so a question asked
// while a finger is down was asked by touch.
//
// Nothing of the pad exists until the first question asked by touch: with
// mouse and keyboard the window stays as it is. A listener of the exercise,
// after the window: the pad shows once the question panel does, and goes
// when it goes.
class TouchPlay final : public QObject, public ExerciseEvents {
 public:
  struct Hooks {
    // Builds the pad in the window, hidden; called once, at the first need.
    std::function<NumberPad*()> makePad;
    // Scrolls a restored window so that the control shows.
    std::function<void(QWidget*)> keepInView;
  };

  // The window's layout scrolls in `scroller` when restored: never under a
  // finger, which is there to press, not to push the board away.
  TouchPlay(Hooks hooks, QAbstractScrollArea& scroller, QObject* parent);

  // Watches the touches of this window (its handle exists once shown).
  void watch(QWindow* window);

  void exerciseStarted() override;
  void questionAsked(const Question& question) override;
  void rightAnswer() override;

  // Null until a question was first asked by touch.
  NumberPad* pad() const { return pad_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Hooks hooks_;
  QWindow* window_ = nullptr;
  bool fingerDown_ = false;
  NumberPad* pad_ = nullptr;
};

}  // namespace quorvi
