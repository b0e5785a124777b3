// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "model/question.h"

namespace quorvi {

// Where the exercise stands. The core owns it; nobody reads widgets to learn it.
enum class Phase : std::uint8_t {
  ChoosingLevel,  // the start panel: no exercise yet
  Working,        // an exercise runs and waits for the choice of a cell
  Asking,         // a question is open in the question panel
  Finished,       // the result or the total is written; "continua" waits
};

// What happens in an exercise, told in the exercise's own words as it
// happens. The engine tells every listener, in the order they subscribed;
// each decides what the moment means for it: the window how it looks (its
// panels, colours, timer and focus), the speech what is heard, the keyboard
// frame where it goes. The board has already changed when a moment is told,
// and the engine's phase is the new one.
//
// Every hook has an empty default, so a listener overrides only what it needs.
class ExerciseEvents {
 public:
  virtual ~ExerciseEvents() = default;

  // Row 1 holds a new exercise and is live: after the level was chosen, and
  // after "continua".
  virtual void exerciseStarted() {}
  // An accepted press (or "=") opened this question; a question still open
  // is replaced.
  virtual void questionAsked(const Question& /*question*/) {}
  // The number typed is not the one expected; the question stays open.
  virtual void wrongAnswer() {}
  // The number typed is the one expected: the question is closed. Told
  // before the board moves on, so rowStarted or exerciseFinished follow.
  virtual void rightAnswer() {}
  // The typed text does not start with a digit: it counts for nothing and
  // goes; the question stays open.
  virtual void answerDiscarded() {}
  // The typed text starts with a digit but is no whole number.
  virtual void answerNotANumber(const std::string& /*typed*/) {}
  // A press that chooses nothing: the pressed cell (r, c) is red until it is
  // released. A question still open stays open.
  virtual void choiceRefused(Refusal /*why*/, int /*r*/, int /*c*/) {}
  // The press on cell (r, c) is over; the cell is money green again, unless
  // it was greyed or hidden while it was held.
  virtual void cellReleased(int /*r*/, int /*c*/) {}
  // A new row (2 or further) is written, live and current.
  virtual void rowStarted(int /*row*/) {}
  // After a right answer that did not end the exercise: the board waits for
  // the next choice in the current row.
  virtual void choiceAwaited() {}
  // The result or the total is written; the exercise is over.
  virtual void exerciseFinished(std::int32_t /*result*/) {}
  // The program met something it never writes (an unknown operator kind):
  // "errore 02" for a view to show. The exercise goes on as it can.
  virtual void internalFault(const std::string& /*message*/) {}

 protected:
  ExerciseEvents() = default;
  ExerciseEvents(const ExerciseEvents&) = default;
  ExerciseEvents& operator=(const ExerciseEvents&) = default;
};

}  // namespace quorvi
