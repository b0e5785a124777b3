// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window opened for the expressions with brackets: a whole exercise of
// level "3" worked by mouse, by keys and by finger, one step a row, with a
// refused press of every reason on the way; the bracket cells drawn as the
// numbers are, and the information message of that kind.

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "finger.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

enum class Input { Mouse, Keys, Finger };

// A press on the n-th cell of the row being worked with this caption:
// refused with `reason`, or asking `question`, answered with `answer`,
// after which the board shows `rowAfter` in the next row (or in the same
// one, with its result, at the end).
struct BracketStep {
  const char* caption;
  int n;
  const char* reason;
  const char* question;
  const char* answer;
  const char* rowAfter;
};

const char* const kNumber = "Questo è un numero. Scegli un'operazione.";
const char* const kBracket = "Questa è una parentesi. Scegli un'operazione.";
const char* const kRoundFirst = "Prima le parentesi tonde.";
const char* const kSquareFirst = "Prima le parentesi quadre.";
const char* const kCurlyFirst = "Prima le parentesi graffe.";
const char* const kMulDivFirst = "Prima le moltiplicazioni e le divisioni.";

const BracketStep kLevel3Steps[] = {
    {":", 2, kRoundFirst, "", "", ""},
    {"{", 1, kBracket, "", "", ""},
    {"105", 1, kNumber, "", "", ""},
    {"-", 1, "", "14 - 2 =", "12", "{ 3 x [ 105 + 12 x 7 ] - 72 : 8 } : 2 ="},
    {"-", 1, kSquareFirst, "", "", ""},
    {"+", 1, kMulDivFirst, "", "", ""},
    {"x", 2, "", "12 x 7 =", "84", "{ 3 x [ 105 + 84 ] - 72 : 8 } : 2 ="},
    {"+", 1, "", "105 + 84 =", "189", "{ 3 x 189 - 72 : 8 } : 2 ="},
    {":", 2, kCurlyFirst, "", "", ""},
    {"-", 1, kMulDivFirst, "", "", ""},
    {":", 1, "", "72 : 8 =", "9", "{ 3 x 189 - 9 } : 2 ="},
    {"x", 1, "", "3 x 189 =", "567", "{ 567 - 9 } : 2 ="},
    {"-", 1, "", "567 - 9 =", "558", "558 : 2 ="},
    {":", 1, "", "558 : 2 =", "279", "558 : 2 = 279"},
};

}  // namespace

class TestBrackets : public QObject {
  Q_OBJECT

  WindowFixture gui;
  Finger finger;
  Input input = Input::Mouse;
  int row = 1;

  // The n-th shown cell of the row being worked with this caption.
  CellLabel* cellCaptioned(const QString& caption, int n) {
    for (int c = 1; c <= Board::cellsInRow(row); ++c) {
      CellLabel* cell = gui.cell(row, c);
      if (!cell->isHidden() && cell->text() == caption && --n == 0) return cell;
    }
    qFatal("no %s in row %d: %s", qPrintable(caption), row, qPrintable(gui.rowText(row)));
  }

  // The keyboard frame brought to the cell from the row's start.
  void frame(const CellLabel* cell) {
    gui.pressKey(Qt::Key_Home);
    for (int moves = 0; QApplication::focusWidget() != cell; ++moves) {
      QVERIFY2(moves < Board::cellsInRow(row), "the frame never reached the cell");
      gui.pressKey(Qt::Key_Right);
    }
  }

  void pressDown(CellLabel* cell) {
    switch (input) {
      case Input::Mouse:
        QTest::mousePress(cell, Qt::LeftButton, {}, cell->rect().center());
        break;
      case Input::Keys:
        frame(cell);
        QTest::keyPress(cell, Qt::Key_Space);
        break;
      case Input::Finger:
        finger.down(cell);
        break;
    }
  }

  void pressUp(CellLabel* cell) {
    switch (input) {
      case Input::Mouse:
        QTest::mouseRelease(cell, Qt::LeftButton, {}, cell->rect().center());
        break;
      case Input::Keys:
        QTest::keyRelease(cell, Qt::Key_Space);
        break;
      case Input::Finger:
        finger.up();
        break;
    }
  }

  void answer(const QString& digits) {
    switch (input) {
      case Input::Mouse:
        gui.type(digits);
        gui.click(gui.control("BitBtn1"));
        break;
      case Input::Keys:
        gui.answer(digits);
        break;
      case Input::Finger:
        for (const QChar digit : digits) finger.tap(gui.control(qPrintable("numberPadKey" + QString(digit))));
        finger.tap(gui.control("numberPadOk"));
        break;
    }
  }

  // Every shown cell of row r, brackets too, as the classic rows are:
  // live and money green, or greyed on cream.
  void checkRowLooks(int r, bool live) {
    for (int c = 1; c <= Board::cellsInRow(r) && !gui.cell(r, c)->isHidden(); ++c) {
      CellLabel* cell = gui.cell(r, c);
      QVERIFY2(cell->isEnabled() == live, qPrintable(QStringLiteral("row %1, column %2").arg(r).arg(c)));
      QCOMPARE(gui.background(cell), toQColor(live ? clMoneyGreen : clCream));
    }
  }

