// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/keyboard_frame.h"

#include "steps/exercise_rules.h"

namespace quorvi {
namespace {

std::optional<FrameMove> frameMove(BoardKey key) {
  switch (key) {
    case BoardKey::Left:
      return FrameMove::Left;
    case BoardKey::Right:
      return FrameMove::Right;
    case BoardKey::Home:
      return FrameMove::Home;
    case BoardKey::End:
      return FrameMove::End;
    default:
      return std::nullopt;
  }
}

bool isPressKey(BoardKey key) {
  return key == BoardKey::Space || key == BoardKey::Return || key == BoardKey::KeypadEnter;
}

}  // namespace

// Keys count on a cell only between questions: while one is open the
// keyboard belongs to the answer box, and after the end to "continua".
KeyEffect KeyboardFrame::keyDown(int r, int c, BoardKey key, bool repeat, bool plain) {
  if (key == pressingKey_) return KeyEffect::HeldKeyRepeat;
  if (!plain || engine_.phase() != Phase::Working || !isChoosable(board_, r, c)) return KeyEffect::Ignored;
  cursor_ = {r, c};
  if (const std::optional<FrameMove> how = frameMove(key)) {
    move(*how);
    return KeyEffect::FrameMoved;
  }
  if (!isPressKey(key)) return KeyEffect::Ignored;
  // A repeat without a held press: the press went down before the keyboard
  // came here, and its key belongs to no cell of this board.
  if (!repeat && presses_.press(r, c, Presser::Keyboard)) pressingKey_ = key;
  return KeyEffect::Taken;
}

bool KeyboardFrame::keyUp(BoardKey key, bool repeat) {
  if (key != pressingKey_) return false;
  if (!repeat) endHeldKey();
  return true;
}

void KeyboardFrame::endHeldKey() {
  pressingKey_.reset();
  presses_.end(Presser::Keyboard);
}

void KeyboardFrame::move(FrameMove how) {
  if (cursor_.column != 0) cursor_.column = moveFrame(board_, cursor_, how);
}

void KeyboardFrame::exerciseStarted() {
  cursor_ = {};
  settle();
}

void KeyboardFrame::settle() { cursor_ = settleCursor(board_, engine_.state().currentRow, cursor_); }

}  // namespace quorvi
