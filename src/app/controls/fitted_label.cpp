// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/fitted_label.h"

#include <QPainter>
#include <QStyle>

namespace quorvi {

FittedLabel::FittedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(false);
  setTextFormat(Qt::PlainText);
}

void FittedLabel::paintEvent(QPaintEvent* event) {
  const QRect box = contentsRect();
  const qreal needed = fontMetrics().horizontalAdvance(text());
  if (needed <= box.width() || box.width() <= 0) {
    QLabel::paintEvent(event);
    return;
  }
  // The frame and background only: the text is drawn below, squeezed.
  QFrame::paintEvent(event);  // NOLINT(bugprone-parent-virtual-call): QLabel's would draw the text cut off
  // Laid out at its natural width, then squeezed sideways to exactly the
  // label's width: wherever it is aligned, it now fills the label.
  const qreal centre = box.x() + box.width() / 2.0;
  QPainter painter(this);
  painter.translate(centre, 0);
  painter.scale(box.width() / needed, 1);
  painter.translate(-centre, 0);
  const QRectF natural(centre - needed / 2, box.y(), needed, box.height());
  style()->drawItemText(&painter, natural.toAlignedRect(), static_cast<int>(alignment().toInt()), palette(),
                        isEnabled(), text(), foregroundRole());
}

}  // namespace quorvi
