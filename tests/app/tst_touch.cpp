// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at a touch screen, with real touch events: a finger on a cell
// is the left button of a mouse, nothing scrolls under a finger, and a
// question asked by touch brings the number pad, which types, deletes and
// confirms as the keyboard and the question panel's OK do.

#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "finger.h"
#include "touch/number_pad.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

enum class Reaction { Nothing, ErrorBox, NoPicture, Closed };

}  // namespace

class TestTouch : public QObject {
  Q_OBJECT

  WindowFixture gui;
  Finger finger;

  NumberPad* pad() { return gui.window().findChild<NumberPad*>(); }
  QWidget* padKey(const QString& name) {
    auto* key = pad()->findChild<QWidget*>(name);
    if (!key) qFatal("no key %s", qPrintable(name));
    return key;
  }
  // Taps the pad's keys: digits as themselves, "<" the deleting key.
  void tapPad(const QString& keys) {
    for (const QChar key : keys) {
      finger.tap(padKey(key == u'<' ? QStringLiteral("numberPadDelete") : "numberPadKey" + QString(key)));
    }
  }
  void tapPadOk() { finger.tap(padKey(QStringLiteral("numberPadOk"))); }
  bool padShown() { return pad() != nullptr && pad()->isVisible(); }

  // Level `index` chosen and started by touch alone.
  void chooseLevelByTouch(int index) {
    QRadioButton* item = gui.level(index);
    finger.down(item, QPoint(item->height() / 2, item->height() / 2));
    finger.up();
    QVERIFY(item->isChecked());
    finger.tap(gui.control("BitBtn2"));
    QVERIFY(gui.control("Panel1")->isHidden());
  }

  // Level "2" started, then the 7 x 1 cell touched: the question and the pad are up.
  void askSevenTimesOneByTouch() {
    gui.open(kSevenTimesOne);
    chooseLevelByTouch(1);
    finger.tap(gui.cell(1, 2));
    QCOMPARE(gui.label1(), QStringLiteral("7 x 1 ="));
    QCOMPARE(QApplication::focusWidget(), gui.edit1());
    QVERIFY(padShown());
  }

 private slots:
  void cleanup() { gui.close(); }

