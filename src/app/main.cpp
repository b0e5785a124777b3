// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <iostream>
#include <span>

#include "program/command_line.h"
#include "program/desktop_integration.h"
#include "window/quorvi1.h"

int main(int argc, char* argv[]) {
  // Before Qt, which would take its own options and need a display.
  const std::span<const char* const> arguments(static_cast<const char* const*>(argv),
                                               static_cast<std::size_t>(argc));
  quorvi::ExerciseKind kind = quorvi::ExerciseKind::Classic;
  if (const auto code = quorvi::answerCommandLine(arguments, std::cout, std::cerr, kind)) return *code;
  QApplication app(argc, argv);
  // Docks and task bars find the program's icon and name by this, on
  // Wayland through the window's app id.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvi.quorvi"));
  quorvi::joinDesktop(app);
  quorvi::WindowOptions options;
  options.kind = kind;
  quorvi::Tquorvi1f window(std::move(options));
  window.showMaximized();
  // Without a window manager nobody gives it the keyboard: ask for it, as one
  // would on a new window, so keys and screen readers start on the board.
  window.activateWindow();
  return app.exec();
}
