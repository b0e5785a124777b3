// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include "layout/layout.h"

class QWidget;

namespace quorvi {

// The start-up scaling by M / D is the core's (layout::scaledRect,
// layout::scaledPoints, layout::fittedScale), so the window and the page
// round every edge alike; these carry its rectangles to Qt's and back.
constexpr QRect toQRect(const layout::Rect& r) { return {r.left, r.top, r.width, r.height}; }
constexpr layout::Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
// A size scaled as a rectangle standing at the origin.
QSize scaledSize(const QSize& design, int m, int d);

// Scales every control on `parent`, and the controls inside each of them,
// each relative to its own parent. Controls laid out by a layout (the items
// of a radio group) are left to it. A control with a font of its own gets
// its point size scaled; the others keep the window's font. An edit box
// takes the height that fits its scaled font. With m == d nothing changes.
void scaleControls(QWidget* parent, int m, int d);
// The same for one control and the controls inside it.
void scaleControl(QWidget* control, int m, int d);

}  // namespace quorvi
