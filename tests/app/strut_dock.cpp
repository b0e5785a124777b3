// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop panel for the tests on a private X server: a dock window along
// the top of the screen that reserves its height, as a desktop's panel does,
// so that a window manager keeps maximized windows below it.
// Usage: strut_dock HEIGHT. Prints "ready" once mapped and runs until killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

void setProperty(Display* display, Window window, const char* name, Atom type, const long* values,
                 int count) {
  XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values), count);
}

}  // namespace

int main(int argc, char* argv[]) {
  const long height = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (height <= 0) {
    std::fputs("usage: strut_dock HEIGHT\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("strut_dock: no X display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const long width = DisplayWidth(display, screen);
  const Window dock =
      XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, width, height, 0, 0, 0x303030);

  const long dockType = static_cast<long>(XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False));
  setProperty(display, dock, "_NET_WM_WINDOW_TYPE", XA_ATOM, &dockType, 1);
  // left, right, top, bottom, then the extent of each along its edge.
  const std::array<long, 12> strut{0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0};
  setProperty(display, dock, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL, strut.data(), 12);
  setProperty(display, dock, "_NET_WM_STRUT", XA_CARDINAL, strut.data(), 4);

  // Where it is put, not where a window manager would place a new window.
  XSizeHints* hints = XAllocSizeHints();
  hints->flags = USPosition | USSize;
  hints->x = 0;
  hints->y = 0;
  hints->width = static_cast<int>(width);
  hints->height = static_cast<int>(height);
  XSetWMNormalHints(display, dock, hints);
  XFree(hints);

  XSelectInput(display, dock, StructureNotifyMask);
  XMapWindow(display, dock);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) {
      std::puts("ready");
      std::fflush(stdout);
    }
  }
}
