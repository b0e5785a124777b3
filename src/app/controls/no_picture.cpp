// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/no_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cmath>

namespace quorvi {
namespace {

constexpr QSize kPictureSize{119, 110};

// Colour-table indices. The letters' edges are drawn by coverage: the more of
// a pixel the letter covers, the darker its pink.
enum PictureColour : uchar { kWhite, kBlack, kPink1, kPink2, kPink3, kRed };
const QList<QRgb> kColourTable{qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(255, 214, 214),
                               qRgb(255, 168, 168), qRgb(255, 118, 118), qRgb(255, 0, 0)};

// The letters are filled at four times the size and averaged down, which
// gives each pixel one of 17 coverage steps.
constexpr int kSupersample = 4;

QPainterPath letterOutlines() {
  QPainterPath n;
  n.setFillRule(Qt::WindingFill);  // the strokes overlap the diagonal
  n.addRect(11, 4, 4, 18);
  n.addRect(22, 4, 4, 18);
  n.addPolygon(QPolygonF{{{11, 4}, {15.5, 4}, {26, 22}, {21.5, 22}}});
  n.closeSubpath();

  QPainterPath o;
  o.addEllipse(QRectF(28, 4, 17, 18));
  o.addEllipse(QRectF(32.5, 8, 8, 10));  // the hole: odd-even fill leaves it white

  QPainterPath bang;
  bang.setFillRule(Qt::WindingFill);
  bang.addPolygon(QPolygonF{{{47, 4}, {52, 4}, {50.8, 16}, {48.2, 16}}});
  bang.closeSubpath();
  bang.addEllipse(QRectF(47, 18, 5, 4));

  QPainterPath all = n.united(bang);
  o.setFillRule(Qt::OddEvenFill);
  return all.united(o);
}

// The picture's size in device pixels at a device pixel ratio.
QSize deviceSize(qreal scale) {
  return {qRound(kPictureSize.width() * scale), qRound(kPictureSize.height() * scale)};
}

// Coverage of each device pixel by the letters, 0 .. kSupersample^2.
QImage letterCoverage(qreal scale) {
  const QSize size = deviceSize(scale);
  QImage big(size * kSupersample, QImage::Format_Grayscale8);
  big.fill(0);
  QPainter painter(&big);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setTransform(QTransform::fromScale(kSupersample * scale, kSupersample * scale));
  painter.fillPath(letterOutlines(), Qt::white);
  painter.end();

  QImage coverage(size, QImage::Format_Grayscale8);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      int covered = 0;
      for (int dy = 0; dy < kSupersample; ++dy) {
        const uchar* line = big.constScanLine(y * kSupersample + dy);
        for (int dx = 0; dx < kSupersample; ++dx) covered += line[x * kSupersample + dx] != 0;
      }
      coverage.setPixel(x, y, qRgb(covered, covered, covered));
    }
  }
  return coverage;
}

PictureColour letterColour(int covered) {
  constexpr int full = kSupersample * kSupersample;
  if (covered * 8 < full) return kWhite;
  if (covered * 8 < 3 * full) return kPink1;
  if (covered * 8 < 5 * full) return kPink2;
  if (covered * 8 < 7 * full) return kPink3;
  return kRed;
}

QPainterPath wavyMouth() {
  QPainterPath mouth;
  mouth.moveTo(74, 75);
  for (int x = 75; x <= 93; ++x) mouth.lineTo(x, 75 - 2.0 * std::sin((x - 74) * M_PI / 4.5));
  return mouth;
}

// One forearm, a rounded bar across the body, with its hand at the far end.
void drawArm(QPainter& painter, QPointF from, QPointF to) {
  QTransform t;
  t.translate(from.x(), from.y());
  t.rotateRadians(std::atan2(to.y() - from.y(), to.x() - from.x()));
  const qreal length = std::hypot(to.x() - from.x(), to.y() - from.y());
  painter.save();
  painter.setTransform(t, true);
  painter.drawRoundedRect(QRectF(0, -6, length, 12), 6, 6);
  painter.drawEllipse(QRectF(length - 9, -7, 13, 14));
  painter.restore();
}

// The creature in black outline on white, without antialiasing: every pixel
// is either black or white.
QImage creature(qreal scale) {
  QImage image(deviceSize(scale), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setTransform(QTransform::fromScale(scale, scale));
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);

  painter.drawEllipse(QRectF(42, 27, 92, 156));  // body, running off the bottom and right edges

  painter.drawEllipse(QRectF(63, 42, 18, 22));  // eyes
  painter.drawEllipse(QRectF(86, 42, 18, 22));
  painter.setBrush(Qt::black);
  painter.drawEllipse(QRectF(71, 52, 7, 8));  // pupils, looking at the child
  painter.drawEllipse(QRectF(89, 52, 7, 8));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(66, 38), QPointF(81, 44));  // brows drawn together: cross
  painter.drawLine(QPointF(102, 38), QPointF(87, 44));
  painter.drawPath(wavyMouth());

  painter.setBrush(Qt::white);
  drawArm(painter, {54, 84}, {104, 96});
  drawArm(painter, {114, 84}, {62, 97});
  painter.end();
  return image;
}

}  // namespace

QImage noPicture(qreal scale) {
  const QImage drawing = creature(scale);
  const QImage coverage = letterCoverage(scale);
  const QSize size = deviceSize(scale);
  QImage picture(size, QImage::Format_Indexed8);
  picture.setColorTable(kColourTable);
  for (int y = 0; y < size.height(); ++y) {
    uchar* line = picture.scanLine(y);
    for (int x = 0; x < size.width(); ++x) {
      const PictureColour letter = letterColour(qGray(coverage.pixel(x, y)));
      const bool ink = qGray(drawing.pixel(x, y)) < 128;
      line[x] = letter != kWhite ? letter : ink ? kBlack : kWhite;
    }
  }
  picture.setDevicePixelRatio(scale);
  return picture;
}

}  // namespace quorvi
