// The baseline for start-up time and memory: an empty maximized main window,
// built by the same CMake with the same flags as Quorvi, measured by the
// same probe.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "first_frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Empty"));
  quorvi::FirstFrameProbe::installIfRequested(&window);
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  window.showMaximized();
  return app.exec();
}
