// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Start-up measurement hook, compiled only into the benchmark builds of the
// window (quorvi_startup, empty_window), never into the installed program:
// quorvi_startup installs it from startup/probe_at_start.cpp, as the
// application object is made, so the program's own sources stay untouched.
//
// Once installed, the program prints one line when the maximized window has
// painted its first frame and then quits:
//   first-frame <steady-clock ns> maxrss-kib <peak resident KiB>
// The steady clock is CLOCK_MONOTONIC, the same clock a launcher reads before
// it starts the process, so the launcher gets process start -> first frame.
// The same header serves the program and the empty-window baseline, so both
// are measured by the same rule.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace quorvi {

class FirstFrameProbe final : public QObject {
 public:
  static void install(QWidget* window) {
    auto* probe = new FirstFrameProbe(window, window);
    QCoreApplication::instance()->installEventFilter(probe);
  }
  // The first maximized top-level window to paint, whichever it is.
  static void installForFirstWindow() {
    auto* probe = new FirstFrameProbe(QCoreApplication::instance(), nullptr);
    QCoreApplication::instance()->installEventFilter(probe);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!armed_ && event->type() == QEvent::Paint && isInMaximizedWindow(watched)) {
      armed_ = true;
      // Paint events of one frame are delivered together, then the frame is
      // flushed; a zero timer runs once the event loop is back, after both.
      QTimer::singleShot(0, this, &FirstFrameProbe::report);
    }
    return false;
  }

 private:
  FirstFrameProbe(QObject* parent, QWidget* window) : QObject(parent), window_(window) {}

  bool isInMaximizedWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    QWidget* window = widget->window();
    return (window_ == nullptr || window == window_) && window->isMaximized();
  }

  void report() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-frame %lld maxrss-kib %ld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
  }

  QWidget* window_;
  bool armed_ = false;
};

}  // namespace quorvi
