// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on screens of every shape: the scale it takes from the room it
// gets, no scroll bar when maximized, its restored geometry, what scrolls into
// view when restored, the information message line by line, and the keyboard
// after a message box, and the number pad of a touch screen clear of the
// board and the panels.
//
// Some cases measure the screen the test runs on: CTest runs them once per
// screen size, each on an offscreen screen of that size.

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cmath>

#include "contrast.h"
#include "finger.h"
#include "layout/scaling.h"
#include "touch/number_pad.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

constexpr QSize kDesignClient{680, 442};
constexpr int kDesignHeight = 500;

bool fits(const QSize& layout, const QSize& room) {
  return layout.width() <= room.width() && layout.height() <= room.height();
}

// Whether `widget` lies wholly inside what the scroll area shows.
bool inView(const QScrollArea& scroller, const QWidget& widget) {
  const QRect shown(widget.mapTo(scroller.viewport(), QPoint(0, 0)), widget.size());
  return scroller.viewport()->rect().contains(shown);
}

// Whether the layout scaled by m + 1 would no longer fit `room`, its edges
// taken unrounded.
bool largest(int m, const QSize& room) {
  return 1LL * kDesignClient.width() * (m + 1) > 1LL * kDesignHeight * room.width() ||
         1LL * kDesignClient.height() * (m + 1) > 1LL * kDesignHeight * room.height();
}

bool needsScrolling(const QScrollArea& scroller) {
  return scroller.horizontalScrollBar()->maximum() > 0 || scroller.verticalScrollBar()->maximum() > 0 ||
         scroller.horizontalScrollBar()->isVisible() || scroller.verticalScrollBar()->isVisible();
}

}  // namespace

class TestScreens : public QObject {
  Q_OBJECT

  WindowFixture fixture_;

  // takeBoxes: the window's boxes are recorded instead of shown; otherwise
  // they are real, modal boxes.
  Tquorvi1f& make(WindowOptions options, std::vector<std::int32_t> script = {}, bool takeBoxes = true) {
    return fixture_.make(std::move(options), std::move(script), takeBoxes);
  }

