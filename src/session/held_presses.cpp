// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/held_presses.h"

#include <cstddef>

#include "session/keyboard_cursor.h"
#include "steps/exercise_rules.h"

namespace quorvi {
namespace {

// A press is recorded under its presser and then sent to the engine as a mouse-down; a release
// clears the record and then sends the mouse-up, so the engine gets an up only for a press
// recorded here.
std::size_t slot(Presser by) { return static_cast<std::size_t>(by); }

std::size_t place(int r, int c) { return static_cast<std::size_t>(Board::index(r, c)); }

}  // namespace

bool HeldPresses::press(int r, int c, Presser by) {
  if (!isChoosable(board_, r, c)) return false;
  held_[slot(by)].set(place(r, c));
  engine_.La01MouseDown(r, c);
  return true;
}

void HeldPresses::release(int r, int c) {
  if (!Board::contains(r, c)) return;
  const std::size_t i = place(r, c);
  if (!held_[slot(Presser::Pointer)].test(i) && !held_[slot(Presser::Keyboard)].test(i)) return;
  // Cleared for both pressers: if mouse and key hold the same cell, the first release ends both
  // presses with one mouse-up, and the second finds nothing held.
  for (auto& held : held_) held.reset(i);
  engine_.La01MouseUp(r, c);
}

void HeldPresses::end(Presser by) {
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      if (held_[slot(by)].test(place(r, c))) release(r, c);
    }
  }
}

}  // namespace quorvi
