// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/scaling.h"

#include <QLineEdit>
#include <QWidget>

namespace quorvi {

// Carries the start-up scale m / d down a widget tree: scaleControls visits the direct children
// and scaleControl resizes one, then recurses unless a layout manages its contents.
QSize scaledSize(const QSize& design, int m, int d) {
  return toQRect(layout::scaledRect({0, 0, design.width(), design.height()}, m, d)).size();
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
  QRect geometry = toQRect(layout::scaledRect(toRect(control->geometry()), m, d));
  if (control->testAttribute(Qt::WA_SetFont)) {
    QFont font = control->font();
    font.setPointSize(layout::scaledPoints(font.pointSize(), m, d));
    control->setFont(font);
  }
  // Read only after setFont above, so the hint reflects the scaled font; it replaces the height
  // scaledRect gave, while position and width stay.
  if (qobject_cast<QLineEdit*>(control)) geometry.setHeight(control->sizeHint().height());
  control->setGeometry(geometry);
  if (!control->layout()) scaleControls(control, m, d);
}

}  // namespace quorvi
