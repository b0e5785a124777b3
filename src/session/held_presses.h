// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "board/board.h"

namespace quorvi {

class ExerciseRules;

// Who holds a press: the mouse, a pen or a finger, or a key of the keyboard.
// Each ends its own when its release is lost.
enum class Presser : std::uint8_t { Pointer, Keyboard };

// Every press on the board, whoever makes it, goes down and ends here: the
// one guard of which cell a press can reach, and the one record of which
// presses are still held. A face keeps only which of its pointers or keys is
// pressing.
//
// A release ends the press of its own cell and no other, whoever made it:
// one with no press of (r, c) held changes nothing and tells nothing.
// Presses of different cells (a mouse and a key) are held and ended apart.
class HeldPresses {
 public:
  HeldPresses(ExerciseRules& engine, const Board& board) : engine_(engine), board_(board) {}

  // Only a shown cell that can be chosen takes a press, as only such a cell
  // takes a mouse. True when the press went down; it then lasts until its
  // release.
  bool press(int r, int c, Presser by);
  // The end of the press of (r, c), however it ends; a cell outside the
  // board, or one with no press held, changes nothing.
  void release(int r, int c);
  // The presses `by` still holds end as their releases would: those
  // releases will come where nobody hears them.
  void end(Presser by);

 private:
  ExerciseRules& engine_;
  const Board& board_;
  // By Presser, then by Board::index: the presses not yet released.
  std::array<std::bitset<Board::kCellCount>, 2> held_;
};

}  // namespace quorvi
