// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "finger.h"
#include "session/worked_exercise.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

// From Edit1 on: calc, continua, Panel1; the cells are never in it.
const QStringList kTabOrder{"BitBtn1", "continua", "livelloItem1", "livelloItem2", "livelloItem3", "BitBtn2"};

// The cell that holds the keyboard focus, which Space and Enter would press.
CellLabel* framedCell() { return qobject_cast<CellLabel*>(QApplication::focusWidget()); }

// The top-left pixel of a cell as drawn: the frame's colour when framed.
QColor corner(CellLabel* cell) { return cell->grab().toImage().pixelColor(0, 0); }

// What typedAnswerIsJudged expects after an answer is confirmed. Nothing and ErrorBox keep the
// typed text, while Cleared, NoPicture and Closed empty it; Closed alone ends the question.
enum class Reaction { Nothing, Cleared, ErrorBox, NoPicture, Closed };

// What takes a held press away from the cell before its release.
enum class PressTaken { FocusLost, InformationMessage, ErrorBox, PopupGrab, TouchCancelled };

// The timer's tick, at once, as its timeout signal: the tests never wait on
// the clock for it.
void tick(QTimer* timer) {
  // The signal is called by name because QTimer::timeout takes a private argument and cannot be
  // emitted from outside. The direct connection runs the slots before this returns, so callers can
  // check the result on the next line. Emitting it does not stop the timer: when a test finds the
  // timer inactive after a tick, a connected slot has stopped it.
  if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection)) qFatal("Timer1 does not tick");
}

}  // namespace

// Qt Test runs each private slot as a test on one instance of this class, so gui and finger live
// through the whole run. A slot whose name ends in _data fills the table for the slot named
// without it, which then runs once for each row. A test opens its own window first, mostly with
// scripted draws that fix the numbers on the board.
class TestQuorvi1 : public QObject {
  Q_OBJECT

  WindowFixture gui;
  // Carries a touch from hold() to releaseLate(), so the two calls must be given the same byTouch.
  Finger finger;

  // The left button or a finger down on a cell, and kept there.
  void hold(CellLabel* cell, bool byTouch) {
    // Both ways aim at the centre of the cell. The mouse press goes to the window's handle and not
    // to the cell, so that Qt picks the widget under the point and makes it the holder of the
    // mouse, as with a real press. That hold is what a popup or a lost focus later takes away.
    if (byTouch) {
      finger.down(cell);
    } else {
      QTest::mousePress(gui.window().windowHandle(), Qt::LeftButton, {},
                        cell->mapTo(&gui.window(), cell->rect().center()));
    }
  }

  // The release that never reached the cell comes after all: it changes nothing.
  void releaseLate(CellLabel* cell, bool byTouch) {
    // Aimed at the same point as hold(), so the position gives the window no reason to ignore it:
    // the press must already have ended.
    if (byTouch) {
      finger.up();
    } else {
      QTest::mouseRelease(gui.window().windowHandle(), Qt::LeftButton, {},
                          cell->mapTo(&gui.window(), cell->rect().center()));
    }
  }

  // Call it while hold() keeps the cell pressed. The ErrorBox case also needs an invalid answer
  // already typed, such as "1a"; with an empty answer box Enter would bring no box.
  void takeThePress(PressTaken how, CellLabel* cell) {
    switch (how) {
      case PressTaken::FocusLost:
        // With no active window the application has no focus widget either, which is what the
        // window sees when the user switches to another program.
        QApplication::setActiveWindow(nullptr);
        break;
      case PressTaken::InformationMessage:
        QTest::keyClick(&gui.window(), Qt::Key_F1);
        break;
      case PressTaken::ErrorBox:
        gui.pressEnter();
        break;
      case PressTaken::PopupGrab: {
        // The braces of this case keep the menu's declaration out of reach of the next label,
        // which C++ would otherwise refuse to jump to. The menu lives on the stack, so it is gone
        // before the caller looks at the cell.
        QMenu menu(&gui.window());
        menu.addAction(QStringLiteral("popup"));
        menu.popup(cell->mapToGlobal(cell->rect().bottomRight()));
        // A popup takes the mouse once it is on screen, so the release must wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseRelease(&menu, Qt::LeftButton, {}, QPoint(1, 1));
        menu.close();
        break;
      }
      case PressTaken::TouchCancelled: {
        // A cancel carries no touch points, so it is tied to the running touch by its device: it
        // must be the screen that finger pressed on.
        QTouchEvent cancel(QEvent::TouchCancel, Finger::touchScreen());
        QCoreApplication::sendEvent(gui.window().windowHandle(), &cancel);
        break;
      }
    }
  }

  // Level "2" by Enter at start, then the 7 x 1 cell pressed: the question is open.
  void askSevenTimesOne() {
    // Level "2" is the choice at start, so Enter needs no click before it. The focus is checked
    // last because the tests go on by typing, and the keys must land in Edit1.
    gui.open(kSevenTimesOne);
    gui.pressEnter();
    gui.click(gui.cell(1, 2));
    QCOMPARE(gui.label1(), QStringLiteral("7 x 1 ="));
    QCOMPARE(QApplication::focusWidget(), gui.edit1());
  }

  // The index counts from 0 while the captions count from 1: chooseLevel(0) picks "1". The OK
  // button is what applies the choice, makes the cells and uses up the draws of the first
  // exercise.
  void chooseLevel(int index) {
    gui.choose(gui.level(index));
    gui.click(gui.control("BitBtn2"));
  }

 private slots:
  // Qt Test calls this after each test and each data row, failed ones too, so the next open()
  // never meets a window left over.
  void cleanup() { gui.close(); }

