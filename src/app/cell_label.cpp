/*
 * Shows one cell of the board as a focusable widget. The constructor takes its name, place and
 * description from (r, c), and showCell then copies a BoardCell's state onto it. Mouse events go
 * out as signals with the same (r, c), and painting adds a frame over the label while it has the
 * focus.
 */
#include "cell_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt_colour.h"

namespace quorvi {

CellLabel::CellLabel(int r, int c, const QFont& font, QWidget* parent) : FittedLabel(parent), r_(r), c_(c) {
  setObjectName(QString::fromStdString(Board::cellName(r, c)));
  const CellGeometry g = Board::designGeometry(r, c);
  setGeometry(g.left, g.top, g.width, g.height);
  setFont(font);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  setAccessibleDescription(QStringLiteral("riga %1, colonna %2").arg(r).arg(c));
}

void CellLabel::showCell(const BoardCell& cell) {
  setText(QString::fromStdString(cell.caption));
  QPalette look = palette();
  look.setColor(QPalette::Window, toQColor(cell.colour));
  setPalette(look);
  setEnabled(cell.enabled);
  setVisible(cell.visible);
}

void CellLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit mouseDown(r_, c_);
}

void CellLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  emit mouseUp(r_, c_);
}

void CellLabel::paintEvent(QPaintEvent* event) {
  FittedLabel::paintEvent(event);
  if (!hasFocus()) return;
  constexpr int kFrameWidth = 2;
  QPainter painter(this);
  QPen pen(palette().color(QPalette::WindowText), kFrameWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on the line it draws, so an inset of half its width, here 1, keeps the whole
  // stroke inside the widget.
  const qreal inset = kFrameWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace quorvi
