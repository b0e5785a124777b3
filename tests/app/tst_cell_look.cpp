// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontInfo>
#include <QtTest>
#include <cmath>

#include "window_fixture.h"

namespace quorvi::testing {
namespace {

// Relative luminance and contrast ratio as the usual accessibility guidelines
// define them for sRGB.
double luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest pixel of a cell as drawn: the core of its caption's strokes,
// where the text colour shows unblended with the background.
QColor ink(QWidget* cell) {
  const QImage image = cell->grab().toImage();
  QColor darkest = Qt::white;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (luminance(colour) < luminance(darkest)) darkest = colour;
    }
  }
  return darkest;
}

QString describe(const QColor& colour) {
  return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The widest caption a cell gets at any level: every running value stays
// below 1000, and the face's digits are all as wide as each other.
const QString kWidestCaption = QStringLiteral("888");

}  // namespace

// How the board reads: the face of the cells and the greyed text of the
// worked ones, at several screen heights.
class TestCellLook : public QObject {
  Q_OBJECT

  WindowFixture gui;

  static void screens() {
    QTest::addColumn<int>("screenHeight");
    QTest::newRow("design, 500") << 500;
    QTest::newRow("768") << 768;
    QTest::newRow("1080") << 1080;
  }

 private slots:
  void cleanup() { gui.close(); }

  void cellsAndQuestionUseLiberationSans() {
    gui.open();
    for (const char* name : {"La01", "Lk05", "Label1", "Edit1"}) {
      QCOMPARE(QFontInfo(gui.control(name)->font()).family(), QStringLiteral("Liberation Sans"));
    }
  }

  void widestCaptionKeepsMostOfItsWidth_data() { screens(); }
  void widestCaptionKeepsMostOfItsWidth() {
    QFETCH(int, screenHeight);
    gui.open({}, screenHeight);
    CellLabel* cell = gui.cell(1, 1);
    const double kept =
        cell->contentsRect().width() / QFontMetricsF(cell->font()).horizontalAdvance(kWidestCaption);
    qInfo("%s kept at %.0f %% of its width", qPrintable(kWidestCaption), 100 * std::min(kept, 1.0));
    QVERIFY2(kept >= 0.8, qPrintable(QStringLiteral("squeezed to %1 %").arg(100 * kept, 0, 'f', 0)));
  }

  // Worked with the keyboard, as a child without a mouse would: the frame has
  // been on the worked cells, and a cell that takes the focus lays its
  // caption out differently from one that never does.
  void greyedTextReadsOnCreamYetLooksGreyed_data() { screens(); }
  void greyedTextReadsOnCreamYetLooksGreyed() {
    QFETCH(int, screenHeight);
    gui.open(kSevenTimesOne, screenHeight);
    gui.pressEnter();  // level "2"
    gui.pressKey(Qt::Key_Right);
    gui.pressEnter();
    QCOMPARE(gui.label1(), QStringLiteral("7 x 1 ="));
    gui.answer(QStringLiteral("7"));
    QCOMPARE(gui.rowText(2).left(6), QStringLiteral("7 + 10"));

    const QColor cream = toQColor(clCream);
    const QColor live = ink(gui.cell(2, 1));
    for (int c = 1; c <= 3; ++c) {
      CellLabel* worked = gui.cell(1, c);
      QVERIFY(!worked->isEnabled());
      QCOMPARE(worked->grab().toImage().pixelColor(1, 1), cream);
      const QColor grey = ink(worked);
      const double readable = contrast(grey, cream);
      qInfo("cell (1,%d): greyed text %s, %.2f : 1 on cream; live text %s", c, qPrintable(describe(grey)),
            readable, qPrintable(describe(live)));
      QVERIFY2(readable >= 4.5, qPrintable(QStringLiteral("greyed text %1 is %2 : 1 on cream")
                                               .arg(describe(grey))
                                               .arg(readable, 0, 'f', 2)));
      QVERIFY2(
          contrast(grey, live) >= 3,
          qPrintable(
              QStringLiteral("greyed text %1 looks like live text %2").arg(describe(grey), describe(live))));
    }
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestCellLook)
#include "tst_cell_look.moc"
