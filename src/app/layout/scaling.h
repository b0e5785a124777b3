// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace quorvi {

// The start-up scaling of the layout by M / D (screen height over the design
// height). Edges are scaled, not sizes, so neighbouring controls stay
// neighbours: Left, Top, right and bottom edge each become the whole number
// nearest to edge * M / D, halves going away from zero.

int nearestRatio(long long numerator, long long denominator);
QRect scaledRect(const QRect& design, int m, int d);
QSize scaledSize(const QSize& design, int m, int d);
int scaledPoints(int points, int m, int d);

// M for a layout drawn `design` large at height d: the screen's height, unless
// the client area the window really gets is too small for the layout scaled
// by it; then the largest M at which the scaled layout still fits that area,
// so the maximized window needs no scroll bar. An empty client area sets no
// limit. Never below 1.
int fittedScale(int screenHeight, const QSize& clientArea, const QSize& design, int d);

// Scales every control on `parent`, and the controls inside each of them,
// each relative to its own parent. Controls laid out by a layout (the items
// of a radio group) are left to it. A control with a font of its own gets
// its point size scaled; the others keep the window's font. An edit box
// takes the height that fits its scaled font. With m == d nothing changes.
void scaleControls(QWidget* parent, int m, int d);
// The same for one control and the controls inside it.
void scaleControl(QWidget* control, int m, int d);

}  // namespace quorvi