  void startShowsOnlyTheStartPanelWithTheLevelFocused() {
    Tquorvi1f& w = gui.open();
    QCOMPARE(w.objectName(), QStringLiteral("quorvi1f"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorvi"));

    QVERIFY(gui.control("Panel1")->isVisible());
    for (const char* hidden : {"calc", "Panel2", "continua"})
      QVERIFY2(gui.control(hidden)->isHidden(), hidden);
    // The first frame shows no cell, so none is made for it.
    QCOMPARE(w.findChildren<CellLabel*>().size(), 0);
    // Asking the fixture for a cell makes the board, which is why the count of zero comes before
    // this loop and the full count after it. Rows and columns count from 1, and the rows differ in
    // length.
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        CellLabel* cell = gui.cell(r, c);
        QCOMPARE(cell->objectName(), QString::fromStdString(Board::cellName(r, c)));
        QVERIFY(cell->isHidden());
        // Row 2 alone starts disabled and cream; the other rows start enabled and money green,
        // though all are hidden.
        QCOMPARE(cell->isEnabled(), r != 2);
        QCOMPARE(gui.background(cell), toQColor(r == 2 ? clCream : clMoneyGreen));
      }
    }
    // The small "l" matters: other cells of the row are found as "La01" and the like, and names
    // are compared with their case.
    QCOMPARE(gui.cell(1, 25)->objectName(), QStringLiteral("la25"));
    QCOMPARE(w.findChildren<CellLabel*>().size(), Board::kCellCount);

    QCOMPARE(gui.background(gui.control("clientArea")), toQColor(clTeal));
    QCOMPARE(gui.background(gui.control("calc")), toQColor(clTeal));
    QCOMPARE(gui.background(gui.control("Panel1")), toQColor(clSkyBlue));
    QCOMPARE(gui.background(gui.control("Label1")), toQColor(clSilver));
    for (const char* name : {"calc", "Panel1", "Panel2"}) {
      auto* panel = gui.control<QFrame>(name);
      QCOMPARE(panel->frameShape(), QFrame::Panel);
      QCOMPARE(panel->frameShadow(), QFrame::Raised);
      QCOMPARE(panel->lineWidth(), 1);
    }

    QCOMPARE(gui.control<QLabel>("Label3")->text(),
             QStringLiteral("Dopo aver scelto il grado di difficoltà..."));
    QCOMPARE(gui.control<QLabel>("Label2")->text(),
             QStringLiteral("Clicca col mouse sull'operazione da eseguire"));
    auto* livello = gui.control<RadioGroup>("livello");
    QCOMPARE(livello->title(), QStringLiteral("Grado di difficoltà"));
    QCOMPARE(livello->count(), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(livello->item(i)->text(), QString::number(i + 1));
    // Index 1 is the caption "2", which is why a bare Enter at start gives level two.
    QCOMPARE(livello->itemIndex(), 1);
    for (const char* ok : {"BitBtn1", "BitBtn2"}) {
      QCOMPARE(gui.control<QPushButton>(ok)->text(), QStringLiteral("OK"));
      QVERIFY(!gui.control<QPushButton>(ok)->icon().isNull());
    }
    QCOMPARE(gui.control<QPushButton>("continua")->text(), QStringLiteral("continua"));
    auto* image1 = gui.control<QLabel>("Image1");
    // Unscaled and held to the top left, the picture keeps its own size whatever the layout does
    // around it.
    QCOMPARE(image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!image1->hasScaledContents());
    auto* information = gui.control<QAction>("Informazioni1");
    QCOMPARE(information->text(), QStringLiteral("Informazioni"));
    // Without a submenu the entry acts straight from the menu bar, so a single click on it brings
    // the message.
    QVERIFY(!information->menu());
    QVERIFY(gui.control<QMenuBar>("MainMenu1")->actions().contains(information));

    // The timer runs from the start with no wrong answer given. Tests that watch it later send
    // this first tick themselves to get it out of the way.
    auto* timer = gui.control<QTimer>("Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);

    QCOMPARE(QApplication::focusWidget(), gui.level(1));
    // The loop above has made all the cells by now, so this also shows that making them adds
    // nothing to the tab order.
    QCOMPARE(gui.tabOrder(), kTabOrder);
  }

  // At start nothing is made of the board; the level's OK makes every cell,
  // drawn below the panels and walked first, in board order, as if the cells
  // had been there from the start.
  void choosingALevelMakesTheCellsBelowThePanels() {
    Tquorvi1f& w = gui.open(kSevenTimesOne);
    QCOMPARE(w.findChildren<CellLabel*>().size(), 0);
    gui.pressEnter();
    QList<QWidget*> onBoard;
    // Qt keeps a widget's children in stacking order, the lowest first, and appends new ones at
    // the top. Cells made after the panels must therefore be moved down, or they would cover the
    // panels. Children that are not widgets are left out so that the positions can be compared
    // with the cell count.
    for (QObject* child : gui.control("clientArea")->children()) {
      if (auto* widget = qobject_cast<QWidget*>(child)) onBoard.append(widget);
    }
    QCOMPARE(w.findChildren<CellLabel*>().size(), Board::kCellCount);
    QCOMPARE(onBoard.indexOf(gui.cell(1, 1)), 0);
    // The cells fill positions 0 to kCellCount - 1 without a gap, so calc, the lowest of the
    // panels, comes right at kCellCount.
    QCOMPARE(onBoard.indexOf(gui.cell(Board::kRows, Board::cellsInRow(Board::kRows))), Board::kCellCount - 1);
    QCOMPARE(onBoard.indexOf(gui.control("calc")), Board::kCellCount);
    QVERIFY(gui.cell(1, 1)->isVisible());
    QCOMPARE(gui.cell(1, 1)->text(), QStringLiteral("7"));
  }
  void enterAtStartStartsLevelTwoUnlessShiftCtrlOrAltIsHeld() {
    // Draws of 0 give the lowest numbers of a level, so the row at the end also tells which level
    // was started: 30 is the lowest first number of level two.
    Tquorvi1f& w = gui.open(allPlus(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    // The keypad's Enter comes with KeypadModifier set. It must not count as a held key, or the
    // plain keypad Enter below would be refused together with this one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier);
    QVERIFY(gui.control("Panel1")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(gui.control("Panel1")->isHidden());
    QCOMPARE(w.state().addRange, kLevelPresets[1].addRange);
    // Twelve numbers and the signs after them fill columns 1 to 24. The "=" is therefore in column
    // 24 and the total goes to column 25.
    QCOMPARE(gui.rowText(1), QStringLiteral("30 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 ="));
  }

  // The first number is the lowest of the level plus the draw. Level 1 spans 20 values, 15 + 0 to
  // 15 + 19 = 34; level 2 spans 30, up to 30 + 29 = 59; level 3 spans 50, up to 40 + 49 = 89.
  // Testing both ends catches a range that is one too short or too long.
  void levelChoiceSetsTheFirstOperandRange_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("firstOperand");
    QTest::newRow("level 1 lowest") << 0 << 0 << "15";
    QTest::newRow("level 1 highest") << 0 << 19 << "34";
    QTest::newRow("level 2 lowest") << 1 << 0 << "30";
    QTest::newRow("level 2 highest") << 1 << 29 << "59";
    QTest::newRow("level 3 lowest") << 2 << 0 << "40";
    QTest::newRow("level 3 highest") << 2 << 49 << "89";
  }
  void levelChoiceSetsTheFirstOperandRange() {
    QFETCH(int, level);
    QFETCH(int, draw);
    QFETCH(QString, firstOperand);
    gui.open(allPlus(draw));
    chooseLevel(level);
    QCOMPARE(gui.cell(1, 1)->text(), firstOperand);
    // The script must be used up exactly: a draw left over means the exercise was built with fewer
    // draws than allPlus supplies.
    QVERIFY(gui.random().exhausted());
  }

  // Positions, sizes and the cells' font are the design numbers times the screen height over 500,
  // each rounded by itself. At 768 the factor is 1.536: the cell width 22 becomes 33.79, so 34,
  // and the font size 12 becomes 18.43, so 18.
  void layoutScalesWithTheScreenHeight_data() {
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QRect>("firstCell");
    QTest::addColumn<QRect>("lastCellOfRowOne");
    QTest::addColumn<int>("cellPoints");
    QTest::addColumn<QRect>("startPanel");
    QTest::addColumn<QRect>("startButton");
    QTest::addColumn<QSize>("clientArea");
    // The factor is 1 here, so this row holds the design numbers from which the other rows can be
    // worked out.
    QTest::newRow("500: as designed")
        << 500 << QRect(32, 32, 22, 20) << QRect(608, 32, 22, 20) << 12 << QRect(216, 199, 390, 218)
        << QRect(256, 120, 97, 33) << QSize(680, 442);
    // The factor 1.5 gives true halves: the panel's top 199 becomes 298.5 and must be 299, where
    // rounding half to even would give 298. The button's 97 x 33 becomes 145.5 x 49.5, so 146 x
    // 50.
    QTest::newRow("750: halves away from zero")
        << 750 << QRect(48, 48, 33, 30) << QRect(912, 48, 33, 30) << 18 << QRect(324, 299, 585, 327)
        << QRect(384, 180, 146, 50) << QSize(1020, 663);
    QTest::newRow("768") << 768 << QRect(49, 49, 34, 31) << QRect(934, 49, 34, 31) << 18
                         << QRect(332, 306, 599, 335) << QRect(393, 184, 149, 51) << QSize(1044, 679);
    QTest::newRow("1080") << 1080 << QRect(69, 69, 48, 43) << QRect(1313, 69, 48, 43) << 26
                          << QRect(467, 430, 842, 471) << QRect(553, 259, 209, 71) << QSize(1469, 955);
  }
  void layoutScalesWithTheScreenHeight() {
    QFETCH(int, screenHeight);
    QFETCH(QRect, firstCell);
    QFETCH(QRect, lastCellOfRowOne);
    QFETCH(int, cellPoints);
    QFETCH(QRect, startPanel);
    QFETCH(QRect, startButton);
    QFETCH(QSize, clientArea);
    // No draws are scripted because no level is chosen: geometry and fonts can be read while the
    // start panel is still up.
    gui.open({}, screenHeight);
    QCOMPARE(gui.cell(1, 1)->geometry(), firstCell);
    QCOMPARE(gui.cell(1, 25)->geometry(), lastCellOfRowOne);
    QCOMPARE(gui.control("Panel1")->geometry(), startPanel);
    QCOMPARE(gui.control("BitBtn2")->geometry(), startButton);
    // Two groups of fonts: the widgets here grow with the layout, while those in the next loop
    // stay at 12 points at each height tested.
    for (const char* ownFont : {"La01", "Lk05", "Label1", "Edit1"}) {
      QCOMPARE(gui.control(ownFont)->font().pointSize(), cellPoints);
    }
    for (const char* windowFont : {"Label2", "Label3", "livello", "livelloItem2", "BitBtn2", "continua"}) {
      QCOMPARE(gui.control(windowFont)->font().pointSize(), 12);
    }
    QWidget* edit1 = gui.edit1();
    // At the design height the box is 28 high. At the others it takes the height it asks for
    // itself, which depends on font and style, so the test compares it with the hint and not with
    // a fixed number.
    QCOMPARE(edit1->height(), screenHeight == 500 ? 28 : edit1->sizeHint().height());

    // The window opens restored at its design size: a larger layout scrolls.
    QCOMPARE(gui.control("clientArea")->size(), clientArea);
    auto* scroller = gui.control<QScrollArea>("scroller");
    // A maximum above 0 means that the content is larger than the view. Both bars must agree:
    // nothing to scroll at 500, both directions at the greater heights.
    for (const QScrollBar* bar : {scroller->horizontalScrollBar(), scroller->verticalScrollBar()}) {
      QCOMPARE(bar->maximum() > 0, screenHeight > 500);
    }
  }

  // The tick that hides the "NO!" picture also comes once after the start, when there is no
  // picture to hide. It must then stop the timer and leave the panels as they are.
  void firstTickChangesNothingVisible() {
    gui.open();
    auto* timer = gui.control<QTimer>("Timer1");
    const QList<QWidget*> panels{gui.control("Panel1"), gui.control("calc"), gui.control("Panel2"),
                                 gui.control("continua")};
    QList<bool> before;
    for (QWidget* panel : panels) before.append(panel->isVisible());
    QVERIFY(timer->isActive());
    tick(timer);
    QVERIFY(!timer->isActive());
    // Compared by position, so before must be filled in the order of panels.
    for (qsizetype i = 0; i < panels.size(); ++i) QCOMPARE(panels[i]->isVisible(), before[i]);
  }

  // The first wrong answer shows Panel2 and starts the timer, and the tick hides Panel2 and stops
  // the timer. Answers in between, wrong or right, must leave the timer alone, or a child who
  // answers quickly would keep the picture up.
  void noPictureGoesAtTheTickArmedByTheFirstWrongAnswer() {
    askSevenTimesOne();
    auto* timer = gui.control<QTimer>("Timer1");
    QWidget* panel2 = gui.control("Panel2");
    tick(timer);  // the tick after start
    // The timer must be at rest here, so that the start by the wrong answer is recorded as a
    // change.
    QVERIFY(!timer->isActive());
    // Every start and stop of the timer: a restart would stop and start it
    // again, pushing its tick back.
    QList<bool> changes;
    // The notifier object must be kept, since watching ends when it is destroyed. It is declared
    // after the list it appends to and so is destroyed before it.
    const QPropertyNotifier watch =
        timer->bindableActive().addNotifier([&] { changes.append(timer->isActive()); });

    gui.answer(QStringLiteral("8"));
    QVERIFY(panel2->isVisible());
    QCOMPARE(gui.control<QLabel>("Image1")->pixmap().size(), QSize(119, 110));
    QCOMPARE(changes, QList<bool>{true});
    QCOMPARE(timer->interval(), 1000);
    gui.answer(QStringLiteral("9"));
    QVERIFY(panel2->isVisible());
    // Asking isActive() would not do, as a restarted timer is active too. The list would show the
    // restart as true, false, true.
    QVERIFY2(changes == QList<bool>{true}, "a second wrong answer restarted the timer");
    gui.answer(QStringLiteral("7"));  // right: the question closes, the tick stays
    QVERIFY(gui.control("calc")->isHidden());
    QVERIFY(panel2->isVisible());
    QVERIFY2(changes == QList<bool>{true}, "the right answer restarted the timer");
    // The question is already closed, so the picture's removal depends on the tick and not on an
    // open question.
    tick(timer);
    QVERIFY(panel2->isHidden());
    QVERIFY(!timer->isActive());
    // The extra parentheses keep the comma between the braces from splitting the macro's argument.
    QCOMPARE(changes, (QList<bool>{true, false}));
  }

  // Every answer cleared from Edit1 takes its typing with it: an undo
  // history kept from question to question would grow all day long.
  void aClearedAnswerLeavesNothingToUndo() {
    askSevenTimesOne();
    QLineEdit* edit1 = gui.edit1();
    gui.type(QStringLiteral("8"));
    // Shows that typing does fill the undo history; without this the checks below could pass on a
    // box that never had one.
    QVERIFY(edit1->isUndoAvailable());
    gui.pressEnter();  // wrong: cleared, the question stays
    QCOMPARE(edit1->text(), QString());
    // An empty box is not enough: QLineEdit::clear() can itself be undone and would leave the old
    // answer one step away, while setText() empties the history too.
    QVERIFY(!edit1->isUndoAvailable());
    gui.answer(QStringLiteral("7"));  // right: cleared, the question closes
    QCOMPARE(edit1->text(), QString());
    QVERIFY(!edit1->isUndoAvailable());
  }

  void informationMessageShowsTheRulesLineByLine() {
    gui.open();
    auto* menu = gui.control<QMenuBar>("MainMenu1");
    // The entries of a menu bar are not widgets, so the click is aimed at the middle of the area
    // the bar gives to the action.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(gui.control<QAction>("Informazioni1")).center());
    const QList<MessageBoxRequest> boxes = gui.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    // The request carries the lines joined by carriage returns. The box built from it further down
    // has line feeds, so makeMessageBox() does the change and the window need not.
    QCOMPARE(boxes[0].text, kInformationLines.join(QLatin1Char('\r')));
    // The box takes its title from the running program and not from the window, which is titled
    // "Quorvi".
    QCOMPARE(boxes[0].title, QStringLiteral("tst_quorvi1"));
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);

    const auto shown = makeMessageBox(boxes[0], &gui.window());
    QCOMPARE(shown->text().split(QLatin1Char('\n')), kInformationLines);
    QCOMPARE(shown->standardButtons(), QMessageBox::Ok);
    QCOMPARE(shown->windowTitle(), QStringLiteral("tst_quorvi1"));
  }

  // The first character decides first: no text does nothing, and anything but a digit clears the
  // box. After a leading digit the whole text must be a decimal integer that fits, or the error
  // box comes. A number is then compared by value, so "007" is right for 7 x 1. The rows take
  // turns between Enter and the OK button, which must judge alike.
  void typedAnswerIsJudged_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<Reaction>("reaction");
    QTest::newRow("empty") << "" << true << Reaction::Nothing;
    QTest::newRow("letter") << "a" << false << Reaction::Cleared;
    QTest::newRow("leading blank") << " 7" << true << Reaction::Cleared;
    QTest::newRow("minus") << "-7" << false << Reaction::Cleared;
    QTest::newRow("trailing blank") << "7 " << true << Reaction::ErrorBox;
    QTest::newRow("decimal point") << "7.0" << false << Reaction::ErrorBox;
    QTest::newRow("comma") << "7,0" << true << Reaction::ErrorBox;
    QTest::newRow("hexadecimal") << "0x0C" << false << Reaction::ErrorBox;
    // Eleven digits, far above 2147483647, the largest 32-bit int: the text is refused as no valid
    // number instead of being judged as a wrong one.
    QTest::newRow("overflow") << "99999999999" << true << Reaction::ErrorBox;
    QTest::newRow("leading zeros") << "007" << false << Reaction::Closed;
    QTest::newRow("wrong number") << "8" << true << Reaction::NoPicture;
    QTest::newRow("right number by OK") << "7" << false << Reaction::Closed;
    QTest::newRow("right number by Enter") << "7" << true << Reaction::Closed;
  }
  void typedAnswerIsJudged() {
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(Reaction, reaction);
    askSevenTimesOne();
    gui.type(typed);
    // Nothing is filtered while typing, so blanks, signs and letters do reach the judging.
    QCOMPARE(gui.edit1()->text(), typed);
    if (byEnter) {
      gui.pressEnter();
    } else {
      gui.click(gui.control("BitBtn1"));
    }

    const QList<MessageBoxRequest> boxes = gui.takeBoxes();
    QCOMPARE(boxes.size(), reaction == Reaction::ErrorBox ? 1 : 0);
    if (reaction == Reaction::ErrorBox) {
      // The message quotes the text just as typed, with its trailing blank if it has one.
      QCOMPARE(boxes[0].text, "'" + typed + "' is not a valid integer value.");
      QCOMPARE(boxes[0].icon, QMessageBox::Critical);
      QCOMPARE(boxes[0].title, QStringLiteral("tst_quorvi1"));
    }
    // Text that brings the error box stays, so the child can correct it.
    const bool kept = reaction == Reaction::Nothing || reaction == Reaction::ErrorBox;
    QCOMPARE(gui.edit1()->text(), kept ? typed : QString());
    QCOMPARE(gui.control("Panel2")->isVisible(), reaction == Reaction::NoPicture);
    if (reaction == Reaction::NoPicture) QCOMPARE(gui.background(gui.control("Panel2")), toQColor(clBlue));
    const bool closed = reaction == Reaction::Closed;
    QCOMPARE(gui.control("calc")->isVisible(), !closed);
    QCOMPARE(gui.label1(), closed ? QString() : QStringLiteral("7 x 1 ="));
    // The right answer writes the product in place of the three worked cells: 7 x 1 becomes 7,
    // followed by the ten remaining numbers. With any other reaction row 2 stays empty.
    QCOMPARE(gui.rowText(2),
             closed ? QStringLiteral("7 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 =") : QString());
  }

  void cellsReportPressAndReleaseOfAnyButton() {
    // In this row the numbers stand in odd columns and the signs in even ones: x in 4 and 14, ":"
    // in 8, "=" in 24. The other tests on this example pick their cells by these columns.
    gui.open(kReductionExample);
    chooseLevel(0);
    QCOMPARE(gui.rowText(1), QStringLiteral("17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 ="));

    // The right button picks an operation as the left one does.
    CellLabel* times = gui.cell(1, 4);
    QTest::mousePress(times, Qt::RightButton, {}, times->rect().center());
    QCOMPARE(gui.background(times), toQColor(clLime));
    QCOMPARE(gui.label1(), QStringLiteral("3 x 4 ="));
    QTest::mouseRelease(times, Qt::RightButton, {}, times->rect().center());
    QCOMPARE(gui.background(times), toQColor(clMoneyGreen));

    // A refused press shows red; released away from the cell, the release still
    // reaches it; the open question stays.
    CellLabel* plus = gui.cell(1, 2);
    QTest::mousePress(plus, Qt::LeftButton, {}, plus->rect().center());
    QCOMPARE(gui.background(plus), toQColor(clRed));
    QWidget* clientArea = gui.control("clientArea");
    // The event is handed to clientArea itself and not to the pressed cell, so ending a press
    // cannot rest on the cell's own release event alone.
    QTest::mouseRelease(clientArea, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(gui.background(plus), toQColor(clMoneyGreen));
    QCOMPARE(gui.label1(), QStringLiteral("3 x 4 ="));

    // Worked and not yet live cells are greyed and ignore every button, and so do hidden ones.
    gui.answer(QStringLiteral("12"));
    // Row 2 fills as row 1 is worked: after 3 x 4 it ends at the product, and what follows waits
    // for 20 : 5.
    QCOMPARE(gui.rowText(2), QStringLiteral("17 + 12"));
    // One cell of each kind: worked, in a row not yet live, and hidden because the total is still
    // to come.
    for (CellLabel* ignoring : {times, gui.cell(2, 1), gui.cell(1, 25)}) {
      for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        const QColor before = gui.background(ignoring);
        QTest::mousePress(ignoring, button, {}, ignoring->rect().center());
        QCOMPARE(gui.background(ignoring), before);
        QVERIFY(gui.control("calc")->isHidden());
        QTest::mouseRelease(ignoring, button, {}, ignoring->rect().center());
      }
    }
    QVERIFY(!times->isEnabled());
    QCOMPARE(gui.background(times), toQColor(clCream));
  }

  // Column 4 is the x, which is accepted and held in lime; column 2 is the first +, refused and
  // held in red. An accepted press leaves its question open, a refused one opens none.
  void releaseOverAnotherCellRestoresThePressedOne_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("pressed");  // column in row 1
    QTest::addColumn<QColor>("held");
    QTest::addColumn<QString>("question");
    QTest::newRow("left, accepted") << Qt::LeftButton << 4 << toQColor(clLime) << QStringLiteral("3 x 4 =");
    QTest::newRow("right, accepted") << Qt::RightButton << 4 << toQColor(clLime) << QStringLiteral("3 x 4 =");
    QTest::newRow("middle, accepted")
        << Qt::MiddleButton << 4 << toQColor(clLime) << QStringLiteral("3 x 4 =");
    QTest::newRow("left, refused") << Qt::LeftButton << 2 << toQColor(clRed) << QString();
    QTest::newRow("right, refused") << Qt::RightButton << 2 << toQColor(clRed) << QString();
    QTest::newRow("middle, refused") << Qt::MiddleButton << 2 << toQColor(clRed) << QString();
  }

  // Any button, released over another live cell of the row: the pressed cell
  // gets its release and turns money green; the cell under the pointer is
  // left alone, as is the question the press opened.
  void releaseOverAnotherCellRestoresThePressedOne() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, pressed);
    QFETCH(QColor, held);
    QFETCH(QString, question);
    Tquorvi1f& w = gui.open(kReductionExample);
    chooseLevel(0);
    CellLabel* cell = gui.cell(1, pressed);
    CellLabel* under = gui.cell(1, 8);  // the ":" of 20 : 5, live
    // Press, move and release go through the window's handle, so that Qt keeps sending them to the
    // pressed cell while the pointer is over another.
    QTest::mousePress(w.windowHandle(), button, {}, cell->mapTo(&w, cell->rect().center()));
    QCOMPARE(gui.background(cell), held);
    QTest::mouseMove(w.windowHandle(), under->mapTo(&w, under->rect().center()));
    QTest::mouseRelease(w.windowHandle(), button, {}, under->mapTo(&w, under->rect().center()));
    QCOMPARE(gui.background(cell), toQColor(clMoneyGreen));
    QCOMPARE(gui.background(under), toQColor(clMoneyGreen));
    QCOMPARE(gui.label1(), question);
    // A clicked column of 0 stands for no open question, as columns count from 1. A refused press
    // must not leave its own column there.
    QCOMPARE(w.state().clickedColumn, question.isEmpty() ? 0 : pressed);
  }

  // Two reasons are told apart: a number is never an operation, in whatever row, and a + or - of
  // row 1 must wait for the multiplications and divisions. The last row adds an open question,
  // which must outlive the refusal.
  void refusedPressShowsItsReasonInWords_data() {
    QTest::addColumn<QString>("before");  // what the child did first: "", "question" or "row 2"
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("reason");
    const QString mulDivFirst = QStringLiteral("Prima le moltiplicazioni e le divisioni.");
    const QString number = QStringLiteral("Questo è un numero. Scegli un'operazione.");
    QTest::newRow("+ in row 1 before its x and :") << QString() << 1 << 2 << mulDivFirst;
    QTest::newRow("a number in row 1") << QString() << 1 << 1 << number;
    QTest::newRow("a number in a later row") << QStringLiteral("row 2") << 2 << 3 << number;
    QTest::newRow("- in row 1 with a question open") << QStringLiteral("question") << 1 << 6 << mulDivFirst;
  }

  // The reason shows as the cell turns red, stays two seconds past the
  // release, then goes; the exercise is left as it was.
  void refusedPressShowsItsReasonInWords() {
    QFETCH(QString, before);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, reason);
    gui.open(kReductionExample);
    chooseLevel(0);
    if (before == QLatin1String("question")) gui.click(gui.cell(1, 4));  // 3 x 4 =
    if (before == QLatin1String("row 2")) {
      // Works all the x and ":" of row 1: 3 x 4 = 12, 20 : 5 = 4 and 2 x 3 = 6. Row 2 is live
      // after that, and its column 3 holds the 12.
      for (const auto& [c, answer] : {std::pair{4, "12"}, {8, "4"}, {14, "6"}}) {
        gui.click(gui.cell(1, c));
        gui.answer(QString::fromLatin1(answer));
      }
    }
    // Taken before the press, and empty when no question is open, so the same checks below serve
    // both cases.
    const QString question = gui.label1();
    QLabel* note = gui.control<QLabel>("refusalNote");
    QVERIFY(note->isHidden());

    CellLabel* cell = gui.cell(row, column);
    QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center());
    QCOMPARE(gui.background(cell), toQColor(clRed));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), reason);
    QTest::mouseRelease(cell, Qt::LeftButton, {}, cell->rect().center());
    QCOMPARE(gui.background(cell), toQColor(clMoneyGreen));
    QVERIFY(note->isVisible());
    // The note owns the timer of its two seconds. It is looked up by name because Timer1, which
    // hides the picture, is another one.
    auto* linger = note->findChild<QTimer*>(QStringLiteral("linger"));
    QVERIFY(linger && linger->isActive());
    QCOMPARE(linger->interval(), 2000);
    QCOMPARE(gui.label1(), question);
    // The panel stays in step with the question: it is up when a question was open before the
    // refusal, and the refusal does not open it.
    QCOMPARE(gui.control("calc")->isVisible(), !question.isEmpty());
    tick(linger);
    QVERIFY(note->isHidden());
  }

  // Whatever the child does next takes the reason away at once: another
  // press, an answer, the next exercise.
  void reasonGoesAtTheNextAction_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("an accepted press") << QStringLiteral("press x");
    QTest::newRow("the = cell") << QStringLiteral("press =");
    QTest::newRow("a wrong answer") << QStringLiteral("answer");
  }

  void reasonGoesAtTheNextAction() {
    QFETCH(QString, action);
    gui.open(kReductionExample + kReductionExample);
    chooseLevel(0);
    // An answer needs a question to belong to, so 3 x 4 = is opened before the refused press.
    if (action == QLatin1String("answer")) gui.click(gui.cell(1, 4));
    QLabel* note = gui.control<QLabel>("refusalNote");
    // A refused press that is still held: only the next action can take it away.
    CellLabel* number = gui.cell(1, 1);
    QTest::mousePress(number, Qt::LeftButton, {}, number->rect().center());
    QVERIFY(note->isVisible());
    QTest::mouseRelease(number, Qt::LeftButton, {}, number->rect().center());
    if (action == QLatin1String("press x")) gui.click(gui.cell(1, 8));
    if (action == QLatin1String("press =")) gui.click(gui.cell(1, 24));
    // 3 x 4 is 12, so 13 is wrong: the question stays open and still the reason must go.
    if (action == QLatin1String("answer")) gui.answer(QStringLiteral("13"));
    // The test sends no tick to the note's timer, so it is the action that has hidden it.
    QVERIFY(note->isHidden());
  }

  // The total answered right after a refusal: the reason goes with the
  // question, presses on the finished board bring none back, and the next
  // exercise starts without one.
  void newExerciseStartsWithoutAReason() {
    gui.open(kReductionExample + kReductionExample);
    chooseLevel(0);
    QLabel* note = gui.control<QLabel>("refusalNote");
    gui.click(gui.cell(1, 1));
    QVERIFY(note->isVisible());
    // The total may be asked straight from row 1: 17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 = 37.
    gui.click(gui.cell(1, 24));
    gui.answer(QStringLiteral("37"));
    gui.click(gui.cell(1, 1));
    QVERIFY(note->isHidden());
    QTest::mouseClick(gui.control<QPushButton>("continua"), Qt::LeftButton);
    QVERIFY(note->isHidden());
  }

  void acceptedPressShowsNoReason() {
    gui.open(kReductionExample);
    chooseLevel(0);
    QLabel* note = gui.control<QLabel>("refusalNote");
    // The "=" is pressed while 3 x 4 = is still open, so it is accepted without a reason in that
    // state too.
    for (int c : {4, 24}) {
      CellLabel* cell = gui.cell(1, c);
      QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center());
      QVERIFY(note->isHidden());
      QTest::mouseRelease(cell, Qt::LeftButton, {}, cell->rect().center());
      QVERIFY(note->isHidden());
    }
  }

  // Only the error box case confirms an answer, the invalid "1a", and that alone takes the reason
  // away. In the others the reason must outlast the press.
  void aHeldPressEndsWithoutItsRelease_data() {
    QTest::addColumn<PressTaken>("how");
    QTest::addColumn<bool>("answered");  // an answer was confirmed meanwhile
    QTest::newRow("the window loses the focus") << PressTaken::FocusLost << false;
    QTest::newRow("F1 opens the information message") << PressTaken::InformationMessage << false;
    QTest::newRow("Enter brings the error box") << PressTaken::ErrorBox << true;
    QTest::newRow("a popup takes the mouse and the release") << PressTaken::PopupGrab << false;
    QTest::newRow("the touch is cancelled") << PressTaken::TouchCancelled << false;
  }

  // A number of row 1 held down with 3 x 4 = open: red, its reason shown.
  // Whatever takes the press away from the cell ends it as a release would:
  // the cell is money green at once, a box still up or not, and the reason's
  // two seconds start, unless an answer took the reason away. The question
  // stays open; the release that still comes changes nothing.
  void aHeldPressEndsWithoutItsRelease() {
    QFETCH(PressTaken, how);
    QFETCH(bool, answered);
    const bool byTouch = how == PressTaken::TouchCancelled;
    gui.open(kReductionExample);
    chooseLevel(0);
    gui.click(gui.cell(1, 4));
    // Typed before the press, while the answer box has the focus. "1a" starts with a digit, so
    // Enter brings the error box instead of clearing the text.
    if (how == PressTaken::ErrorBox) gui.type(QStringLiteral("1a"));
    CellLabel* cell = gui.cell(1, 1);
    QLabel* note = gui.control<QLabel>("refusalNote");
    auto* linger = note->findChild<QTimer*>(QStringLiteral("linger"));
    hold(cell, byTouch);
    QCOMPARE(gui.background(cell), toQColor(clRed));
    // The two seconds have not begun: they count from the end of the press, however long it is
    // held.
    QVERIFY(note->isVisible() && !linger->isActive());

    QList<QColor> whileUp;
    // The callback runs while a box is up, which is the moment to see whether the cell is already
    // restored. The release goes to the box, so the cell's own window never gets one.
    gui.showRealBoxes([&](QMessageBox& box) {
      whileUp.append(gui.background(cell));
      QTest::mouseRelease(&box, Qt::LeftButton);  // lifted over the box
    });
    takeThePress(how, cell);
    const int boxes = static_cast<int>(gui.takeBoxes().size());
    QCOMPARE(boxes, how == PressTaken::InformationMessage || how == PressTaken::ErrorBox ? 1 : 0);
    // As many green entries as there were boxes: one for F1 and for Enter, and an empty list for
    // the other cases.
    QCOMPARE(whileUp, QList<QColor>(boxes, toQColor(clMoneyGreen)));
    QCOMPARE(gui.background(cell), toQColor(clMoneyGreen));
    QCOMPARE(note->isVisible(), !answered);
    QCOMPARE(linger->isActive(), !answered);
    QCOMPARE(gui.label1(), QStringLiteral("3 x 4 ="));

    // In the two box cases the release was already spent on the box, so it does not come a second
    // time.
    if (how != PressTaken::InformationMessage && how != PressTaken::ErrorBox) releaseLate(cell, byTouch);
    QCOMPARE(gui.background(cell), toQColor(clMoneyGreen));
    QCOMPARE(gui.label1(), QStringLiteral("3 x 4 ="));
    // When an answer has taken the reason away the timer is not running, and the note must be
    // hidden without a tick.
    if (!answered) tick(linger);
    QVERIFY(note->isHidden());
  }

  void continuaStartsANewExerciseAtTheSameLevel() {
    // Two exercises are scripted, one after the other. At level 3 the first is 40 + 11 x 20 = 260,
    // and the second starts with 40 + 9 = 49.
    Tquorvi1f& w = gui.open(allPlus(0) + allPlus(9));
    chooseLevel(2);
    gui.click(gui.cell(1, 24));
    QCOMPARE(gui.label1(), QStringLiteral("totale ="));
    gui.answer(QStringLiteral("260"));
    QCOMPARE(gui.cell(1, 25)->text(), QStringLiteral("260"));
    // Once the total is right, row 1 is worked and greyed; the next exercise must enable it again.
    QVERIFY(!gui.cell(1, 1)->isEnabled());
    auto* continua = gui.control<QPushButton>("continua");
    QVERIFY(continua->isVisible());

    continua->setFocus();  // Enter on a focused button clicks that button
    gui.pressEnter();
    QVERIFY(continua->isHidden());
    QVERIFY(gui.control("Panel1")->isHidden());
    QCOMPARE(w.state().addRange, kLevelPresets[2].addRange);
    QCOMPARE(gui.rowText(1), QStringLiteral("49 + 20 + 20 + 20 + 20 + 20 + 20 + 20 + 20 + 20 + 20 + 20 ="));
    // The total's cell was showing 260 and has to be hidden again, or the old result would stand
    // beside the new row.
    QVERIFY(gui.cell(1, 25)->isHidden());
    QVERIFY(gui.cell(1, 1)->isEnabled());
    QCOMPARE(gui.background(gui.cell(1, 1)), toQColor(clMoneyGreen));
    QVERIFY(gui.random().exhausted());
  }

  // A class's exercises: the window shows the row 1 the core draws for the
  // name, level and number (the sheet's and the page's too), and its title
  // names the exercise, from the start panel on and at each "continua".
  void aNamedExerciseIsTheCoresAndItsTitleSaysWhich_data() {
    // The level is an index from 0, so 2 is level 3. First is the number of the exercise to begin
    // with, as for a child who joins the class at exercise 7.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("brackets");
    QTest::newRow("from the first, level 1") << "3b-martedi" << 0 << 1 << false;
    QTest::newRow("joined late, level 3") << "3b-martedi" << 2 << 7 << false;
    QTest::newRow("another name, level 2") << "4a" << 1 << 1 << false;
    QTest::newRow("with brackets, joined late, level 2") << "3b-martedi" << 1 << 4 << true;
  }
  void aNamedExerciseIsTheCoresAndItsTitleSaysWhich() {
    QFETCH(QString, name);
    QFETCH(int, level);
    QFETCH(int, first);
    QFETCH(bool, brackets);
    const ExerciseKind kind = brackets ? ExerciseKind::Brackets : ExerciseKind::Classic;
    // Two exercises are worked out, first and first + 1, so that the step taken by "continua" can
    // be compared too.
    const std::vector<WorkedExercise> core = workSeries({name.toStdString(), level, first, 2, kind});
    // Joins the captions with single blanks, the form in which the fixture's rowText() gives a
    // row.
    auto rowOne = [](const WorkedExercise& worked) {
      QStringList captions;
      for (const std::string& caption : worked.rows.front()) captions.append(QString::fromStdString(caption));
      return captions.join(QLatin1Char(' '));
    };
    auto title = [&](int number) {
      return QStringLiteral("Quorvi - %1, esercizio %2").arg(name).arg(number);
    };
    // No draws are scripted here: the name, level, number and kind must be enough to give the
    // core's exercise.
    Tquorvi1f& w = gui.openNamed(name.toStdString(), first, kind);
    QCOMPARE(w.windowTitle(), title(first));
    chooseLevel(level);
    QCOMPARE(gui.rowText(1), rowOne(core[0]));
    // The column of the "=" is read from the state and not taken as 24, so this holds for a row 1
    // of any length, with brackets or without.
    gui.click(gui.cell(1, w.state().equalsColumn));
    // The core's own result is the right total, without which "continua" would not appear.
    gui.answer(QString::number(core[0].result));
    QVERIFY(gui.control("continua")->isVisible());
    gui.click(gui.control("continua"));
    QCOMPARE(w.windowTitle(), title(first + 1));
    QCOMPARE(gui.rowText(1), rowOne(core[1]));
  }

  void withoutANameTheTitleStaysTheProgramsName() {
    Tquorvi1f& w = gui.open(allPlus(0) + allPlus(9));
    chooseLevel(0);
    gui.click(gui.cell(1, 24));
    gui.answer(QStringLiteral("0"));
    gui.click(gui.control("continua"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quorvi"));
  }

  void wholeExercisePlayedWithMouseAndKeyboard() {
    gui.open(kReductionExample + allPlus(3));
    chooseLevel(0);
    // The cell is clicked and the question checked before the answer is given, so a wrong step is
    // caught where it happens and not in the rows at the end.
    for (const WorkedStep& step : kReductionSteps) {
      gui.click(gui.cell(step.r, step.c));
      QCOMPARE(gui.label1(), QString::fromLatin1(step.question));
      gui.answer(QString::fromLatin1(step.answer));
    }
    // The rows keep the value of the exercise. From row 2 to row 3, 17 + 12 becomes 29; in row 4,
    // 29 - 4 is 25 and 6 - 6 has dropped out; in row 5, 25 + 8 + 9 is 42, and 42 - 12 + 7 = 37.
    QCOMPARE(gui.rowText(2), QStringLiteral("17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 ="));
    QCOMPARE(gui.rowText(3), QStringLiteral("29 - 4 + 6 - 6 + 8 + 9 - 12 + 7 ="));
    QCOMPARE(gui.rowText(4), QStringLiteral("25 + 8 + 9 - 12 + 7 ="));
    QCOMPARE(gui.rowText(5), QStringLiteral("42 - 12 + 7 = 37"));
    auto* continua = gui.control<QPushButton>("continua");
    QVERIFY(continua->isVisible());
    gui.click(gui.cell(5, 2));  // finished: the board ignores presses
    QVERIFY(gui.control("calc")->isHidden());

    gui.click(continua);
    // The second script draws 3 at level 1, so the first number is 15 + 3 = 18.
    QCOMPARE(gui.rowText(1), QStringLiteral("18 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 ="));
    // The finished exercise had filled rows down to the fifth; all of them must be empty again.
    for (int r = 2; r <= Board::kRows; ++r) QCOMPARE(gui.rowText(r), QString());
  }

  void wholeExercisePlayedFromTheKeyboardAlone() {
    gui.open(kSevenTimesOne + allPlus(0));
    gui.pressEnter();  // level "2"
    QCOMPARE(gui.rowText(1), QStringLiteral("7 x 1 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 ="));
    // After the level is chosen the first cell of the row has the focus, so the arrows work
    // without a click.
    QCOMPARE(framedCell(), gui.cell(1, 1));
    // The frame is drawn in the palette's text colour up to the very edge, so one corner pixel
    // tells a framed cell from an unframed one, which shows its background there.
    QCOMPARE(corner(gui.cell(1, 1)), gui.cell(1, 1)->palette().color(QPalette::WindowText));
    QCOMPARE(corner(gui.cell(1, 3)), toQColor(clMoneyGreen));

    // A refused cell is red while the key is down, as while a mouse button is.
    QTest::keyPress(framedCell(), Qt::Key_Space);
    QCOMPARE(gui.background(gui.cell(1, 1)), toQColor(clRed));
    QTest::keyRelease(framedCell(), Qt::Key_Space);
    QCOMPARE(gui.background(gui.cell(1, 1)), toQColor(clMoneyGreen));
    QVERIFY(gui.control("calc")->isHidden());

    // Held while the window loses the keyboard: its release will never come
    // here, so the press ends at once.
    QTest::keyPress(framedCell(), Qt::Key_Space);
    QCOMPARE(gui.background(gui.cell(1, 1)), toQColor(clRed));
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(gui.background(gui.cell(1, 1)), toQColor(clMoneyGreen));
    QApplication::setActiveWindow(&gui.window());
    // The focus widget is set again once the window is active, so the next check must wait for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QCOMPARE(framedCell(), gui.cell(1, 1));

    gui.pressKey(Qt::Key_Left);  // already at the start of the row
    QCOMPARE(framedCell(), gui.cell(1, 1));
    gui.pressKey(Qt::Key_Right);
    QCOMPARE(framedCell(), gui.cell(1, 2));
    QCOMPARE(corner(gui.cell(1, 1)), toQColor(clMoneyGreen));

    // Accepted: the question opens and takes the focus, and the key's
    // release, which now comes to the answer box, still ends the press.
    QTest::keyPress(framedCell(), Qt::Key_Return);
    QCOMPARE(gui.label1(), QStringLiteral("7 x 1 ="));
    QCOMPARE(gui.background(gui.cell(1, 2)), toQColor(clLime));
    QCOMPARE(QApplication::focusWidget(), gui.edit1());
    // Another press of the Return still held, now in the answer box. The box is empty, so it must
    // do nothing: no message, no text, and the question stays.
    QTest::keyPress(gui.edit1(), Qt::Key_Return, {}, -1);
    QTest::keyRelease(gui.edit1(), Qt::Key_Return);
    QCOMPARE(gui.background(gui.cell(1, 2)), toQColor(clMoneyGreen));
    QVERIFY(gui.takeBoxes().isEmpty());
    QVERIFY(gui.edit1()->text().isEmpty());

    gui.answer(QStringLiteral("7"));
    QCOMPARE(framedCell(), gui.cell(2, 1));  // row 2 is the current row now
    gui.pressKey(Qt::Key_Right);
    gui.pressEnter();
    QCOMPARE(gui.label1(), QStringLiteral("7 + 10 ="));
    gui.answer(QStringLiteral("17"));
    // 7 + 10 gives 17, with nine tens left. Ten numbers and their signs put the "=" in column 20
    // and the total, 17 + 90 = 107, in column 21.
    QCOMPARE(gui.rowText(3), QStringLiteral("17 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 ="));
    QCOMPARE(framedCell(), gui.cell(3, 1));

    gui.pressKey(Qt::Key_End);
    // End stops at the "=", the last cell that can be pressed, and not at the empty total after
    // it.
    QCOMPARE(framedCell(), gui.cell(3, 20));
    gui.pressEnter();
    QCOMPARE(gui.label1(), QStringLiteral("totale ="));
    gui.answer(QStringLiteral("107"));
    QCOMPARE(gui.cell(3, 21)->text(), QStringLiteral("107"));
    // The focus moves to "continua", so one more Enter starts the next exercise without the mouse.
    QCOMPARE(QApplication::focusWidget(), gui.control("continua"));

    gui.pressEnter();
    QCOMPARE(gui.rowText(1), QStringLiteral("30 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 + 10 ="));
    QCOMPARE(framedCell(), gui.cell(1, 1));
    QVERIFY(gui.random().exhausted());
  }

  void keysLeaveTheBoardAloneWhileAQuestionIsOpen() {
    // Level "1": 17 + 3 x 4 - 20 : 5 + ...; the x is in column 4.
    gui.open(kReductionExample);
    QTest::keyClick(gui.level(1), Qt::Key_Left);  // moves the choice to "1"
    QCOMPARE(gui.control<RadioGroup>("livello")->itemIndex(), 0);
    gui.pressEnter();
    QCOMPARE(gui.tabOrder(), kTabOrder);
    // Three steps from column 1 lead to the x in column 4; numbers are stepped on too and not
    // skipped.
    for (int i = 0; i < 3; ++i) gui.pressKey(Qt::Key_Right);
    QCOMPARE(framedCell(), gui.cell(1, 4));
    gui.pressEnter();
    QCOMPARE(gui.label1(), QStringLiteral("3 x 4 ="));

    // Arrows, Home, Space: all the answer box's.
    gui.type(QStringLiteral("12"));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home}) {
      gui.pressKey(key);
      QCOMPARE(QApplication::focusWidget(), gui.edit1());
    }
    gui.pressKey(Qt::Key_Space);
    // Home had put the cursor before the 12, so the blank lands in front. This shows that both
    // keys went to the answer box and that the board took neither.
    QCOMPARE(gui.edit1()->text(), QStringLiteral(" 12"));
    QCOMPARE(gui.background(gui.cell(1, 4)), toQColor(clMoneyGreen));
    QCOMPARE(gui.label1(), QStringLiteral("3 x 4 ="));

    // Enter on the focused OK button clicks it; the board takes the focus back.
    gui.edit1()->setText(QStringLiteral("12"));
    // The text was set anew because a leading blank would have the answer cleared. BitBtn1 comes
    // right after Edit1 in the tab order.
    gui.pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), gui.control("BitBtn1"));
    gui.pressEnter();
    QVERIFY(gui.control("calc")->isHidden());
    QCOMPARE(gui.rowText(2), QStringLiteral("17 + 12"));
    QCOMPARE(framedCell(), gui.cell(1, 6));  // 3 x 4 greyed: the nearest live cell
    QCOMPARE(gui.tabOrder(), kTabOrder);

    // A press with Shift, Ctrl or Alt is no press; Up and Down stay put.
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
      // Neither key may act while a modifier is held: Space would press the framed cell and Right
      // would move the frame, and the checks below find both unchanged.
      QTest::keyClick(framedCell(), Qt::Key_Space, modifier);
      QTest::keyClick(framedCell(), Qt::Key_Right, modifier);
    }
    gui.pressKey(Qt::Key_Up);
    gui.pressKey(Qt::Key_Down);
    QCOMPARE(framedCell(), gui.cell(1, 6));
    QVERIFY(gui.control("calc")->isHidden());
    QCOMPARE(gui.background(gui.cell(1, 6)), toQColor(clMoneyGreen));
  }

  void screenReaderReadsCellsByCaptionAndPlace() {
    auto read = [](QObject* object, QAccessible::Text text) {
      QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(object);
      // A widget without an accessible interface gives "(none)", so the comparison fails with a
      // readable text instead of a null pointer being used.
      return shown ? shown->text(text) : QStringLiteral("(none)");
    };

    gui.open(kReductionExample);
    QCOMPARE(read(gui.control("Label3"), QAccessible::Name),
             QStringLiteral("Dopo aver scelto il grado di difficoltà..."));
    QCOMPARE(read(gui.control("BitBtn2"), QAccessible::Name), QStringLiteral("OK"));
    QCOMPARE(read(gui.level(0), QAccessible::Name), QStringLiteral("1"));
    // The answer box and the picture panel have no caption of their own to be read, so they need
    // these names.
    QCOMPARE(read(gui.edit1(), QAccessible::Name), QStringLiteral("risposta"));
    QCOMPARE(read(gui.control("Panel2"), QAccessible::Name), QStringLiteral("NO!"));
    chooseLevel(0);

    CellLabel* times = gui.cell(1, 4);
    // The reader gets the true multiplication sign, while the question in Label1 is spelled with
    // the letter x.
    QCOMPARE(read(times, QAccessible::Name), QStringLiteral("\u00d7"));
    QCOMPARE(read(times, QAccessible::Description), QStringLiteral("riga 1, colonna 4"));
    // The place is set for hidden cells as well, here in the eleventh row and for the total of row
    // 1.
    QCOMPARE(read(gui.cell(11, 5), QAccessible::Description), QStringLiteral("riga 11, colonna 5"));
    QCOMPARE(read(gui.cell(1, 25), QAccessible::Description), QStringLiteral("riga 1, colonna 25"));

    // The framed cell is the focused one for a screen reader too.
    gui.pressKey(Qt::Key_Right);
    QVERIFY(QAccessible::queryAccessibleInterface(gui.cell(1, 2))->state().focused);
    QVERIFY(!QAccessible::queryAccessibleInterface(gui.cell(1, 1))->state().focused);

    gui.click(times);
    QCOMPARE(read(gui.control("Label1"), QAccessible::Name), QStringLiteral("3 x 4 ="));
    gui.answer(QStringLiteral("12"));
    CellLabel* product = gui.cell(2, 3);
    QCOMPARE(read(product, QAccessible::Name), QStringLiteral("12"));
    // Worked cells are reported as disabled, so the greying reaches a child who cannot see it; the
    // "-" in column 6 is still to be worked.
    QVERIFY(QAccessible::queryAccessibleInterface(times)->state().disabled);
    QVERIFY(!QAccessible::queryAccessibleInterface(gui.cell(1, 6))->state().disabled);
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestQuorvi1)
#include "tst_quorvi1.moc"
