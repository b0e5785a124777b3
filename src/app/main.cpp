#include <QApplication>
#include <QScreen>

#include "quorvi1.h"
#ifdef QUORVI_STARTUP_PROBE
#include "first_frame_probe.h"
#endif

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quorvi::Tquorvi1f window;
  // Without a window manager nobody honours "maximized": the window is given
  // the screen's free area itself, and with one it is maximized as usual.
  window.setGeometry(window.screen()->availableGeometry());
#ifdef QUORVI_STARTUP_PROBE
  // Only the start-up benchmark's build: print the time of the first frame, then quit.
  quorvi::FirstFrameProbe::install(&window);
#endif
  window.showMaximized();
  // Nor does anybody give it the keyboard: ask for it, as a window manager
  // would on a new window, so keys and screen readers start on the board.
  window.activateWindow();
  return app.exec();
}
