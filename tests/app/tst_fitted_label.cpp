// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "controls/fitted_label.h"

namespace quorvi::testing {

// Draws a FittedLabel in black on white and judges the picture by which pixel columns hold ink.
// The drawn helper makes each image, inkAt classifies one column, and inkRuns and inkSpan reduce
// the image to a character count and its outer edges. The tests compare a roomy label with a tight
// one.
bool inkAt(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if (qGray(image.pixel(x, y)) < 128) return true;
  }
  return false;
}

// Columns holding ink, counted as separate runs: one run per character for
// a caption of spaced digits.
int inkRuns(const QImage& image) {
  int runs = 0;
  // A run counts at its first column, so ink in columns 0, 1 and 3 gives 2; testing x == 0 first
  // keeps column -1 from being read.
  for (int x = 0; x < image.width(); ++x) runs += inkAt(image, x) && (x == 0 || !inkAt(image, x - 1));
  return runs;
}

// The first and last column with ink.
QPair<int, int> inkSpan(const QImage& image) {
  // Without ink the result is {width, -1}, first beyond last.
  int first = image.width();
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (!inkAt(image, x)) continue;
    first = qMin(first, x);
    last = x;
  }
  return {first, last};
}

class TestFittedLabel : public QObject {
  Q_OBJECT

  static QImage drawn(const QString& caption, int width, Qt::Alignment alignment) {
    FittedLabel label;
    label.setAlignment(alignment);
    label.setText(caption);
    // Fixed colours keep the 128 grey threshold independent of the desktop's palette.
    QPalette look = label.palette();
    look.setColor(QPalette::Window, Qt::white);
    look.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(look);
    label.setAutoFillBackground(true);
    label.resize(width, 20);
    return label.grab().toImage();
  }

 private slots:
  void tooWideCaptionIsNarrowedNotCut_data() {
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("fromTheLeft");
    QTest::newRow("centred, as a cell") << Qt::Alignment(Qt::AlignCenter) << false;
    QTest::newRow("from the left, as an instruction") << (Qt::AlignLeft | Qt::AlignTop) << true;
  }
  void tooWideCaptionIsNarrowedNotCut() {
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, fromTheLeft);
    const QString caption = QStringLiteral("1 2 3 4 5 6 7 8");
    const QImage roomy = drawn(caption, 400, alignment);
    QCOMPARE(inkRuns(roomy), 8);
    const int natural = QFontMetrics(QFont()).horizontalAdvance(caption);
    const int width = natural * 2 / 3;
    const QImage tight = drawn(caption, width, alignment);
    QCOMPARE(inkRuns(tight), 8);
    const auto [first, last] = inkSpan(tight);
    if (fromTheLeft) {
      QCOMPARE(first, inkSpan(roomy).first);
    } else {
      // Compares the blank margins: at width 60, ink from 3 to 55 leaves 3 and 4.
      QVERIFY2(qAbs(first - (width - 1 - last)) <= 2, "a centred caption left its centre");
    }
  }

  void fittingCaptionIsDrawnAsItIs() {
    // Columns 180 to 219 surround the centre of 400, as a 40 pixel label surrounds its own.
    const QImage roomy = drawn(QStringLiteral("12"), 400, Qt::AlignCenter).copy(180, 0, 40, 20);
    const QImage same = drawn(QStringLiteral("12"), 40, Qt::AlignCenter);
    QCOMPARE(same, roomy);
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestFittedLabel)
#include "tst_fitted_label.moc"
