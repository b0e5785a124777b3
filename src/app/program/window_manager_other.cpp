// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/window_manager.h"

namespace quorvi {

// Built without the X11 libraries, nothing can ask an X server; Wayland's
// compositor and the other platforms always do a window manager's part, and
// on a bare X server the window stays where the toolkit puts it.
bool windowManagerRuns(QWidget* /*window*/) { return true; }

}  // namespace quorvi
