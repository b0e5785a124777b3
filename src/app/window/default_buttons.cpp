// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/default_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace quorvi {
namespace {

bool isPlainEnter(const QKeyEvent& key) {
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  return enter && !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

bool canTakeFocus(const QPushButton& button) {
  return button.isEnabled() && button.isVisibleTo(button.window());
}

}  // namespace

DefaultButtons::DefaultButtons(const QList<QPushButton*>& buttons, QObject* parent) : QObject(parent) {
  for (QPushButton* button : buttons) buttons_.append(button);
}

QPushButton* DefaultButtons::target() const {
  // A button hidden while it had the focus may keep it; Enter must not click
  // a button the child cannot see.
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (focused && canTakeFocus(*focused)) return focused;
  for (const QPointer<QPushButton>& button : buttons_) {
    if (button && canTakeFocus(*button)) return button;
  }
  return nullptr;
}

bool DefaultButtons::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isPlainEnter(static_cast<const QKeyEvent&>(*event))) {
    return QObject::eventFilter(watched, event);
  }
  QPushButton* button = target();
  if (!button) return QObject::eventFilter(watched, event);
  button->click();
  return true;
}

}  // namespace quorvi
