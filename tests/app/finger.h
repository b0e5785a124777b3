// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace quorvi::testing {

// One finger on Qt's offscreen touch screen: down on a widget, slid to
// others, lifted where it last was; each a real touch event of its window.
class Finger {
 public:
  static QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
  }

  void down(QWidget* widget) { down(widget, widget->rect().center()); }
  void down(QWidget* widget, QPoint at) {
    QTest::touchEvent(widget->window(), touchScreen()).press(kId, at, widget);
    remember(widget, at);
  }
  void slide(QWidget* widget) { slide(widget, widget->rect().center()); }
  void slide(QWidget* widget, QPoint at) {
    QTest::touchEvent(widget->window(), touchScreen()).move(kId, at, widget);
    remember(widget, at);
  }
  void up() {
    if (!widget_) qFatal("the finger lifts from a widget that has gone");
    QTest::touchEvent(widget_->window(), touchScreen()).release(kId, at_, widget_);
    widget_.clear();
  }
  void tap(QWidget* widget) {
    down(widget);
    up();
  }

 private:
  static constexpr int kId = 0;

  void remember(QWidget* widget, QPoint at) {
    widget_ = widget;
    at_ = at;
  }

  QPointer<QWidget> widget_;
  QPoint at_;
};

}  // namespace quorvi::testing
