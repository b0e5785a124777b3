// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "model/operator_kind.h"

namespace quorvi {

// Where the exercise stands. The core owns it; nobody reads widgets to learn it.
enum class Phase : std::uint8_t {
  ChoosingLevel,  // the start panel: no exercise yet
  Working,        // an exercise runs and waits for the choice of a cell
  Asking,         // a question is open in the question panel
  Finished,       // the result or the total is written; "continua" waits
};

// Why a press on a cell was refused.
enum class Refusal : std::uint8_t {
  MulDivFirst,     // row 1 still holds x or :, and a + or - operator was pressed
  NotAnOperation,  // a number (operand cell) was pressed
};

// The question the panel shows, as data (for a screen reader to speak it).
struct Question {
  enum class Kind : std::uint8_t {
    Operation,     // a op b =
    RunningValue,  // ... op b =
    Total,         // totale =
  };
  Kind kind = Kind::Operation;
  std::int32_t a = 0;             // Operation: the left number
  OperatorKind op = kNoOperator;  // Operation and RunningValue: the operator
  std::int32_t b = 0;             // Operation: the right number; RunningValue: the number after op
  friend constexpr bool operator==(const Question&, const Question&) = default;
};

// The moments the window learns of, from the core. Every hook has an empty
// default, so a listener overrides only what it needs.
class ExerciseEvents {
 public:
  virtual ~ExerciseEvents() = default;
  // Row 1 is written and live.
  virtual void exerciseStarted() {}
  // After the panel's caption is set, before the answer box takes the focus.
  virtual void questionAsked(const Question& /*question*/) {}
  // After the "NO!" panel is shown and the answer box cleared.
  virtual void wrongAnswer() {}
  // After the cell turned red.
  virtual void choiceRefused(Refusal /*why*/) {}
  // A new row (2 or further) is written, live and current.
  virtual void rowStarted(int /*row*/) {}
  // After the result or the total is written and "continua" shown.
  virtual void exerciseFinished(std::int32_t /*result*/) {}

 protected:
  ExerciseEvents() = default;
  ExerciseEvents(const ExerciseEvents&) = default;
  ExerciseEvents& operator=(const ExerciseEvents&) = default;
};

}  // namespace quorvi
