// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A school day in one window: at least 10,000 exercises played to the end
// with real mouse and key events, wrong answers and the "NO!" picture among
// them, and the resident set of the process measured from the 100th
// exercise to the last. It must not grow by 1 MiB or more: a leak of a few
// dozen bytes per exercise or per step would.
//
// Only under QUORVI_LONG=1 (label soak); QUORVI_EXERCISES=n plays n
// exercises instead of 10,000, QUORVI_SEED=n repeats a run.
//
// Offscreen Qt loads no accessibility bridge; school_day_screen_reader.sh
// runs the same day on an X server with the accessibility bus and a client
// listening to every event, with QUORVI_SCREEN_READER=1, which makes the
// bridge a requirement. Offscreen the announcer keeps its own clock, and a
// day played far faster than it speaks must not pile up what it has not
// said; with the bridge every announcement is said as soon as it is asked
// for, as at a child's pace, so that each one goes through the bridge.

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

#include "accessibility/announcer.h"
#include "support/reference.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

// The resident set of this process in KiB, as the kernel counts it.
long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

bool isMulDiv(const QString& caption) {
  return caption == QLatin1String("x") || caption == QLatin1String(":");
}

}  // namespace

class TestSchoolDay : public QObject {
  Q_OBJECT

 public:
  // Qt Test stops a test function after five minutes; the day takes longer.
  TestSchoolDay() {
    if (qEnvironmentVariableIntValue("QUORVI_LONG") != 0 &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
      qputenv("QTEST_FUNCTION_TIMEOUT", "7200000");
  }

 private:
  WindowFixture fixture_;
  Tquorvi1f* window_ = nullptr;  // the fixture's
  std::mt19937 child_;
  long wrongAnswers_ = 0;
  long steps_ = 0;
  bool screenReader_ = qEnvironmentVariableIntValue("QUORVI_SCREEN_READER") != 0;

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(child_); }

  template <typename T = QWidget>
  T* control(const char* name) {
    return fixture_.control<T>(name);
  }
  QString caption(int r, int c) const { return window_->cellWidget(r, c)->text(); }
  bool live(int r, int c) const {
    const CellLabel* cell = window_->cellWidget(r, c);
    return !cell->isHidden() && cell->isEnabled();
  }

  // The current row as the child reads it, and the column of its "=".
  Expression shownRow(int r, int* equals) const {
    Expression row;
    row.numbers.push_back(caption(r, 1).toLongLong());
    int c = 2;
    for (; caption(r, c) != QLatin1String("="); c += 2) {
      row.signs += caption(r, c).toStdString();
      row.numbers.push_back(caption(r, c + 1).toLongLong());
    }
    *equals = c;
    return row;
  }

  // The timer's tick at once: the test does not wait on the clock for it.
  void tick() {
    QVERIFY(QMetaObject::invokeMethod(control<QTimer>("Timer1"), "timeout", Qt::DirectConnection));
    QVERIFY(control("Panel2")->isHidden());
  }

  // With the accessibility bridge on, a key goes to the screen reader's
  // registry first and comes back to the window later: the child waits for
  // what a key does before the next one. Offscreen it is done at once.
  template <typename Done>
  bool waitFor(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
      if (waited.elapsed() > 10000) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
  }

  void type(QLineEdit* edit, const QString& text) {
    QTest::keyClicks(edit, text);
    QVERIFY(waitFor([&] { return edit->text() == text; }));
  }

  // With the bridge: what the announcer waits to say, said now, its timer's
  // ticks at once.
  void sayAnnouncements() {
    if (!screenReader_) return;
    auto* announcer = control<Announcer>("annunci");
    auto* timer = announcer->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(timer);
    for (std::size_t left = announcer->pending().size(); left > 0; --left) {
      QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
      QCOMPARE(announcer->pending().size(), left - 1);
    }
  }

