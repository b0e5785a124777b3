// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <optional>

#include "board/board.h"
#include "steps/exercise_events.h"
#include "steps/keyboard_cursor.h"
#include "steps/step_engine.h"

class QKeyEvent;
class QWidget;

namespace quorvi {

class BoardView;
class CellLabel;

// Playing the board from the keyboard, for a child who cannot use a mouse
// and for screen readers. Between questions the keyboard focus stands on one
// cell of the row being worked, which draws a frame around itself; Left and
// Right (Home and End) move it over the cells a mouse press would reach, and
// Space or Enter presses it: the key going down is the mouse button going
// down (lime or red) and the key coming up is the release. Up and Down do
// nothing: only one row is ever live, and a key that moved sideways under
// another name would only surprise.
//
// The cells take no focus by Tab or by a click (their policy stays
// Qt::NoFocus): the window's tab order and everything the mouse does stay as
// they were. The focus is put on a cell only from here, so a screen reader
// follows it as it would any focused control.
//
// Installed on the application, because the release of a pressing key may
// come to another control: an accepted press moves the focus to the answer
// box. It listens to the engine: a new exercise puts the frame on the first
// cell of row 1; after a right answer the frame goes back to the current
// row, as near as it can to where it was.
class KeyboardPlay final : public QObject, public ExerciseEvents {
 public:
  KeyboardPlay(StepEngine& engine, const Board& board, BoardView& view, QWidget* window);

  void exerciseStarted() override;
  void choiceAwaited() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HeldKey {
    int key;
    int r;
    int c;
  };

  bool cellKey(const CellLabel& cell, const QKeyEvent& key);
  void frameCurrentRow();
  void frame(int column);
  void releaseHeldKey();
  // Between questions of a running exercise: no question open, not finished.
  bool boardOpen() const { return engine_.phase() == Phase::Working; }

  StepEngine& engine_;
  const Board& board_;
  BoardView& view_;
  QWidget* window_;
  KeyboardCursor cursor_;
  std::optional<HeldKey> held_;
};

}  // namespace quorvi
