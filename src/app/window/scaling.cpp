// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/scaling.h"

#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace quorvi {

// Scales a layout drawn for height d to a scale m. fittedScale picks an m that fits the client
// area, and scaleControls applies it down the widget tree through scaledRect and scaledPoints. It
// reads each control's current geometry and font, so a second run would scale the already scaled
// values again.
int nearestRatio(long long numerator, long long denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // Adding half the divisor rounds halves away from zero: -3 / 2 gives (6 + 2) / 4 = 2, then -2.
  const long long magnitude =
      ((numerator < 0 ? -numerator : numerator) * 2 + denominator) / (2 * denominator);
  return static_cast<int>(numerator < 0 ? -magnitude : magnitude);
}

QRect scaledRect(const QRect& design, int m, int d) {
  // With m 3 and d 2, x 1 and width 1 give edges 2 and 3, so width 1; scaling the width alone
  // would give 2 and overlap a neighbour.
  const int left = nearestRatio(1LL * design.x() * m, d);
  const int top = nearestRatio(1LL * design.y() * m, d);
  const int right = nearestRatio(1LL * (design.x() + design.width()) * m, d);
  const int bottom = nearestRatio(1LL * (design.y() + design.height()) * m, d);
  return QRect(left, top, right - left, bottom - top);
}

QSize scaledSize(const QSize& design, int m, int d) {
  return scaledRect(QRect(QPoint(0, 0), design), m, d).size();
}

int scaledPoints(int points, int m, int d) { return nearestRatio(1LL * points * m, d); }

// Rounded down: nearest(edge * M / d) never passes the client's edge when
// edge * M / d itself does not.
int fittedScale(int screenHeight, const QSize& clientArea, const QSize& design, int d) {
  long long m = screenHeight;
  if (!clientArea.isEmpty()) {
    m = std::min(
        {m, 1LL * d * clientArea.width() / design.width(), 1LL * d * clientArea.height() / design.height()});
  }
  return static_cast<int>(std::max(m, 1LL));
}

void scaleControls(QWidget* parent, int m, int d) {
  if (m == d) return;
  const auto controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    if (control->isWindow()) continue;
    QRect geometry = scaledRect(control->geometry(), m, d);
    // Other controls inherit their font, so setting one here would cut them off from the parent's.
    if (control->testAttribute(Qt::WA_SetFont)) {
      QFont font = control->font();
      font.setPointSize(scaledPoints(font.pointSize(), m, d));
      control->setFont(font);
    }
    // Must follow setFont, as the height hint depends on the font.
    if (qobject_cast<QLineEdit*>(control)) geometry.setHeight(control->sizeHint().height());
    control->setGeometry(geometry);
    // A layout places its own children, so those are left to it.
    if (!control->layout()) scaleControls(control, m, d);
  }
}

}  // namespace quorvi
