// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/check_mark.h"

#include <QPainter>
#include <QPixmap>

#include "controls/sized_icon.h"

namespace quorvi {
namespace {

QPixmap tick(int side) {
  QPixmap tick(side, side);
  tick.fill(Qt::transparent);
  QPainter painter(&tick);
  painter.setRenderHint(QPainter::Antialiasing);
  // The points below lie on a 16 x 16 grid. At side 32 the scale is 2, so the corner (6.5, 12.5)
  // lands on (13, 25) and the pen draws 5.2 wide.
  painter.scale(side / 16.0, side / 16.0);
  painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF{{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}});
  return tick;
}

}  // namespace

QIcon checkMarkIcon() { return sizedIcon({16, 24, 32}, tick); }

}  // namespace quorvi