  // As the program starts: measured, not told, and maximized.
  Tquorvi1f& startMaximized(std::vector<std::int32_t> script = {}, bool takeBoxes = true) {
    Tquorvi1f& w = make({}, std::move(script), takeBoxes);
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    w.showMaximized();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowExposed(&w)) qWarning("window not exposed");
    if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
    return w;
  }

  template <typename T = QWidget>
  T* control(const char* name) {
    return fixture_.control<T>(name);
  }
  QScrollArea& scroller() { return *control<QScrollArea>("scroller"); }

  static void typeKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  // Closes the next modal box by its OK button once it is up; fails the
  // test's check if none comes.
  static void pressOkOnTheNextBox(bool* pressed) {
    QTimer::singleShot(0, [pressed] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      QTRY_VERIFY(box->isActiveWindow());
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      *pressed = true;
    });
  }

 private slots:
  void cleanup() { fixture_.close(); }

  // M = min(screen height, the largest M at which 680 x 442 scaled fits the
  // client area): the client areas of maximized windows on common screens,
  // below a menu bar of 26 (and, on a desktop, a panel of 32 and a title bar
  // of 37); M worked out by hand.
  void scaleFitsTheClientArea_data() {
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("scale");
    QTest::newRow("1366 x 768: the screen's height") << 768 << QSize(1366, 742) << 768;
    QTest::newRow("1920 x 1080: the screen's height") << 1080 << QSize(1920, 1054) << 1080;
    QTest::newRow("1024 x 768, 4:3: width-bound") << 768 << QSize(1024, 742) << 752;
    QTest::newRow("1280 x 1024, 5:4: width-bound") << 1024 << QSize(1280, 998) << 941;
    QTest::newRow("800 x 600, 4:3: width-bound") << 600 << QSize(800, 574) << 588;
    QTest::newRow("1280 x 720 on a desktop: height-bound") << 720 << QSize(1280, 621) << 702;
    QTest::newRow("1366 x 768 on a desktop: height-bound") << 768 << QSize(1366, 669) << 756;
    QTest::newRow("1280 x 720 without panels: the screen's height") << 720 << QSize(1280, 694) << 720;
    QTest::newRow("640 x 480: smaller than designed") << 480 << QSize(640, 454) << 470;
    QTest::newRow("exactly the design") << 500 << kDesignClient << 500;
  }
  void scaleFitsTheClientArea() {
    QFETCH(int, screenHeight);
    QFETCH(QSize, room);
    QFETCH(int, scale);
    WindowOptions options;
    options.screenHeight = screenHeight;
    options.clientArea = room;
    Tquorvi1f& w = make(std::move(options));
    QCOMPARE(w.layoutScale(), scale);
    // The largest that fits, unless the screen's height is smaller.
    QVERIFY(fits(scaledSize(kDesignClient, scale, kDesignHeight), room));
    if (scale < screenHeight) QVERIFY(largest(scale, room));
    QCOMPARE(control("clientArea")->size(), scaledSize(kDesignClient, scale, kDesignHeight));
    QCOMPARE(w.cellWidget(1, 25)->geometry(),
             toQRect(layout::scaledRect({608, 32, 22, 20}, scale, kDesignHeight)));
    QCOMPARE(w.cellWidget(1, 1)->font().pointSize(), layout::scaledPoints(12, scale, kDesignHeight));

    // Given that room below its menu bar, the window shows all of it.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    w.show();
    w.resize(room.width(), room.height() + w.menuBar()->height());
    QTRY_COMPARE(scroller().size(), room);
    QTRY_VERIFY(!needsScrolling(scroller()));
  }

  // The real start: the scale waits for the maximized window's size and then
  // fills it without a scroll bar.
  void maximizedWindowFitsTheScreen() {
    Tquorvi1f& w = startMaximized();
    QTRY_VERIFY(w.layoutScale() != 0);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const int scale = w.layoutScale();
    const QSize room = scroller().size();
    qInfo("screen %dx%d, client area %dx%d: M = %d", screen.width(), screen.height(), room.width(),
          room.height(), scale);
    QVERIFY(w.isMaximized());
    QVERIFY(room.width() <= screen.width() && room.height() < screen.height());
    QVERIFY(fits(scaledSize(kDesignClient, scale, kDesignHeight), room));
    QVERIFY(scale <= screen.height());
    if (scale < screen.height()) QVERIFY(largest(scale, room));
    QTRY_VERIFY(!needsScrolling(scroller()));
    // Where the layout scaled by the screen's height already fits, that stays the scale.
    if (screen == QSize(1366, 768) || screen == QSize(1920, 1080) || screen == QSize(1280, 720)) {
      QCOMPARE(scale, screen.height());
    }
    if (screen == QSize(1024, 768) || screen == QSize(1280, 1024) || screen == QSize(800, 600)) {
      QVERIFY(scale < screen.height());
    }
    QCOMPARE(control("clientArea")->size(), scaledSize(kDesignClient, scale, kDesignHeight));

    // Nothing hangs over the edge once an exercise is on the board and the
    // "NO!" panel is up, the rightmost control.
    QWidget* panel2 = control("Panel2");
    panel2->show();
    QVERIFY(inView(scroller(), *panel2));
    QVERIFY(inView(scroller(), *w.cellWidget(1, 25)));
    QVERIFY(inView(scroller(), *w.cellWidget(11, 1)));
  }

  // The reason of a refused press has a fixed place in the free part of the
  // window, scaled with the layout: over no cell of any row, no panel and not
  // "continua"; its words fit and read at 4.5 : 1 or more.
  void refusalReasonLiesInTheFreePart() {
    Tquorvi1f& w = startMaximized(kReductionExample);
    QTRY_VERIFY(w.layoutScale() != 0);
    typeKey(Qt::Key_Return);  // level "2"
    QWidget* note = control("refusalNote");
    const QRect place = note->geometry();
    QCOMPARE(place, toQRect(layout::scaledRect({32, 388, 380, 24}, w.layoutScale(), kDesignHeight)));
    QVERIFY(control("clientArea")->rect().contains(place));
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        QVERIFY2(!place.intersects(w.cellWidget(r, c)->geometry()),
                 qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
      }
    }
    for (const char* name : {"calc", "Panel2", "continua"})
      QVERIFY2(!place.intersects(control(name)->geometry()), name);

    CellLabel* number = w.cellWidget(1, 1);
    QTest::mousePress(number, Qt::LeftButton, {}, number->rect().center());
    QVERIFY(note->isVisible());
    QVERIFY(inView(scroller(), *note));
    QCOMPARE(note->font().pointSizeF(), number->font().pointSizeF());  // scaled with the cells
    auto* label = qobject_cast<QLabel*>(note);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width() * 1.25);
    const QImage shot = note->grab().toImage();
    const QColor background = shot.pixelColor(shot.width() / 2, 3);
    QColor ink = background;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 2; x < shot.width() - 2; ++x) {
        if (shot.pixelColor(x, y).lightness() < ink.lightness()) ink = shot.pixelColor(x, y);
      }
    }
    qInfo("reason %s: ink (%d, %d, %d) on (%d, %d, %d), %.1f : 1", qPrintable(label->text()), ink.red(),
          ink.green(), ink.blue(), background.red(), background.green(), background.blue(),
          contrast(ink, background));
    QVERIFY(contrast(ink, background) >= 4.5);
    QTest::mouseRelease(number, Qt::LeftButton, {}, number->rect().center());
  }

  // Restored, the window has its designed place and client area; the scaled
  // layout scrolls inside it and keeps the framed cell and the question panel
  // in view.
  void restoredWindowScrollsToWhatTheKeyboardIsOn() {
    Tquorvi1f& w = startMaximized(allPlus(0));
    QTRY_VERIFY(w.layoutScale() != 0);
    w.showNormal();
    QTRY_VERIFY(!w.isMaximized());
    QTRY_COMPARE(scroller().size(), kDesignClient);
    QCOMPARE(w.pos(), QPoint(174, 116));
    QCOMPARE(w.normalGeometry().size(), QSize(680, 442 + w.menuBar()->height()));
    if (w.layoutScale() <= kDesignHeight) QSKIP("the layout is not larger than the design here");
    QVERIFY(needsScrolling(scroller()));

    typeKey(Qt::Key_Return);  // level "2": 30 + 10 + ... + 10 =
    CellLabel* first = w.cellWidget(1, 1);
    QTRY_VERIFY(first->isVisible());
    typeKey(Qt::Key_End);  // the frame goes to "=", off to the right
    CellLabel* equals = w.cellWidget(1, 24);
    QCOMPARE(QApplication::focusWidget(), equals);
    QVERIFY(inView(scroller(), *equals));
    typeKey(Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(inView(scroller(), *first));

    // The question panel opens at the right of the board, out of the view.
    typeKey(Qt::Key_Right);  // "+"
    scroller().horizontalScrollBar()->setValue(0);
    scroller().verticalScrollBar()->setValue(0);
    QWidget* calc = control("calc");
    QVERIFY(!inView(scroller(), *calc));
    typeKey(Qt::Key_Space);
    QVERIFY(calc->isVisible());
    QVERIFY(inView(scroller(), *calc));
  }

  // Opened by touch, the number pad stands clear of every cell and of the
  // question panel, the "NO!" panel, "continua" and the line that tells why
  // a choice was refused, inside the window; each
  // key at least a cell's size. Its size is logged, in millimetres too on an
  // interactive board of 65 inches showing this screen.
  void numberPadLeavesTheBoardAndThePanelsFree() {
    Tquorvi1f& w = startMaximized(kSevenTimesOne);
    QTRY_VERIFY(w.layoutScale() != 0);
    typeKey(Qt::Key_Return);
    Finger finger;
    finger.tap(w.cellWidget(1, 2));  // 7 x 1 =
    auto* pad = w.findChild<NumberPad*>();
    QVERIFY(pad != nullptr);
    QVERIFY(pad->isVisible());
    QVERIFY(control("calc")->isVisible());
    QVERIFY(inView(scroller(), *pad));
    QVERIFY(QRect(QPoint(0, 0), control("clientArea")->size()).contains(pad->geometry()));
    QTRY_VERIFY(!needsScrolling(scroller()));

    for (const char* name : {"calc", "Panel2", "continua", "refusalNote"}) {
      QVERIFY2(!pad->geometry().intersects(control(name)->geometry()), name);
    }
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        QVERIFY2(!pad->geometry().intersects(w.cellWidget(r, c)->geometry()),
                 qPrintable(w.cellWidget(r, c)->objectName()));
      }
    }
    const QSize cell = w.cellWidget(1, 1)->size();
    const QList<PadKey*> keys = pad->findChildren<PadKey*>();
    QCOMPARE(keys.size(), 12);
    for (const PadKey* key : keys) {
      QVERIFY2(key->width() >= cell.width() && key->height() >= cell.height(), qPrintable(key->objectName()));
      QVERIFY(pad->rect().contains(key->geometry()));
    }

    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The width of a 16:9 picture 65 inches across, in millimetres.
    const double boardWidthMm = 65 * 25.4 * 16 / std::sqrt(16.0 * 16 + 9 * 9);
    const double mmPerPixel = boardWidthMm / screen.width();
    const QSize key = keys.first()->size();
    qInfo(
        "screen %dx%d, M = %d: pad %dx%d at %d,%d, key %dx%d (cell %dx%d); on a 65-inch board "
        "%.0f x %.0f mm",
        screen.width(), screen.height(), w.layoutScale(), pad->width(), pad->height(), pad->x(), pad->y(),
        key.width(), key.height(), cell.width(), cell.height(), key.width() * mmPerPixel,
        key.height() * mmPerPixel);
  }

  // Each line of the information on a line of its own, wherever the widest
  // fits the screen; where it does not, the box still fits the screen.
  void informationShowsEachLineOnItsOwn() {
    Tquorvi1f& w = startMaximized();
    w.findChild<QAction*>(QStringLiteral("Informazioni1"))->trigger();
    const QList<MessageBoxRequest> requests = fixture_.takeBoxes();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].text.split(QLatin1Char('\r')), kInformationLines);

    const auto box = makeMessageBox(requests[0], &w);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : kInformationLines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const QRect screen = box->screen()->availableGeometry();
    qInfo("screen %dx%d, widest line %d, box %dx%d, label %dx%d", screen.width(), screen.height(), widest,
          box->width(), box->height(), label->width(), label->height());
    QVERIFY(screen.contains(box->frameGeometry()));
    const int margins = box->width() - label->width();
    if (widest + margins > screen.width()) QSKIP("the widest line does not fit this screen");
    QVERIFY(label->width() >= widest);
    QVERIFY2(label->height() < 7 * metrics.lineSpacing(), "more than six lines");
    QVERIFY(label->height() >= 6 * metrics.height());
  }

  // A line wider than the screen is still wrapped: the box stays on screen.
  void aLineWiderThanTheScreenWraps() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QString line;
    while (QFontMetrics(QApplication::font("QMessageBox")).horizontalAdvance(line) < 2 * screen.width()) {
      line += QStringLiteral("una riga molto lunga ");
    }
    const auto box =
        makeMessageBox({QMessageBox::NoIcon, QStringLiteral("Quorvi"), line + "\rfine"}, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QVERIFY(box->width() <= screen.width());
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label->wordWrap());
    QVERIFY(label->height() > 3 * label->fontMetrics().lineSpacing());
  }

  // Wherever the keyboard was when a box opened, it is there again when the
  // box has gone, and the window is the active one.
  void keyboardComesBackAfterAMessageBox_data() {
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<bool>("exercise");
    QTest::newRow("information at start") << false << false;
    QTest::newRow("information on a framed cell") << false << true;
    QTest::newRow("error of a typed answer") << true << true;
  }
  void keyboardComesBackAfterAMessageBox() {
    QFETCH(bool, errorBox);
    QFETCH(bool, exercise);
    Tquorvi1f& w = startMaximized(kSevenTimesOne, false);
    if (exercise) {
      typeKey(Qt::Key_Return);
      QVERIFY(qobject_cast<CellLabel*>(QApplication::focusWidget()));
    }
    if (errorBox) {
      typeKey(Qt::Key_Right);
      typeKey(Qt::Key_Space);  // the framed "x": 7 x 1 =
      QCOMPARE(QApplication::focusWidget(), control("Edit1"));
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7.0"));
    }
    QWidget* before = QApplication::focusWidget();
    QVERIFY(before != nullptr);

    bool pressed = false;
    pressOkOnTheNextBox(&pressed);
    if (errorBox) {
      typeKey(Qt::Key_Return);
    } else {
      w.findChild<QAction*>(QStringLiteral("Informazioni1"))->trigger();
    }
    QVERIFY(pressed);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QCOMPARE(QApplication::focusWidget(), before);
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestScreens)
#include "tst_screens.moc"
