// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace quorvi {

// Whether anybody on the desktop acts on a window's wish to be maximized and
// hands the keyboard back when a dialog goes. On X11 that is a window manager,
// which announces itself on the root window (_NET_SUPPORTING_WM_CHECK); on
// any other platform (Wayland, offscreen) the compositor or the platform
// itself does it. Needs `window`'s native window, so call it once shown.
bool windowManagerRuns(QWidget* window);

}  // namespace quorvi
