// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into quorvi_startup beside the program's own main(): the probe is
// installed as the application object is made, before the window exists.
#include <QCoreApplication>

#include "first_frame_probe.h"

namespace {

void installProbe() { quorvi::FirstFrameProbe::installForFirstWindow(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
