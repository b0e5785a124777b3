// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_view/cell_label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "controls/qt_colour.h"
#include "controls/qt_text.h"
#include "model/texts.h"

namespace quorvi {
namespace {

// The look of a cell in one of the board's few colours, made once and shared
// by every cell in that colour. It sets every role, so a cell's palette takes
// it over as it stands instead of copying it to mix in its parent's.
QPalette cellPalette(TColor colour, const QWidget* cell) {
  struct Look {
    TColor colour;
    QPalette palette;
  };
  static std::vector<Look> looks;
  for (const Look& look : looks) {
    if (look.colour == colour) return look.palette;
  }
  QPalette palette = withFixedText(QApplication::palette(cell), colour);
  palette.setColor(QPalette::Window, toQColor(colour));
  // A label that takes the keyboard focus lays its caption out as a text
  // document, which draws in Text rather than WindowText.
  palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, toQColor(clGreyedText));
  palette.setColor(QPalette::Disabled, QPalette::Text, toQColor(clGreyedText));
  palette.setResolveMask(~QPalette::ResolveMask{0});
  looks.push_back({colour, palette});
  return palette;
}

}  // namespace

CellLabel::CellLabel(int r, int c, const QFont& font, QWidget* parent) : FittedLabel(parent), r_(r), c_(c) {
  setObjectName(QString::fromStdString(Board::cellName(r, c)));
  const CellGeometry g = Board::designGeometry(r, c);
  setGeometry(g.left, g.top, g.width, g.height);
  setFont(font);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  setAccessibleDescription(qtText(texts::cellPlace(r, c)));
}

void CellLabel::showCell(const BoardCell& cell) {
  shown_ = cell;
  setText(QString::fromStdString(cell.caption));
  setPalette(cellPalette(cell.colour, this));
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
  const qreal inset = kFrameWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace quorvi
