// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard/keyboard_play.h"

#include <QKeyEvent>
#include <QWidget>

#include "board_view/board_view.h"
#include "board_view/cell_label.h"
#include "session/exercise_session.h"

namespace quorvi {
namespace {

// Turns Qt key events into calls on the session's keyboard frame, whose reply decides whether
// eventFilter swallows the event or passes it to QObject::eventFilter. A press goes through
// keyPressed, and if it moved the frame, frameCell reads the new cursor back and focuses that
// cell. A release goes to the frame from whichever object receives it, without the cell check a
// press gets.
BoardKey boardKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return BoardKey::Left;
    case Qt::Key_Right:
      return BoardKey::Right;
    case Qt::Key_Home:
      return BoardKey::Home;
    case Qt::Key_End:
      return BoardKey::End;
    case Qt::Key_Space:
      return BoardKey::Space;
    case Qt::Key_Return:
      return BoardKey::Return;
    case Qt::Key_Enter:
      return BoardKey::KeypadEnter;
    default:
      return BoardKey::Other;
  }
}

// Qt marks keypad keys with KeypadModifier, so that bit is masked out: keypad Enter alone is
// plain, Shift+Enter is not.
bool plain(const QKeyEvent& key) { return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

KeyboardPlay::KeyboardPlay(ExerciseSession& session, BoardView& view, QWidget* window)
    : QObject(window), session_(session), view_(view), window_(window) {}

void KeyboardPlay::frameCell() {
  const KeyboardCursor cursor = session_.frame().cursor();
  // Column 0 means no cell is framed; the focus then stays where it is.
  if (cursor.column != 0) view_.cell(cursor.row, cursor.column)->setFocus(Qt::OtherFocusReason);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowDeactivate:
      if (watched == window_) session_.frame().endHeldKey();  // its release would go to another window
      break;
    case QEvent::KeyPress:
      if (keyPressed(watched, *event)) return true;
      break;
    case QEvent::KeyRelease: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (session_.frame().keyUp(boardKey(key.key()), key.isAutoRepeat())) return true;
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// A key reaches a cell of this window only when the frame put the focus there.
bool KeyboardPlay::keyPressed(const QObject* watched, const QEvent& event) {
  const auto& key = static_cast<const QKeyEvent&>(event);
  const auto* cell = qobject_cast<const CellLabel*>(watched);
  const bool onCell = cell != nullptr && cell->window() == window_;
  // Row 0, column 0 tells the frame that the key went to something other than a cell of this
  // window.
  const KeyEffect effect = session_.frame().keyDown(onCell ? cell->row() : 0, onCell ? cell->column() : 0,
                                                    boardKey(key.key()), key.isAutoRepeat(), plain(key));
  if (effect == KeyEffect::FrameMoved) frameCell();
  return effect != KeyEffect::Ignored;
}

}  // namespace quorvi
