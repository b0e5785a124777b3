// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QSet>
#include <QtTest>

#include "controls/no_picture.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

bool isRedOrPink(QRgb colour) {
  return qRed(colour) == 255 && qGreen(colour) == qBlue(colour) && qGreen(colour) < 255;
}

}  // namespace

// The "NO!" picture on a screen of two device pixels per logical pixel (this
// test runs with QT_SCALE_FACTOR=2): drawn anew at that density, not blown
// up, and shown at the same logical size and place as on an ordinary screen.
class TestNoPictureHiDpi : public QObject {
  Q_OBJECT

  WindowFixture gui;
  const QImage normal = noPicture();
  const QImage sharp = noPicture(2);

 private slots:
  void cleanup() { gui.close(); }

  void sameLogicalSizeAndColours() {
    QCOMPARE(sharp.size(), QSize(238, 220));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(119, 110));
    QCOMPARE(sharp.format(), QImage::Format_Indexed8);
    QCOMPARE(sharp.colorTable(), normal.colorTable());
    QRect letters;
    for (int y = 0; y < sharp.height(); ++y) {
      for (int x = 0; x < sharp.width(); ++x) {
        if (isRedOrPink(sharp.pixel(x, y))) letters |= QRect(x, y, 1, 1);
      }
    }
    QVERIFY2(QRect(kNoLettersBox.topLeft() * 2, kNoLettersBox.size() * 2).contains(letters),
             "the letters left their box");
  }

  // Each picture pixel becomes a 2 x 2 block that mostly keeps its colour,
  // yet edges fall between the old pixels: blocks of two colours are many.
  void samePictureWithFinerEdges() {
    int kept = 0;
    int split = 0;
    for (int y = 0; y < normal.height(); ++y) {
      for (int x = 0; x < normal.width(); ++x) {
        QSet<QRgb> block;
        int same = 0;
        for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
          const QRgb colour = sharp.pixel(2 * x + d.x(), 2 * y + d.y());
          block.insert(colour);
          same += colour == normal.pixel(x, y);
        }
        kept += same >= 2;
        split += block.size() > 1;
      }
    }
    const int all = normal.width() * normal.height();
    QVERIFY2(kept * 100 >= all * 97,
             qPrintable(QStringLiteral("only %1 of %2 pixels kept").arg(kept).arg(all)));
    QVERIFY2(split >= 300,
             qPrintable(QStringLiteral("only %1 blocks finer than a pixel: blown up").arg(split)));
  }

  void wrongAnswerShowsTheSharpPictureInPlace() {
    gui.open(kSevenTimesOne);
    gui.pressEnter();
    gui.click(gui.cell(1, 2));
    gui.answer(QStringLiteral("8"));
    auto* image1 = gui.control<QLabel>("Image1");
    QVERIFY(image1->isVisible());
    QCOMPARE(image1->devicePixelRatioF(), 2.0);
    QCOMPARE(image1->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(image1->pixmap().deviceIndependentSize(), QSizeF(119, 110));

    // From the image's top-left corner, cut off at its edges: device pixel
    // for device pixel the sharp picture.
    const QImage shown = image1->grab().toImage();
    QCOMPARE(shown.size(), image1->size() * 2);
    const int width = qMin(shown.width(), sharp.width());
    const int height = qMin(shown.height(), sharp.height());
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (shown.pixel(x, y) != sharp.pixel(x, y))
          QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 differs").arg(x).arg(y)));
      }
    }
    gui.answer(QStringLiteral("7"));
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestNoPictureHiDpi)
#include "tst_no_picture_hidpi.moc"
