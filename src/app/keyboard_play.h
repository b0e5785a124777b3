// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "board/board.h"
#include "steps/keyboard_cursor.h"

class QKeyEvent;
class QWidget;

namespace quorvi {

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
// come to another control: an accepted press moves the focus to the answer box.
class KeyboardPlay final : public QObject {
 public:
  struct Hooks {
    std::function<int()> currentRow;
    std::function<CellLabel*(int r, int c)> cell;
    // True between questions of a running exercise (the engine's phase
    // Working): no question open, not finished.
    std::function<bool()> boardOpen;
    std::function<void(int r, int c)> press;
    std::function<void(int r, int c)> release;
  };

  KeyboardPlay(const Board& board, Hooks hooks, QWidget* window);

  // A new exercise: the frame goes to the first cell of its first row.
  void startRow();
  // The board moved on: the frame goes back to the current row, as near as
  // it can to where it was.
  void frameCurrentRow();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HeldKey {
    int key;
    int r;
    int c;
  };

  bool cellKey(const CellLabel& cell, const QKeyEvent& key);
  void frame(int column);
  void releaseHeldKey();

  const Board& board_;
  Hooks hooks_;
  QWidget* window_;
  KeyboardCursor cursor_;
  std::optional<HeldKey> held_;
};

}  // namespace quorvi