  // One step: a press on a cell the child picks, perhaps a wrong answer
  // first, then the right one, worked out from the row by the reference.
  void step() {
    ++steps_;
    const int r = window_->state().currentRow;
    int equals = 0;
    const Expression row = shownRow(r, &equals);
    QList<int> mulDiv;
    for (int c = 2; c < equals; c += 2) {
      if (live(r, c) && isMulDiv(caption(r, c))) mulDiv.append(c);
    }
    int c = equals;
    const int roll = below(100);
    // Row 1's "=" is greyed once its last operator is worked.
    if (!mulDiv.isEmpty() && (roll >= 5 || !live(r, equals))) {
      c = mulDiv[below(static_cast<int>(mulDiv.size()))];
    } else if (mulDiv.isEmpty() && roll >= 15) {
      // The last operator often, so that many exercises end in a few rows.
      c = roll < 55 ? equals - 2 : 2 * (1 + below(equals / 2 - 1));
    }
    const ExpectedQuestion q = c == equals
                                   ? totalQuestion(row)
                                   : questionFor(row, static_cast<std::size_t>(c / 2), !mulDiv.isEmpty());
    // A "NO!" picture left to its tick may cover the cell: the child waits
    // for it to go.
    CellLabel* cell = window_->cellWidget(r, c);
    QWidget* clientArea = control("clientArea");
    if (clientArea->childAt(cell->geometry().center()) != cell) tick();
    QCOMPARE(clientArea->childAt(cell->geometry().center()), cell);
    QTest::mouseClick(cell, Qt::LeftButton);
    QCOMPARE(control<QLabel>("Label1")->text(), QString::fromStdString(q.label));
    sayAnnouncements();
    QLineEdit* edit1 = control<QLineEdit>("Edit1");
    if (below(10) == 0) {
      ++wrongAnswers_;
      type(edit1, QString::number(q.value + 1 + below(9)));
      QTest::keyClick(edit1, Qt::Key_Return);
      QVERIFY(waitFor([this] { return control("Panel2")->isVisible(); }));
      sayAnnouncements();
      if (below(2) == 0) tick();
    }
    type(edit1, QString::number(q.value));
    QTest::keyClick(edit1, Qt::Key_Return);
    QVERIFY(waitFor([this] { return control("calc")->isHidden(); }));
    sayAnnouncements();
  }

  // Works one exercise to its end and presses "continua".
  void playOne() {
    auto* continua = control<QPushButton>("continua");
    for (int steps = 0; continua->isHidden(); ++steps) {
      QVERIFY2(steps < 60, "the exercise does not end");
      step();
      if (QTest::currentTestFailed()) return;
    }
    QTest::mouseClick(continua, Qt::LeftButton);
    QVERIFY(continua->isHidden());
    sayAnnouncements();
  }

 private slots:
  void aDayOfExercisesDoesNotGrowTheResidentSet() {
    if (qEnvironmentVariableIntValue("QUORVI_LONG") == 0)
      QSKIP("set QUORVI_LONG=1 to play a school day of 10,000 exercises");
    const int exercises = qEnvironmentVariableIsSet("QUORVI_EXERCISES")
                              ? qEnvironmentVariableIntValue("QUORVI_EXERCISES")
                              : 10000;
    QVERIFY(exercises > 100);
    const std::uint64_t seed =
        qEnvironmentVariableIsSet("QUORVI_SEED")
            ? qEnvironmentVariable("QUORVI_SEED").toULongLong()
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() %
                                         1000000007);
    qInfo("seed %llu (QUORVI_SEED=%llu repeats this run)", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(seed));
    child_.seed(static_cast<std::mt19937::result_type>(seed));

    WindowOptions options;
    options.screenHeight = 768;
    window_ = &fixture_.make(std::move(options), std::make_unique<SeededRandom>(seed));
    // The whole scaled layout in view, so every event lands where aimed.
    QWidget* clientArea = control("clientArea");
    window_->resize(clientArea->width(),
                    clientArea->height() + control<QMenuBar>("MainMenu1")->sizeHint().height());
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
      QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    window_->show();
    // On an X server without a window manager only the window itself asks
    // for the keyboard.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    // Without its bridge the day would pass for the wrong reason.
    if (screenReader_) QVERIFY2(QAccessible::isActive(), "the accessibility bridge is not active");

    // Level "3", chosen as a teacher does.
    auto* livello = control<RadioGroup>("livello");
    QTest::mouseClick(livello->item(2), Qt::LeftButton, {}, QPoint(livello->item(2)->height() / 2, 5));
    QTest::mouseClick(control("BitBtn2"), Qt::LeftButton);
    QVERIFY(control("Panel1")->isHidden());
    QCOMPARE(window_->state().addRange, kLevelPresets[2].addRange);

    QElapsedTimer clock;
    clock.start();
    long atHundredth = 0;
    for (int e = 1; e <= exercises; ++e) {
      playOne();
      if (QTest::currentTestFailed()) {
        qWarning("exercise %d, seed %llu", e, static_cast<unsigned long long>(seed));
        return;
      }
      if (e == 100) atHundredth = residentKiB();
      if (e % 1000 == 0 || (exercises < 5000 && e % 250 == 0))
        qInfo("%d exercises, VmRSS %ld KiB", e, residentKiB());
    }
    const long atLast = residentKiB();
    QVERIFY(atHundredth > 0 && atLast > 0);
    QVERIFY2(fixture_.takeBoxes().isEmpty(), "a message box showed");
    const long growth = atLast - atHundredth;
    qInfo(
        "%d exercises (%ld steps, %ld wrong answers) in %.1f s; VmRSS %ld KiB at the 100th, %ld KiB at the "
        "last: growth %ld KiB",
        exercises, steps_, wrongAnswers_, clock.elapsed() / 1000.0, atHundredth, atLast, growth);
    QVERIFY2(growth < 1024, qPrintable(QStringLiteral("the resident set grew by %1 KiB").arg(growth)));
    fixture_.close();
    window_ = nullptr;
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestSchoolDay)
#include "tst_school_day.moc"
