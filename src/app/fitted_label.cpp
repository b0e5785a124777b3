#include "fitted_label.h"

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
  QFrame::paintEvent(event);
  // Squeezed sideways about the label's centre, so a centred caption stays
  // centred and spans exactly the label's width.
  const qreal squeeze = box.width() / needed;
  const qreal centre = box.x() + box.width() / 2.0;
  QPainter painter(this);
  painter.translate(centre, 0);
  painter.scale(squeeze, 1);
  painter.translate(-centre, 0);
  const QRectF wide(centre - needed / 2, box.y(), needed, box.height());
  style()->drawItemText(&painter, wide.toAlignedRect(),
                        (alignment() & ~Qt::AlignHorizontal_Mask) | Qt::AlignHCenter, palette(), isEnabled(),
                        text(), foregroundRole());
}

}  // namespace quorvi