  void refused(CellLabel* cell, const QString& reason) {
    const auto* note = gui.control<QLabel>("refusalNote");
    pressDown(cell);
    QCOMPARE(gui.background(cell), toQColor(clRed));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), reason);
    pressUp(cell);
    QCOMPARE(gui.background(cell), toQColor(clMoneyGreen));
    QVERIFY(gui.control("calc")->isHidden());
  }

  void worked(CellLabel* cell, const BracketStep& step) {
    pressDown(cell);
    QCOMPARE(gui.background(cell), toQColor(clLime));
    pressUp(cell);
    QCOMPARE(gui.label1(), QString::fromUtf8(step.question));
    QCOMPARE(QApplication::focusWidget(), gui.edit1());
    answer(QString::fromLatin1(step.answer));
    QVERIFY(gui.control("calc")->isHidden());
    const bool last = &step == &std::end(kLevel3Steps)[-1];
    if (!last) {
      checkRowLooks(row, false);
      ++row;
    }
    QCOMPARE(gui.rowText(row), QString::fromUtf8(step.rowAfter));
    checkRowLooks(row, true);
  }

  void startLevelThree() {
    if (input == Input::Finger) {
      QRadioButton* item = gui.level(2);
      finger.down(item, QPoint(item->height() / 2, item->height() / 2));
      finger.up();
      finger.tap(gui.control("BitBtn2"));
    } else if (input == Input::Keys) {
      gui.pressKey(Qt::Key_Right);  // from "2" to "3"
      gui.pressEnter();
    } else {
      gui.choose(gui.level(2));
      gui.click(gui.control("BitBtn2"));
    }
    QVERIFY(gui.control("Panel1")->isHidden());
  }

 private slots:
  void init() { row = 1; }
  void cleanup() { gui.close(); }

  void aWholeLevelThreeExercise_data() {
    QTest::addColumn<Input>("by");
    QTest::newRow("mouse") << Input::Mouse;
    QTest::newRow("keys") << Input::Keys;
    QTest::newRow("finger") << Input::Finger;
  }

  void aWholeLevelThreeExercise() {
    QFETCH(Input, by);
    input = by;
    gui.open(kBracketLevel3Example, 500, ExerciseKind::Brackets);
    startLevelThree();
    QCOMPARE(gui.rowText(1), QStringLiteral("{ 3 x [ 105 + ( 14 - 2 ) x 7 ] - 72 : 8 } : 2 ="));
    QVERIFY(gui.random().exhausted());
    checkRowLooks(1, true);
    for (const BracketStep& step : kLevel3Steps) {
      CellLabel* cell = cellCaptioned(QString::fromLatin1(step.caption), step.n);
      if (*step.reason != '\0') {
        refused(cell, QString::fromUtf8(step.reason));
      } else {
        worked(cell, step);
      }
      if (QTest::currentTestFailed()) return;
    }
    auto* continua = gui.control<QPushButton>("continua");
    QVERIFY(continua->isVisible());
    QCOMPARE(QApplication::focusWidget(), continua);
  }

  // A screen reader says a bracket cell by its word, as every row is said:
  // the cell's label, which Orca speaks and shows in braille; its name stays
  // the sign the board shows.
  void aBracketCellIsSaidByItsWord_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("word");
    QTest::newRow("curly") << QStringLiteral("{") << QStringLiteral("parentesi graffa aperta");
    QTest::newRow("square") << QStringLiteral("[") << QStringLiteral("parentesi quadra aperta");
    QTest::newRow("round") << QStringLiteral(")") << QStringLiteral("parentesi tonda chiusa");
  }

  void aBracketCellIsSaidByItsWord() {
    QFETCH(QString, caption);
    QFETCH(QString, word);
    gui.open(kBracketLevel3Example, 500, ExerciseKind::Brackets);
    startLevelThree();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(cellCaptioned(caption, 1));
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), caption);
    const auto labels = cell->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QAccessibleTextInterface* line = labels[0].first->textInterface();
    QVERIFY(line);
    QCOMPARE(line->text(0, line->characterCount()), word);
  }

  // Lines 2 and 3 tell the order of the brackets; the rest as in the classic kind.
  void informationTellsTheBrackets() {
    gui.open({}, 500, ExerciseKind::Brackets);
    gui.control<QAction>("Informazioni1")->trigger();
    const QList<MessageBoxRequest> boxes = gui.takeBoxes();
    QCOMPARE(boxes.size(), 1);
    QStringList expected = kInformationLines;
    expected[1] = QStringLiteral(
        "Prima si calcolano le operazioni nelle parentesi tonde, poi nelle quadre, poi nelle graffe");
    expected[2] =
        QStringLiteral("Dentro le parentesi: prima moltiplicazioni e divisioni, poi addizioni e sottrazioni");
    QCOMPARE(boxes[0].text.split(QLatin1Char('\r')), expected);
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestBrackets)
#include "tst_brackets.moc"
