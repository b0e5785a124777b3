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
  // Squeezed sideways about the side the caption is aligned to (or its
  // centre), so it keeps its place and spans exactly the label's width.
  const Qt::Alignment side = alignment() & Qt::AlignHorizontal_Mask;
  const qreal share = side & Qt::AlignLeft ? 0.0 : side & Qt::AlignRight ? 1.0 : 0.5;
  const qreal anchor = box.x() + share * box.width();
  QPainter painter(this);
  painter.translate(anchor, 0);
  painter.scale(box.width() / needed, 1);
  painter.translate(-anchor, 0);
  const QRectF wide(anchor - share * needed, box.y(), needed, box.height());
  style()->drawItemText(&painter, wide.toAlignedRect(), alignment(), palette(), isEnabled(), text(),
                        foregroundRole());
}

}  // namespace quorvi
