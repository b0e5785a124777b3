// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard/keyboard_play.h"

#include <QKeyEvent>
#include <QWidget>

#include "board_view/board_view.h"
#include "board_view/cell_label.h"

namespace quorvi {
namespace {

bool isPressKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

std::optional<FrameMove> frameMove(int key) {
  switch (key) {
    case Qt::Key_Left:
      return FrameMove::Left;
    case Qt::Key_Right:
      return FrameMove::Right;
    case Qt::Key_Home:
      return FrameMove::Home;
    case Qt::Key_End:
      return FrameMove::End;
    default:
      return std::nullopt;
  }
}

// Qt marks keys of the numeric pad with KeypadModifier, so it is masked out: the pad's Enter
// counts as plain, Ctrl+Enter does not.
bool plain(const QKeyEvent& key) { return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

KeyboardPlay::KeyboardPlay(StepEngine& engine, const Board& board, BoardView& view, QWidget* window)
    : QObject(window), engine_(engine), board_(board), view_(view), window_(window) {}

// Clears the cursor first, so no column of the last exercise carries over; choiceAwaited() keeps
// it for settleCursor() to start from.
void KeyboardPlay::exerciseStarted() {
  cursor_ = {};
  frameCurrentRow();
}

void KeyboardPlay::choiceAwaited() { frameCurrentRow(); }

void KeyboardPlay::frameCurrentRow() {
  cursor_ = settleCursor(board_, engine_.state().currentRow, cursor_);
  // Column 0 stands for no cell to frame, and the focus then stays where it is.
  if (cursor_.column != 0) frame(cursor_.column);
}

void KeyboardPlay::frame(int column) {
  cursor_.column = column;
  view_.cell(cursor_.row, column)->setFocus(Qt::OtherFocusReason);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::WindowDeactivate && watched == window_ && held_) {
    releaseHeldKey();  // its release would go to another window
  } else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Tested before the watched object is looked at, since the focus may have left the pressed
    // cell by now. Other keys go on to the checks below.
    if (held_ && key.key() == held_->key) {
      // Wherever it lands, the held key's repeats and release belong to the
      // cell it pressed: a repeat must not type into the answer box.
      if (type == QEvent::KeyRelease && !key.isAutoRepeat()) releaseHeldKey();
      return true;
    }
    auto* cell = qobject_cast<CellLabel*>(watched);
    if (type == QEvent::KeyPress && cell && cell->window() == window_ && boardOpen()) {
      return cellKey(*cell, key);
    }
  }
  return QObject::eventFilter(watched, event);
}

bool KeyboardPlay::cellKey(const CellLabel& cell, const QKeyEvent& key) {
  if (!plain(key)) return false;
  // The cell that got the key sets the cursor, so moves start from the real focus even if frame()
  // did not put it there.
  cursor_ = {cell.row(), cell.column()};
  const int r = cursor_.row;
  if (const std::optional<FrameMove> move = frameMove(key.key())) {
    frame(moveFrame(board_, cursor_, *move));
    return true;
  }
  if (!isPressKey(key.key())) return false;
  // A repeat is consumed without a second press, so one held key gives the engine one mouse down.
  if (!key.isAutoRepeat()) {
    held_ = HeldKey{key.key(), r, cursor_.column};
    engine_.La01MouseDown(r, cursor_.column);
  }
  return true;
}

// Call only while a key is held. The engine gets the cell stored at the press, wherever the frame
// is now. held_ is emptied before the call, so if the engine's answer deactivates the window,
// eventFilter() finds nothing to release a second time.
void KeyboardPlay::releaseHeldKey() {
  const HeldKey held = *held_;
  held_.reset();
  engine_.La01MouseUp(held.r, held.c);
}

}  // namespace quorvi
