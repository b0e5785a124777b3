// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "board/colour.h"

namespace quorvi {

// The one place where a colour of the board or the window becomes a QColor.
inline QColor toQColor(TColor colour) {
  const Rgb rgb = toRgb(colour);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace quorvi
