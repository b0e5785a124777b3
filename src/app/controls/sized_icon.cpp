// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/sized_icon.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace quorvi {
namespace {

class SizedIconEngine final : public QIconEngine {
 public:
  SizedIconEngine(QList<int> sides, std::function<QPixmap(int)> make)
      : sides_(std::move(sides)), make_(std::move(make)) {
    // sideFor() needs ascending order, both for its binary search and to find the largest side at
    // the back.
    std::sort(sides_.begin(), sides_.end());
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = sideFor(size);
    // A side asked for the first time gets a null entry here, which the next line fills through
    // the reference. Mode and state play no part, so all of them share one picture.
    QPixmap& made = made_[side];
    if (made.isNull()) made = make_(side);
    // True when the picture already fits within the size in both directions. With sides 16, 24 and
    // 32, a request for 48 returns the 32 picture as it is, while one for 20 scales the 24 down.
    if (made.size().boundedTo(size) == made.size()) return made;
    return made.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
    for (int side : sides_) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new SizedIconEngine(*this); }
  QString key() const override { return QStringLiteral("quorvi-sized-icon"); }

 private:
  // The longer edge decides, so 20 x 10 looks for 20 and takes the first side not below it.
  int sideFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    const auto found = std::lower_bound(sides_.begin(), sides_.end(), wanted);
    return found != sides_.end() ? *found : sides_.back();
  }

  QList<int> sides_;
  std::function<QPixmap(int)> make_;
  QMap<int, QPixmap> made_;
};

}  // namespace

QIcon sizedIcon(QList<int> sides, std::function<QPixmap(int side)> make) {
  return QIcon(new SizedIconEngine(std::move(sides), std::move(make)));
}

}  // namespace quorvi
