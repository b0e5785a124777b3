// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "accessibility/accessibility.h"
#include "accessibility/announcer.h"
#include "accessibility/exercise_speech.h"
#include "session/narration.h"
#include "session/spoken.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

QAccessibleInterface* reader(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

  WindowFixture gui;

  // Level "1" by its item, then Enter.
  void startLevelOne() {
    gui.choose(gui.level(0));
    gui.pressEnter();
  }

  Announcer* announcer() { return gui.window().findChild<Announcer*>(); }

  // Everything announced so far, said or still waiting, in order.
  QStringList announced(const QSignalSpy& said) {
    QStringList all;
    for (const QList<QVariant>& call : said) all.append(call.at(0).toString());
    for (const QString& text : announcer()->pending()) all.append(text);
    return all;
  }

 private slots:
  void cleanup() { gui.close(); }

  void questionsAreSpokenInWords_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("spoken");
    const int operation = static_cast<int>(Question::Kind::Operation);
    const int running = static_cast<int>(Question::Kind::RunningValue);
    QTest::newRow("division") << operation << 18 << int{kDivide} << 3 << "18 diviso 3 uguale";
    QTest::newRow("multiplication") << operation << 3 << int{kTimes} << 4 << "3 per 4 uguale";
    QTest::newRow("subtraction") << operation << 12 << int{kMinus} << 5 << "12 meno 5 uguale";
    QTest::newRow("running sum") << running << 0 << int{kPlus} << 7 << "dall'inizio più 7 uguale";
    QTest::newRow("running difference") << running << 0 << int{kMinus} << 3 << "dall'inizio meno 3 uguale";
    QTest::newRow("total") << static_cast<int>(Question::Kind::Total) << 0 << 0 << 0 << "totale uguale";
  }
  void questionsAreSpokenInWords() {
    QFETCH(int, kind);
    QFETCH(int, a);
    QFETCH(int, op);
    QFETCH(int, b);
    QFETCH(QString, spoken);
    const Question question{static_cast<Question::Kind>(kind), a, static_cast<OperatorKind>(op), b};
    // As the window hears it: the session's narration, then its speech.
    QWidget window;
    Announcer announcer(&window);
    QLineEdit box(&window);
    ExerciseSpeech speech(announcer, box);
    const Board board;
    Narration narration(board);
    narration.setSay([&speech](const Heard& heard) { speech.say(heard); });
    narration.questionAsked(question);
    QCOMPARE(box.accessibleDescription(), spoken);
  }

  // Numbers by their caption, operators by their signs, all with their place,
  // in a role whose description a screen reader speaks.
  void cellsReadByValueSignAndPlace() {
    gui.open(kReductionExample);
    startLevelOne();
    const QStringList expected{"17", "+", "3", "\u00d7", "4",  "\u2212", "20", "\u00f7",
                               "5",  "+", "6", "\u2212", "2",  "\u00d7", "3",  "+",
                               "8",  "+", "9", "\u2212", "12", "+",      "7",  "="};
    for (int c = 1; c <= 24; ++c) {
      QAccessibleInterface* cell = reader(gui.cell(1, c));
      QVERIFY(cell);
      QCOMPARE(cell->text(QAccessible::Name), expected[c - 1]);
      QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("riga 1, colonna %1").arg(c));
      QCOMPARE(cell->role(), QAccessible::Button);
      QVERIFY2(cell->state().focusable, qPrintable(expected[c - 1]));
    }
    QCOMPARE(gui.cell(1, 4)->text(), QStringLiteral("x"));  // the caption on screen stays
    QVERIFY(reader(gui.cell(2, 1))->state().invisible);
    QVERIFY(!reader(gui.cell(2, 1))->state().focusable);
  }

  // Each row is a container named after it, holding its cells in order, so a
  // focus that moves into another row says which one.
  void cellsAreGroupedInRowsNamedAfterThem() {
    gui.open(kReductionExample);
    startLevelOne();
    QAccessibleInterface* area = reader(gui.control("clientArea"));
    for (int r : {1, 2, 11}) {
      QAccessibleInterface* row = reader(gui.cell(r, 1))->parent();
      QVERIFY(row);
      QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Riga %1").arg(r));
      QCOMPARE(row->role(), QAccessible::Grouping);
      QCOMPARE(row->childCount(), Board::cellsInRow(r));
      for (int c : {1, 2, Board::cellsInRow(r)}) {
        QCOMPARE(reader(gui.cell(r, c))->parent(), row);
        QCOMPARE(row->child(c - 1), reader(gui.cell(r, c)));
        QCOMPARE(row->indexOfChild(reader(gui.cell(r, c))), c - 1);
      }
      QCOMPARE(row->indexOfChild(reader(gui.cell(r == 1 ? 2 : 1, 1))), -1);
      QCOMPARE(row->parent(), area);
      QCOMPARE(area->child(area->indexOfChild(row)), row);
      QCOMPARE(row->state().invisible, r != 1);
    }
    // The panels stay children of the area; no cell is one, nor the note that
    // shows the reason of a refused press, which is heard as an announcement.
    QAccessibleInterface* calc = reader(gui.control("calc"));
    QCOMPARE(area->child(area->indexOfChild(calc)), calc);
    QCOMPARE(area->indexOfChild(reader(gui.cell(1, 1))), -1);
    QCOMPARE(area->indexOfChild(reader(gui.control("refusalNote"))), -1);
    QCOMPARE(area->childCount(),
             gui.control("clientArea")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() -
                 Board::kCellCount - 1 + Board::kRows);
    // The row's place on screen is its shown cells'.
    const QRect first = reader(gui.cell(1, 1))->rect();
    QVERIFY(reader(gui.cell(1, 1))->parent()->rect().contains(first));
    QCOMPARE(reader(gui.cell(1, 1))->parent()->childAt(first.center().x(), first.center().y()),
             reader(gui.cell(1, 1)));
  }

  void spokenRowReadsTheBoardUpToItsEquals() {
    Tquorvi1f& w = gui.open(kReductionExample);
    QCOMPARE(QString::fromStdString(rowInWords(w.board(), 1)), QString());
    startLevelOne();
    QCOMPARE(QString::fromStdString(rowInWords(w.board(), 1)),
             QStringLiteral(
                 "17 più 3 per 4 meno 20 diviso 5 più 6 meno 2 per 3 più 8 più 9 meno 12 più 7 uguale"));
  }

  // The level that has the focus as the window opens carries how to play
  // from the keyboard, and only it, until another level is chosen: then no
  // level does, and each says only its number and state.
  void levelChoiceTellsHowToPlayOnce() {
    gui.open();
    for (int i = 0; i < 3; ++i) {
      const QString help = reader(gui.level(i))->text(QAccessible::Description);
      if (i == 1) {
        QVERIFY2(help.contains(QStringLiteral("frecce")) && help.contains(QStringLiteral("Invio")),
                 qPrintable(help));
      } else {
        QVERIFY2(help.isEmpty(), qPrintable(help));
      }
    }
    gui.level(2)->setChecked(true);
    gui.level(1)->setChecked(true);
    for (int i = 0; i < 3; ++i) QCOMPARE(reader(gui.level(i))->text(QAccessible::Description), QString());
  }

  // A braille display shows nothing of a description: how to play is
  // flashed on it as the level that carries it has the focus, from a
  // notification with no name, so it is heard once, from the level. The
  // focus coming back to that level does not flash it again.
  void howToPlayIsFlashedUnspoken() {
    gui.open();
    Announcer* bar = announcer();
    QAccessibleTextInterface* line = reader(bar->brailleLine())->textInterface();
    QVERIFY(line != nullptr);
    const QString help = reader(gui.level(1))->text(QAccessible::Description);
    QVERIFY(!help.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(line->text(0, line->characterCount()), help + QLatin1Char(' '), 10000);
    QAccessibleInterface* note = reader(bar->notification());
    QVERIFY(!note->state().invisible);
    QCOMPARE(note->text(QAccessible::Name), QString());

    QSignalSpy flashed(bar, &Announcer::flashed);
    QSignalSpy said(bar, &Announcer::announced);
    gui.level(0)->setFocus();
    gui.level(1)->setFocus();
    bar->announce(QStringLiteral("uno"));
    QVERIFY(said.wait(Announcer::kGapMs * 5));
    QCOMPARE(flashed.count(), 0);
    QCOMPARE(line->text(0, line->characterCount()), QStringLiteral("uno "));
  }

  // The moments of one exercise, in the order they happen, from the keyboard
  // and the mouse; the question goes into the answer box before it has the focus.
  void momentsAreAnnouncedInOrder() {
    std::vector<std::int32_t> twice = kReductionExample;
    twice.insert(twice.end(), kReductionExample.begin(), kReductionExample.end());
    gui.open(twice);
    QSignalSpy said(announcer(), &Announcer::announced);
    QString descriptionAtFocus;
    const QObject listening;  // ends before the window does
    QObject::connect(qApp, &QApplication::focusChanged, &listening, [&](QWidget*, QWidget* now) {
      if (now == gui.edit1()) descriptionAtFocus = reader(now)->text(QAccessible::Description);
    });

    startLevelOne();
    gui.click(gui.cell(1, 2));  // + while x and : are left
    gui.click(gui.cell(1, 1));  // a number
    gui.click(gui.cell(1, 4));  // 3 x 4
    QCOMPARE(descriptionAtFocus, QStringLiteral("3 per 4 uguale"));
    gui.answer(QStringLiteral("13"));
    gui.answer(QStringLiteral("12"));
    gui.click(gui.cell(1, 8));
    QCOMPARE(descriptionAtFocus, QStringLiteral("20 diviso 5 uguale"));
    gui.answer(QStringLiteral("4"));
    gui.click(gui.cell(1, 14));
    gui.answer(QStringLiteral("6"));  // row 2: 17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =
    gui.click(gui.cell(2, 2));
    QCOMPARE(descriptionAtFocus, QStringLiteral("17 più 12 uguale"));
    gui.answer(QStringLiteral("29"));  // row 3: 29 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =
    gui.click(gui.cell(3, 14));
    QCOMPARE(descriptionAtFocus, QStringLiteral("dall'inizio più 7 uguale"));
    gui.answer(QStringLiteral("37"));
    QCOMPARE(QApplication::focusWidget(), gui.control("continua"));
    gui.pressEnter();

    QCOMPARE(
        announced(said),
        (QStringList{
            "Nuovo esercizio. Riga 1, 17 più 3 per 4 meno 20 diviso 5 più 6 meno 2 per 3 più 8 più 9 meno 12 "
            "più 7 uguale",
            "Prima le moltiplicazioni e le divisioni.",
            "Questo è un numero. Scegli un'operazione.",
            "NO! Riprova.",
            "Riga 2, 17 più 12 meno 4 più 6 meno 6 più 8 più 9 meno 12 più 7 uguale",
            "Riga 3, 29 meno 4 più 6 meno 6 più 8 più 9 meno 12 più 7 uguale",
            "Esercizio finito, il risultato è 37. Premi Invio su continua.",
            "Nuovo esercizio. Riga 1, 17 più 3 per 4 meno 20 diviso 5 più 6 meno 2 per 3 più 8 più 9 meno 12 "
            "più 7 uguale",
        }));
  }

  // A question asked while the box has the focus already is announced: Orca
  // does not speak the changed description of a focused Qt box.
  void questionReplacedWhileTheBoxHasTheFocusIsAnnounced() {
    gui.open(kReductionExample);
    QSignalSpy said(announcer(), &Announcer::announced);
    startLevelOne();
    gui.click(gui.cell(1, 4));
    QCOMPARE(QApplication::focusWidget(), gui.edit1());
    gui.click(gui.cell(1, 8));
    QCOMPARE(reader(gui.edit1())->text(QAccessible::Description), QStringLiteral("20 diviso 5 uguale"));
    QCOMPARE(announced(said).last(), QStringLiteral("20 diviso 5 uguale"));
    QCOMPARE(announced(said).size(), 2);
  }

  // What Orca speaks as an announcement: a notification that becomes shown,
  // inside a status bar, so it is said without the word "notifica". Nothing
  // of it is drawn.
  void announcementIsANotificationThatBecomesShown() {
    gui.open(kReductionExample);
    Announcer* bar = announcer();
    QVERIFY(bar->size().isEmpty());
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
    QCOMPARE(reader(bar)->role(), QAccessible::StatusBar);
    QCOMPARE(reader(bar)->childCount(), 1);
    QAccessibleInterface* note = reader(bar)->child(0);
    QCOMPARE(note->role(), QAccessible::Notification);
    QVERIFY(note->state().invisible);

    QSignalSpy said(bar, &Announcer::announced);
    bar->announce(QStringLiteral("uno"));
    bar->announce(QStringLiteral("due"));
    QCOMPARE(said.count(), 0);  // not in the same moment as what caused it
    QVERIFY(said.wait(Announcer::kDelayMs * 3));
    QCOMPARE(note->text(QAccessible::Name), QStringLiteral("uno"));
    QVERIFY(!note->state().invisible);
    QVERIFY(note->rect().isEmpty());
    QElapsedTimer gap;
    gap.start();
    QVERIFY(said.wait(Announcer::kGapMs * 3));
    QVERIFY(gap.elapsed() >= Announcer::kGapMs - 100);  // a coarse timer may come a little early
    QCOMPARE(note->text(QAccessible::Name), QStringLiteral("due"));
  }

  // Play that runs ahead of speech keeps only the latest announcements
  // waiting: a key held down on a number is refused many times a second.
  void announcementsAheadOfSpeechAreBounded() {
    gui.open(kReductionExample);
    startLevelOne();
    Announcer* bar = announcer();
    QSignalSpy said(bar, &Announcer::announced);
    const int refusals = 3 * static_cast<int>(Announcer::kMaxPending);
    for (int i = 0; i < refusals; ++i) gui.click(gui.cell(1, 1));
    bar->announce(QStringLiteral("ultimo"));
    // The start of the exercise, asked for first, is said or dropped.
    QCOMPARE(bar->pending().size(), Announcer::kMaxPending);
    QCOMPARE(bar->pending().back(), QStringLiteral("ultimo"));
    for (std::size_t i = 0; i + 1 < bar->pending().size(); ++i)
      QCOMPARE(bar->pending()[i], QStringLiteral("Questo è un numero. Scegli un'operazione."));
    // What is said next is the oldest that waits.
    const qsizetype before = said.count();
    QVERIFY(said.wait(Announcer::kGapMs * 3));
    QCOMPARE(said.count(), before + 1);
    QCOMPARE(said.last().at(0).toString(), QStringLiteral("Questo è un numero. Scegli un'operazione."));
    QCOMPARE(bar->pending().size(), Announcer::kMaxPending - 1);
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestAccessibility)
#include "tst_accessibility.moc"
