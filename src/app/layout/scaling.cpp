// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/scaling.h"

#include <QLineEdit>
#include <QWidget>

#include "layout/layout.h"

namespace quorvi {

int nearestRatio(long long numerator, long long denominator) {
  return layout::nearestRatio(numerator, denominator);
}

QRect scaledRect(const QRect& design, int m, int d) {
  const layout::Rect r = layout::scaledRect({design.x(), design.y(), design.width(), design.height()}, m, d);
  return {r.left, r.top, r.width, r.height};
}

QSize scaledSize(const QSize& design, int m, int d) {
  return scaledRect(QRect(QPoint(0, 0), design), m, d).size();
}

int scaledPoints(int points, int m, int d) { return layout::scaledPoints(points, m, d); }

int fittedScale(int screenHeight, const QSize& clientArea, const QSize& design, int d) {
  if (clientArea.isEmpty())
    return layout::fittedScale(screenHeight, 0, 0, design.width(), design.height(), d);
  return layout::fittedScale(screenHeight, clientArea.width(), clientArea.height(), design.width(),
                             design.height(), d);
}

void scaleControls(QWidget* parent, int m, int d) {
  if (m == d) return;
  const auto controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    if (!control->isWindow()) scaleControl(control, m, d);
  }
}

void scaleControl(QWidget* control, int m, int d) {
  if (m == d) return;
  QRect geometry = scaledRect(control->geometry(), m, d);
  if (control->testAttribute(Qt::WA_SetFont)) {
    QFont font = control->font();
    font.setPointSize(scaledPoints(font.pointSize(), m, d));
    control->setFont(font);
  }
  if (qobject_cast<QLineEdit*>(control)) geometry.setHeight(control->sizeHint().height());
  control->setGeometry(geometry);
  if (!control->layout()) scaleControls(control, m, d);
}

}  // namespace quorvi
