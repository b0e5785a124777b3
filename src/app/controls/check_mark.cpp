// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/check_mark.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>

namespace quorvi {
namespace {

constexpr std::array kSides{16, 24, 32};

QPixmap tick(int side) {
  QPixmap tick(side, side);
  tick.fill(Qt::transparent);
  QPainter painter(&tick);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side / 16.0, side / 16.0);
  painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF{{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}});
  return tick;
}

// Each size is drawn when a button first asks for it: a button shows one.
// Another size is the smallest drawn one that covers it, scaled down, or
// the largest.
class CheckMarkEngine final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = sideFor(size);
    QPixmap& drawn = drawn_[side];
    if (drawn.isNull()) drawn = tick(side);
    if (drawn.size().boundedTo(size) == drawn.size()) return drawn;
    return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = sideFor(size);
    return QSize(side, side).boundedTo(size);
  }
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (int side : kSides) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new CheckMarkEngine(*this); }
  QString key() const override { return QStringLiteral("quorvi-check-mark"); }

 private:
  static int sideFor(const QSize& size) {
    const int wanted = std::max(size.width(), size.height());
    const auto* found =
        std::find_if(kSides.begin(), kSides.end(), [wanted](int side) { return side >= wanted; });
    return found != kSides.end() ? *found : kSides.back();
  }

  QMap<int, QPixmap> drawn_;
};

}  // namespace

QIcon checkMarkIcon() { return QIcon(new CheckMarkEngine); }

}  // namespace quorvi
