// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touch/touch_play.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWindow>

#include "touch/number_pad.h"

namespace quorvi {

// A scroll area pans under two fingers (Qt's pan gesture); the scroll bars
// and the wheel still scroll it.
TouchPlay::TouchPlay(Hooks hooks, QAbstractScrollArea& scroller, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)) {
  scroller.viewport()->ungrabGesture(Qt::PanGesture);
}

void TouchPlay::watch(QWindow* window) {
  if (window == window_) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  window_->installEventFilter(this);
}

// Only touch screens send these: a touch pad moves the pointer instead.
bool TouchPlay::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
      fingerDown_ = true;
      break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      fingerDown_ = false;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void TouchPlay::questionAsked(const Question& /*question*/) {
  if (!fingerDown_) return;
  if (!pad_) pad_ = hooks_.makePad();
  pad_->show();
  pad_->raise();
  hooks_.keepInView(pad_);
}

void TouchPlay::exerciseStarted() {
  if (pad_) pad_->hide();
}

void TouchPlay::rightAnswer() {
  if (pad_) pad_->hide();
}

}  // namespace quorvi