  // While the finger stays down, lime for an accepted cell, red for a
  // refused one, the "=" cell as it was; money green once it lifts.
  void aFingerOnACellIsTheLeftButton_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("held");
    QTest::addColumn<QString>("question");
    QTest::newRow("x: accepted") << 4 << toQColor(clLime) << "3 x 4 =";
    QTest::newRow(": accepted") << 8 << toQColor(clLime) << "20 : 5 =";
    QTest::newRow("+ before x and : refused") << 2 << toQColor(clRed) << "";
    QTest::newRow("a number refused") << 1 << toQColor(clRed) << "";
    QTest::newRow("= asks the total") << 24 << toQColor(clMoneyGreen) << "totale =";
  }
  void aFingerOnACellIsTheLeftButton() {
    QFETCH(int, column);
    QFETCH(QColor, held);
    QFETCH(QString, question);
    gui.open(kReductionExample);
    chooseLevelByTouch(0);
    CellLabel* cell = gui.cell(1, column);

    finger.down(cell);
    QCOMPARE(gui.background(cell), held);
    QCOMPARE(gui.control("calc")->isVisible(), !question.isEmpty());
    QCOMPARE(gui.label1(), question);
    QTest::qWait(50);  // held: nothing changes while the finger stays
    QCOMPARE(gui.background(cell), held);
    finger.up();
    QCOMPARE(gui.background(cell), toQColor(clMoneyGreen));
    QCOMPARE(gui.label1(), question);
    QCOMPARE(padShown(), !question.isEmpty());
  }

  // A finger that slides off its cell and lifts elsewhere lifts from the
  // cell it pressed, as a left mouse button released elsewhere does; the
  // cells it slid over are not pressed.
  void aFingerSlidingOffLiftsFromTheCellItPressed_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("held");
    QTest::addColumn<QString>("question");
    QTest::newRow("accepted x slid over the refused +") << 4 << toQColor(clLime) << "3 x 4 =";
    QTest::newRow("refused + slid over the accepted x") << 2 << toQColor(clRed) << "";
  }
  void aFingerSlidingOffLiftsFromTheCellItPressed() {
    QFETCH(int, column);
    QFETCH(QColor, held);
    QFETCH(QString, question);
    gui.open(kReductionExample);
    chooseLevelByTouch(0);
    CellLabel* pressed = gui.cell(1, column);
    CellLabel* other = gui.cell(1, column == 4 ? 2 : 4);

    finger.down(pressed);
    finger.slide(other);
    QCOMPARE(gui.background(pressed), held);
    QCOMPARE(gui.background(other), toQColor(clMoneyGreen));
    finger.slide(gui.control("clientArea"), QPoint(5, 5));
    finger.up();
    QCOMPARE(gui.background(pressed), toQColor(clMoneyGreen));
    QCOMPARE(gui.background(other), toQColor(clMoneyGreen));
    QCOMPARE(gui.label1(), question);
  }

  // A restored window scrolls the larger layout, but never under a finger,
  // with one finger or two.
  void aMovingTouchNeverScrollsTheWindow_data() {
    QTest::addColumn<int>("fingers");
    QTest::newRow("one finger") << 1;
    QTest::newRow("two fingers") << 2;
  }
  void aMovingTouchNeverScrollsTheWindow() {
    QFETCH(int, fingers);
    Tquorvi1f& w = gui.open(kReductionExample, 1080);
    auto* scroller = gui.control<QScrollArea>("scroller");
    QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum() / 2);
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum() / 2);
    const QPoint before(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value());

    QWidget* view = scroller->viewport();
    const QPoint start = view->rect().center();
    QTest::touchEvent(&w, Finger::touchScreen()).press(0, start, view);
    if (fingers == 2)
      QTest::touchEvent(&w, Finger::touchScreen()).stationary(0).press(1, start + QPoint(60, 0), view);
    for (int step = 1; step <= 10; ++step) {
      const QPoint moved = start - QPoint(step * 20, step * 15);
      auto sequence = QTest::touchEvent(&w, Finger::touchScreen());
      sequence.move(0, moved, view);
      if (fingers == 2) sequence.move(1, moved + QPoint(60, 0), view);
    }
    const QPoint end = start - QPoint(200, 150);
    auto lift = QTest::touchEvent(&w, Finger::touchScreen());
    lift.release(0, end, view);
    if (fingers == 2) lift.release(1, end + QPoint(60, 0), view);
    lift.commit();
    QTest::qWait(100);  // a gesture would scroll in steps
    QCOMPARE(QPoint(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value()),
             before);
  }

  // Mouse and keyboard never make the pad, not even once; a question asked
  // by touch brings it, and a question asked later by the mouse does not.
  void padComesOnlyWithAQuestionAskedByTouch() {
    gui.open(kReductionExample);
    gui.choose(gui.level(0));
    gui.click(gui.control("BitBtn2"));
    gui.click(gui.cell(1, 8));  // 20 : 5 =
    QVERIFY(gui.control("calc")->isVisible());
    QVERIFY(pad() == nullptr);
    gui.answer(QStringLiteral("4"));
    gui.pressKey(Qt::Key_End);  // the frame on "="
    gui.pressKey(Qt::Key_Space);
    QCOMPARE(gui.label1(), QStringLiteral("totale ="));
    QVERIFY(pad() == nullptr);

    finger.tap(gui.cell(1, 14));  // 2 x 3 =: the same open panel, now by touch
    QCOMPARE(gui.label1(), QStringLiteral("2 x 3 ="));
    QVERIFY(padShown());
    gui.answer(QStringLiteral("6"));
    QVERIFY(gui.control("calc")->isHidden());
    QVERIFY(!padShown());

    gui.click(gui.cell(1, 4));  // 3 x 4 = by the mouse
    QVERIFY(gui.control("calc")->isVisible());
    QVERIFY(!padShown());
  }

  // The keys type into the answer box where its cursor is, as a keyboard would.
  void padTypesAndDeletesLikeAKeyboard_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("every digit") << ""
                                 << "1234567890"
                                 << "1234567890";
    QTest::newRow("leading zeros") << ""
                                   << "007"
                                   << "007";
    QTest::newRow("delete the last") << ""
                                     << "12<"
                                     << "1";
    QTest::newRow("delete into empty") << ""
                                       << "1<<"
                                       << "";
    QTest::newRow("after typed text") << "4"
                                      << "2"
                                      << "42";
    QTest::newRow("delete typed text") << "45"
                                       << "<3"
                                       << "43";
  }
  void padTypesAndDeletesLikeAKeyboard() {
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    askSevenTimesOneByTouch();
    gui.type(before);
    tapPad(keys);
    QCOMPARE(gui.edit1()->text(), after);
    QCOMPARE(QApplication::focusWidget(), gui.edit1());
    QVERIFY(gui.control("calc")->isVisible());
  }

  // The pad's OK is the question panel's OK: the same judgement of the same text.
  void padOkConfirmsAsTheQuestionPanelsOk_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Reaction>("reaction");
    QTest::newRow("nothing typed") << "" << Reaction::Nothing;
    QTest::newRow("wrong number") << "8" << Reaction::NoPicture;
    QTest::newRow("right number") << "7" << Reaction::Closed;
    QTest::newRow("leading zeros") << "007" << Reaction::Closed;
    QTest::newRow("too large a number") << "99999999999" << Reaction::ErrorBox;
  }
  void padOkConfirmsAsTheQuestionPanelsOk() {
    QFETCH(QString, keys);
    QFETCH(Reaction, reaction);
    askSevenTimesOneByTouch();
    tapPad(keys);
    tapPadOk();

    const QList<MessageBoxRequest> boxes = gui.takeBoxes();
    QCOMPARE(boxes.size(), reaction == Reaction::ErrorBox ? 1 : 0);
    if (reaction == Reaction::ErrorBox)
      QCOMPARE(boxes[0].text, "'" + keys + "' is not a valid integer value.");
    const bool kept = reaction == Reaction::Nothing || reaction == Reaction::ErrorBox;
    QCOMPARE(gui.edit1()->text(), kept ? keys : QString());
    QCOMPARE(gui.control("Panel2")->isVisible(), reaction == Reaction::NoPicture);
    const bool closed = reaction == Reaction::Closed;
    QCOMPARE(gui.control("calc")->isVisible(), !closed);
    QCOMPARE(padShown(), !closed);
    QCOMPARE(gui.rowText(2),
             closed ? QStringLiteral("7 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 =") : QString());
  }

  // A wrong answer leaves the question, the pad and the answer box's focus;
  // the right one after it closes them.
  void aWrongAnswerThroughThePadThenTheRightOne() {
    askSevenTimesOneByTouch();
    tapPad(QStringLiteral("71"));
    tapPadOk();
    QVERIFY(gui.control("Panel2")->isVisible());
    QCOMPARE(gui.edit1()->text(), QString());
    QVERIFY(padShown());
    QCOMPARE(QApplication::focusWidget(), gui.edit1());
    tapPad(QStringLiteral("7"));
    tapPadOk();
    QVERIFY(gui.control("calc")->isHidden());
    QVERIFY(!padShown());
  }

  // Typed on the pad and on a keyboard into the same answer, confirmed by Enter.
  void keyboardAndPadServeTogether() {
    askSevenTimesOneByTouch();
    tapPad(QStringLiteral("0"));
    gui.type(QStringLiteral("0"));
    tapPad(QStringLiteral("9<"));
    gui.type(QStringLiteral("7"));
    QCOMPARE(gui.edit1()->text(), QStringLiteral("007"));
    gui.pressEnter();
    QVERIFY(gui.control("calc")->isHidden());
    QVERIFY(!padShown());
    QCOMPARE(gui.rowText(2), QStringLiteral("7 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 ="));
  }

  // Orca reads each key as a button by its name.
  void padKeysAreNamedButtons_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    for (int digit = 0; digit <= 9; ++digit)
      QTest::addRow("%d", digit) << "numberPadKey" + QString::number(digit) << QString::number(digit);
    QTest::newRow("delete") << "numberPadDelete"
                            << "cancella";
    QTest::newRow("OK") << "numberPadOk"
                        << "OK";
  }
  void padKeysAreNamedButtons() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    askSevenTimesOneByTouch();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(padKey(key));
    QVERIFY(read != nullptr);
    QCOMPARE(read->role(), QAccessible::Button);
    QCOMPARE(read->text(QAccessible::Name), name);
    QVERIFY(!read->state().invisible);
    QVERIFY(read->actionInterface() != nullptr);
    QVERIFY(read->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }

  // Drawn like the cells, in a panel like the question panel.
  void padLooksLikeTheBoard() {
    askSevenTimesOneByTouch();
    QCOMPARE(pad()->frameShape(), QFrame::Panel);
    QCOMPARE(pad()->frameShadow(), QFrame::Raised);
    QCOMPARE(pad()->lineWidth(), 1);
    QCOMPARE(gui.background(pad()), toQColor(clTeal));
    QWidget* seven = padKey(QStringLiteral("numberPadKey7"));
    QCOMPARE(seven->font(), gui.cell(1, 1)->font());
    QCOMPARE(seven->focusPolicy(), Qt::NoFocus);
    const QPoint inside = seven->rect().center() + QPoint(0, seven->height() / 3);
    QCOMPARE(seven->grab().toImage().pixelColor(inside), toQColor(clMoneyGreen));
    finger.down(seven);
    QCOMPARE(seven->grab().toImage().pixelColor(inside), toQColor(clLime));
    finger.up();
    QCOMPARE(gui.edit1()->text(), QStringLiteral("7"));
  }

  // Start panel, "=", the total, "continua", the menu and a message box's
  // OK: a whole exercise by touch alone, with the pad for every answer.
  void wholeExercisePlayedByTouchAlone() {
    gui.open(kReductionExample + allPlus(3));
    chooseLevelByTouch(0);
    for (const WorkedStep& step : kReductionSteps) {
      finger.tap(gui.cell(step.r, step.c));
      QCOMPARE(gui.label1(), QString::fromLatin1(step.question));
      QVERIFY(padShown());
      tapPad(QString::fromLatin1(step.answer));
      tapPadOk();
      QVERIFY(!padShown());
    }
    QCOMPARE(gui.rowText(5), QStringLiteral("42 - 12 + 7 = 37"));
    auto* continua = gui.control<QPushButton>("continua");
    QVERIFY(continua->isVisible());

    auto* menu = gui.control<QMenuBar>("MainMenu1");
    finger.down(menu, menu->actionGeometry(gui.control<QAction>("Informazioni1")).center());
    finger.up();
    const QList<MessageBoxRequest> boxes = gui.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text.split(QLatin1Char('\r')), kInformationLines);

    finger.tap(continua);
    QVERIFY(continua->isHidden());
    QCOMPARE(gui.rowText(1), QStringLiteral("18 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 ="));
    finger.tap(gui.cell(1, 24));
    QCOMPARE(gui.label1(), QStringLiteral("totale ="));
    tapPad(QStringLiteral("73"));
    tapPadOk();
    QCOMPARE(gui.cell(1, 25)->text(), QStringLiteral("73"));
    QVERIFY(continua->isVisible());
    QVERIFY(!padShown());
  }

  // The OK of a message box, touched, closes it.
  void aMessageBoxClosesByTouch() {
    const auto box =
        makeMessageBox({QMessageBox::Critical, QStringLiteral("Quorvi"), QStringLiteral("errore")}, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    finger.tap(box->button(QMessageBox::Ok));
    QTRY_VERIFY(box->isHidden());
    QCOMPARE(box->clickedButton(), box->button(QMessageBox::Ok));
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestTouch)
#include "tst_touch.moc"
