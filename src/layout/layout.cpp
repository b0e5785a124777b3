// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/layout.h"

#include <algorithm>

namespace quorvi::layout {

int nearestRatio(long long numerator, long long denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const long long magnitude =
      ((numerator < 0 ? -numerator : numerator) * 2 + denominator) / (2 * denominator);
  return static_cast<int>(numerator < 0 ? -magnitude : magnitude);
}

Rect scaledRect(const Rect& design, int m, int d) {
  const int left = nearestRatio(1LL * design.left * m, d);
  const int top = nearestRatio(1LL * design.top * m, d);
  const int right = nearestRatio(1LL * (design.left + design.width) * m, d);
  const int bottom = nearestRatio(1LL * (design.top + design.height) * m, d);
  return {left, top, right - left, bottom - top};
}

int scaledPoints(int points, int m, int d) { return nearestRatio(1LL * points * m, d); }

// Rounded down: nearest(edge * M / d) never passes the room's edge when
// edge * M / d itself does not.
int fittedScale(int screenHeight, int roomWidth, int roomHeight, int width, int height, int d) {
  long long m = screenHeight;
  if (roomWidth > 0 && roomHeight > 0) {
    m = std::min({m, 1LL * d * roomWidth / width, 1LL * d * roomHeight / height});
  }
  return static_cast<int>(std::max(m, 1LL));
}

int uprightScale(int screenHeight, int roomWidth, int roomHeight) {
  return fittedScale(screenHeight, roomWidth, roomHeight, kUprightWindow.width, kUprightWindow.height);
}

Arrangement arrangementFor(int width, int height, int roomHeight) {
  if (height <= width) return Arrangement::kLandscape;
  // Edges are rounded, so a cell is never smaller than its unrounded size
  // rounded down: every cell is a finger's target once that size is.
  const long long m = uprightScale(height, width, roomHeight);
  const long long smallest = 1LL * kSmallestTouchCell * kDesignHeight;
  const bool fingerSized = std::min(kCellWidth, kCellHeight) * m >= smallest;
  return fingerSized ? Arrangement::kUpright : Arrangement::kTurnTheDevice;
}

}  // namespace quorvi::layout
