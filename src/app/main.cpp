#include <QApplication>
#include <QScreen>

#include "first_frame_probe.h"
#include "quorvi1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Docks and task bars find the program's icon and name by this, on
  // Wayland through the window's app id.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvi.Quorvi"));
  quorvi::Tquorvi1f window;
  // Without a window manager nobody honours "maximized": the window is given
  // the screen's free area itself, and with one it is maximized as usual.
  window.setGeometry(window.screen()->availableGeometry());
  quorvi::FirstFrameProbe::installIfRequested(&window);
  window.showMaximized();
  // Nor does anybody give it the keyboard: ask for it, as a window manager
  // would on a new window, so keys and screen readers start on the board.
  window.activateWindow();
  return app.exec();
}
