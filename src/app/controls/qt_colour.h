// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

#include "board/colour.h"
#include "model/check.h"

namespace quorvi {

// The one place where a colour of the board or the window becomes a QColor.
inline QColor toQColor(TColor colour) {
  const Rgb rgb = toRgb(colour);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// The palette with the text colour that goes with one of the design's
// backgrounds (kFixedText) as its window-text colour, in every colour group.
// Set on a panel, it passes on to the labels, the group's title and the level
// items in it, which draw their text in it; buttons, edit boxes and the level
// items' circles draw on faces of their own, in ButtonText and Text on
// Button and Base, and keep the desktop's colours.
inline QPalette withFixedText(QPalette palette, TColor background) {
  for (const FixedText& pair : kFixedText) {
    if (pair.background != background) continue;
    palette.setColor(QPalette::WindowText, toQColor(pair.text));
    return palette;
  }
  checkFailed("a background without a fixed text colour", __FILE__, __LINE__);
}

}  // namespace quorvi
