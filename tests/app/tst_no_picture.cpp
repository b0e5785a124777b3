// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QSet>
#include <QtTest>

#include "controls/no_picture.h"

namespace quorvi::testing {

// Examines the image that noPicture() draws, and the picture files of the browser edition against
// it. The tests of size, colours, letters and outline read one shared copy pixel by pixel, while
// the file test draws the image anew at the scale of each file.
class TestNoPicture : public QObject {
  Q_OBJECT

  const QImage picture = noPicture();

  // Pink is red mixed evenly with white, such as 255, 128, 128. White itself is left out by the
  // last condition.
  static bool isRedOrPink(QRgb colour) {
    return qRed(colour) == 255 && qGreen(colour) == qBlue(colour) && qGreen(colour) < 255;
  }

 private slots:
  void isAnIndexedPictureOfSixColours() {
    QCOMPARE(picture.size(), QSize(119, 110));
    QCOMPARE(picture.format(), QImage::Format_Indexed8);
    QSet<QRgb> used;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) used.insert(picture.pixel(x, y));
    }
    QCOMPARE(used.size(), 6);
    for (const QRgb colour : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0)})
      QVERIFY(used.contains(colour));
    int pinks = 0;
    // Each match adds 1; with white, black and pure red the three pinks make up the six colours.
    for (const QRgb colour : used) pinks += isRedOrPink(colour) && colour != qRgb(255, 0, 0);
    QCOMPARE(pinks, 3);
  }

  void lettersFillTheirBoxAndStayInIt() {
    QRect red;
    int redPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb colour = picture.pixel(x, y);
        if (!isRedOrPink(colour)) continue;
        QVERIFY2(kNoLettersBox.contains(x, y),
                 qPrintable(QStringLiteral("letter pixel at %1,%2").arg(x).arg(y)));
        if (colour == qRgb(255, 0, 0)) {
          // Grows from an empty rectangle to the smallest one around all pure red pixels; pinks at
          // the edges do not widen it.
          red |= QRect(x, y, 1, 1);
          ++redPixels;
        }
      }
    }
    QCOMPARE(red, QRect(11, 4, 41, 18));
    // Pure red must cover more than a third of the box.
    QVERIFY2(redPixels * 3 > kNoLettersBox.width() * kNoLettersBox.height(), "the letters are too thin");
  }

  void creatureIsBlackOnWhiteAndOpenAtTheBottom() {
    const int bottom = picture.height() - 1;
    int outlineCrossings = 0;
    for (int x = 1; x < picture.width(); ++x) {
      // Counts each change to black from left to right along the bottom row, so a thick line
      // counts once.
      outlineCrossings +=
          picture.pixel(x, bottom) == qRgb(0, 0, 0) && picture.pixel(x - 1, bottom) != qRgb(0, 0, 0);
    }
    QVERIFY2(outlineCrossings >= 1, "the body does not reach the bottom edge");
    QCOMPARE(picture.pixel(0, bottom), qRgb(255, 255, 255));
    QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
  }

  // The browser edition ships the picture as files; they must be this
  // drawing, pixel for pixel, at both densities (scripts/no_picture.sh
  // writes them again after a change to the drawing).
  void pageCarriesThisPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::newRow("no.png") << QStringLiteral("no.png") << 1;
    QTest::newRow("no@2x.png") << QStringLiteral("no@2x.png") << 2;
  }
  void pageCarriesThisPicture() {
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QImage shipped(QStringLiteral(QUORVI_PAGE_DIR "/") + file);
    QVERIFY2(!shipped.isNull(), qPrintable(file));
    // Both sides are brought to one format, so colours are compared and not palette indexes or
    // storage formats.
    const QImage drawn = noPicture(scale).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shipped.convertToFormat(QImage::Format_RGB32).size(), drawn.size());
    QVERIFY2(shipped.convertToFormat(QImage::Format_RGB32) == drawn,
             "the page's picture is not this drawing");
  }
};

}  // namespace quorvi::testing

// Images need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(quorvi::testing::TestNoPicture)
#include "tst_no_picture.moc"
