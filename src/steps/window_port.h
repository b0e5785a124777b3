// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "board/colour.h"
#include "steps/exercise_events.h"

namespace quorvi {

// What the step engine needs of the window, and nothing more. The Qt window
// implements it over its real controls; tests implement it over plain fields.
// The engine never asks the window anything: where the exercise stands is
// the engine's own phase, and the typed answer is handed to it.
class WindowPort : public ExerciseEvents {
 public:
  // The start panel goes once the level is chosen, for the rest of the run.
  virtual void hideStartPanel() = 0;

  virtual void showContinua() = 0;
  virtual void hideContinua() = 0;

  virtual void showCalc() = 0;
  virtual void hideCalc() = 0;
  virtual void setLabel1Caption(const std::string& caption) = 0;

  virtual void clearEdit1() = 0;
  virtual void focusEdit1() = 0;

  virtual void setPanel2Color(TColor colour) = 0;
  virtual void showPanel2() = 0;
  // Enabling the timer while it already runs must leave its pending tick alone.
  virtual void enableTimer1() = 0;

  // A typed answer that starts with a digit but is no whole number: shown in
  // the standard error box; the handler stops there.
  virtual void showConversionError(const std::string& message) = 0;

 protected:
  WindowPort() = default;
  WindowPort(const WindowPort&) = default;
  WindowPort& operator=(const WindowPort&) = default;
};

}  // namespace quorvi
