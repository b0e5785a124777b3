// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "board/board.h"
#include "session/held_presses.h"
#include "session/keyboard_cursor.h"
#include "steps/exercise_events.h"

namespace quorvi {

class ExerciseRules;

// The keys the board answers to. Return and the keypad's Enter are two keys:
// holding one, the other is not its repeat.
enum class BoardKey : std::uint8_t { Other, Left, Right, Home, End, Space, Return, KeypadEnter };

// What a key going down did, so the view knows what to do with its event.
enum class KeyEffect : std::uint8_t {
  Ignored,        // not the board's: the key goes on to whoever else takes it
  Taken,          // the board's: a press went down, or a key that moves nothing
  FrameMoved,     // the board's: the frame is on another cell, which takes the keyboard
  HeldKeyRepeat,  // the held press's own key again: it belongs to that press and
                  // must reach nothing else (no repeat types into the answer box)
};

// Playing the board from the keyboard, one rule for every face. Between
// questions the frame stands on one cell of the row being worked; Left and
// Right (Home and End) move it over the cells a press would reach, and Space
// or Enter presses the framed cell: the key going down is the button going
// down, and that key coming up, wherever the keyboard has gone by then, is
// the release. Up and Down do nothing: only one row is ever live.
//
// It hears the moments before every view: a new exercise puts the frame on
// row 1's first cell, and each new choice back on the current row, as near
// as it can to where it was.
class KeyboardFrame final : public ExerciseEvents {
 public:
  // Its presses go down and end in `presses`, as every other press does.
  KeyboardFrame(const ExerciseRules& engine, HeldPresses& presses, const Board& board)
      : engine_(engine), presses_(presses), board_(board) {}

  // Column 0: nowhere (no exercise, or no cell of the row can be chosen).
  KeyboardCursor cursor() const { return cursor_; }

  // A key going down on cell (r, c), the cell that has the keyboard, or on
  // (0, 0), no cell. `plain`: no Shift, Ctrl, Alt or Meta with it, the only
  // keys the board takes; a repeat of the held key is its press's whatever
  // comes with it.
  KeyEffect keyDown(int r, int c, BoardKey key, bool repeat, bool plain);
  // A key coming up anywhere: true when it is the pressing key, whose
  // release (not an auto-repeat's) ends its press.
  bool keyUp(BoardKey key, bool repeat);
  // The keyboard's press ends as its release would: its key will come up
  // where nobody hears it (the window lost the keyboard, a box opened).
  void endHeldKey();

  void exerciseStarted() override;
  void choiceAwaited() override { settle(); }

 private:
  void move(FrameMove how);
  void settle();

  const ExerciseRules& engine_;
  HeldPresses& presses_;
  const Board& board_;
  KeyboardCursor cursor_;
  // The key that went down as a press and has not come up: its repeats and
  // its release are that press's, wherever the keyboard has gone. Which cell
  // it holds, and whether it still does, is HeldPresses'.
  std::optional<BoardKey> pressingKey_;
};

}  // namespace quorvi
