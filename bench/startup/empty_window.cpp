// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline for start-up time and memory: an empty maximized main window,
// built by the same CMake with the same flags as Quorvi, measured by the
// same probe.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "first_frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Empty"));
  // With --menu the window gets a menu bar of one item: the smallest window
  // that draws text, so it pays for loading fonts as Quorvi does.
  if (argc > 1 && qstrcmp(argv[1], "--menu") == 0)
    window.menuBar()->addAction(QStringLiteral("Informazioni"));
  quorvi::FirstFrameProbe::install(&window);
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
