// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random real events on the real window, with its timer
// running, and after every one of them the window must show what the core
// holds. The questions the window asks are worked out again from the
// captions the child sees, by the tests' own reference, so a wrong question
// or a click that reaches the wrong cell is caught as well as a cell drawn
// out of step.
//
// QUORVI_SEED=n repeats a run; QUORVI_LONG=1 runs 160,000 events, about
// six minutes.

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

#include "support/reference.h"
#include "window_fixture.h"

namespace quorvi::testing {
namespace {

// The times sign is the letter x and the division sign a colon. "=" is not counted as an operator,
// so questionFor handles it before it asks here.
bool isOperatorCaption(const QString& s) {
  return s == QLatin1String("+") || s == QLatin1String("-") || s == QLatin1String("x") ||
         s == QLatin1String(":");
}

// Each outcome leads afterOk to a different expectation: nothing to check there, a box emptied
// without complaint, an error box with the text kept, or an answer to judge.
enum class Typed { Empty, NotADigit, NotANumber, Number };

// How the confirmed text must be taken: decimal digits only, 32-bit.
Typed classify(const QString& text, std::int64_t* value) {
  if (text.isEmpty()) return Typed::Empty;
  // The first character alone separates the two kinds of bad text: "a7" is NotADigit, "7a" is
  // NotANumber. isDigit also accepts the digits of other scripts, which the comparison with '9'
  // shuts out.
  if (!text.front().isDigit() || text.front().unicode() > '9') return Typed::NotADigit;
  std::int64_t v = 0;
  for (const QChar ch : text) {
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return Typed::NotANumber;
    v = v * 10 + (ch.unicode() - '0');
    // Testing after each digit keeps v far below the 64-bit limit however long the text is.
    // 2147483648 is refused at its tenth digit, 2147483647 passes. The caller's value is written
    // for Number only.
    if (v > INT32_MAX) return Typed::NotANumber;
  }
  *value = v;
  return Typed::Number;
}

// The question a press on a cell must open, read off the board as shown.
struct Question {
  std::int64_t value = 0;
  QString label;
  bool total = false;
  // Set when the sign is the last before "=" and no x or : can still be chosen; the right answer
  // to such a question ends the exercise, as a right total does.
  bool lastOperator = false;
};

}  // namespace

// Runs a small model of the window beside the real one. Handlers connected to the window's signals
// update the model (started_, questionOpen_, finished_, noPictureShown_, expectedBoxes_), and
// disagreement() compares window, core state and model. step() sends one random event and ends
// with that comparison; pressAndRelease() also makes it between press and release. openWindow()
// must come first, since it finds the widgets, connects the handlers and resets the model.
class TestMonkey : public QObject {
  Q_OBJECT

 public:
  // Qt Test stops a test function after five minutes; the long run needs
  // more. The limit is read once the tests start, after this object exists.
  TestMonkey() {
    // The limit is in milliseconds, so this allows one hour. A limit already set in the
    // environment is left as it is.
    if (qEnvironmentVariableIntValue("QUORVI_LONG") != 0 &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
      qputenv("QTEST_FUNCTION_TIMEOUT", "3600000");
  }

 private:
  // --- the window under test -------------------------------------------
  WindowFixture fixture_;
  // closeWindow clears this pointer only; the widget pointers below are looked up afresh by the
  // next openWindow and must not be used in between.
  Tquorvi1f* window_ = nullptr;  // the fixture's
  QWidget* clientArea_ = nullptr;
  QFrame* calc_ = nullptr;
  QFrame* panel1_ = nullptr;
  QFrame* panel2_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* edit1_ = nullptr;
  QPushButton* bitBtn1_ = nullptr;
  QPushButton* bitBtn2_ = nullptr;
  QPushButton* continua_ = nullptr;
  QTimer* timer1_ = nullptr;
  QAction* informazioni_ = nullptr;
  QMenuBar* menu_ = nullptr;
  RadioGroup* livello_ = nullptr;

  // --- what the events sent so far must have led to --------------------
  bool started_ = false;
  // Set by an accepted press and cleared by the right answer or by continua; a wrong answer leaves
  // it set. The calc panel must be shown exactly while this is true.
  bool questionOpen_ = false;
  bool finished_ = false;
  bool noPictureShown_ = false;
  Question question_;
  QString typedBeforeOk_;
  // Filled by the handlers during an event, then compared with the boxes the fixture collected and
  // emptied by disagreement().
  QList<MessageBoxRequest> expectedBoxes_;
  // The state and the cell's colour just before a cell handles a press.
  ExerciseState beforePress_;
  TColor colourBeforePress_ = clMoneyGreen;
  bool continuaBeforePress_ = false;
  QString fault_;       // the first disagreement seen inside a handler
  QStringList recent_;  // the last events sent, for the failure message

  // --- counts for the report -------------------------------------------
  int finishedCount_ = 0;
  int restarts_ = 0;
  int rightAnswers_ = 0;
  int wrongAnswers_ = 0;
  int errorBoxes_ = 0;
  int ticks_ = 0;

  void note(const QString& event) {
    recent_.append(event);
    if (recent_.size() > 8) recent_.removeFirst();
  }

  // A QVERIFY inside a handler would only return from that handler, so the fault is stored here
  // and reported by the next disagreement(). The first one is kept because later ones may merely
  // follow from it.
  void expect(bool condition, const QString& what) {
    if (!condition && fault_.isEmpty()) fault_ = what;
  }

  QString caption(int r, int c) const { return window_->cellWidget(r, c)->text(); }
  // isHidden tells whether the cell itself was hidden, whatever its parents' visibility.
  bool live(int r, int c) const {
    const CellLabel* cell = window_->cellWidget(r, c);
    return !cell->isHidden() && cell->isEnabled();
  }

  // Signs stand in the even columns and numbers in the odd ones, so only even columns are
  // searched. The result is 0 when the row shows no "=".
  int equalsColumn(int r) const {
    for (int c = 2; c <= Board::cellsInRow(r); c += 2) {
      if (!window_->cellWidget(r, c)->isHidden() && caption(r, c) == QLatin1String("=")) return c;
    }
    return 0;
  }

  // Row 1 still holds an x or : that can be chosen.
  bool mulDivLeft(int r) const {
    // A used sign that is hidden or greyed no longer counts, so the answer turns false once the
    // last x or : has been worked out. In the other rows it is false from the start.
    if (r != 1) return false;
    for (int c = 2; c <= 22; c += 2) {
      const QString s = caption(1, c);
      if (live(1, c) && (s == QLatin1String("x") || s == QLatin1String(":"))) return true;
    }
    return false;
  }

  // Row r as the child reads it, up to the "=" in column `equals`.
  Expression shownRow(int r, int equals) const {
    Expression row;
    row.numbers.push_back(caption(r, 1).toLongLong());
    // Each turn takes a sign and the number to its right, so there is one number more than there
    // are sign cells. With "=" in column 6, the cells 7 x 1 + 5 give the numbers 7, 1, 5 and the
    // signs "x+".
    for (int c = 2; c < equals; c += 2) {
      row.signs += caption(r, c).toStdString();
      row.numbers.push_back(caption(r, c + 1).toLongLong());
    }
    return row;
  }

  // nullopt when the press must be refused.
  std::optional<Question> questionFor(int r, int c) const {
    const QString s = caption(r, c);
    const int equals = equalsColumn(r);
    const Expression row = shownRow(r, equals);
    // This must come before the operator test, which would refuse "=". The total may be asked at
    // any time, even while an x or : is left.
    if (s == QLatin1String("=")) {
      const ExpectedQuestion total = totalQuestion(row);
      return Question{total.value, QString::fromStdString(total.label), true};
    }
    if (c % 2 != 0 || !isOperatorCaption(s)) return std::nullopt;
    const bool mulDiv = mulDivLeft(r);
    // While an x or : remains, a + or - must be refused, so that multiplication and division are
    // worked out first.
    if (mulDiv && s != QLatin1String("x") && s != QLatin1String(":")) return std::nullopt;
    // The column becomes the sign's place counted from 1: column 2 is sign 1, column 6 is sign 3.
    // The full name is needed because this member function hides the free function of the same
    // name.
    const ExpectedQuestion asked = quorvi::testing::questionFor(row, static_cast<std::size_t>(c / 2), mulDiv);
    Question q;
    q.value = asked.value;
    q.label = QString::fromStdString(asked.label);
    // With "=" in column 6, the sign in column 4 is the last one, since 4 + 2 is 6. While an x or
    // : can be chosen no sign counts as last, wherever it stands.
    q.lastOperator = !mulDiv && c + 2 == equals;
    return q;
  }

  void closeWindow() {
    fixture_.close();
    window_ = nullptr;
  }

  // --- wiring: each handler below runs right after the window's own ------
  void openWindow(std::uint64_t seed, int screenHeight) {
    expectedBoxes_.clear();
    WindowOptions options;
    options.screenHeight = screenHeight;
    // The same seed feeds the window's exercises here and, in the long test, the events drawn from
    // rng_, so one number repeats both.
    window_ = &fixture_.make(std::move(options), std::make_unique<SeededRandom>(seed));
    Tquorvi1f& w = *window_;
    clientArea_ = w.findChild<QWidget*>(QStringLiteral("clientArea"));
    calc_ = w.findChild<QFrame*>(QStringLiteral("calc"));
    panel1_ = w.findChild<QFrame*>(QStringLiteral("Panel1"));
    panel2_ = w.findChild<QFrame*>(QStringLiteral("Panel2"));
    label1_ = w.findChild<QLabel*>(QStringLiteral("Label1"));
    edit1_ = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    bitBtn1_ = w.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    bitBtn2_ = w.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    continua_ = w.findChild<QPushButton*>(QStringLiteral("continua"));
    timer1_ = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    informazioni_ = w.findChild<QAction*>(QStringLiteral("Informazioni1"));
    menu_ = w.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    livello_ = w.findChild<RadioGroup*>(QStringLiteral("livello"));
    QVERIFY(clientArea_ && calc_ && panel1_ && panel2_ && label1_ && edit1_ && bitBtn1_ && bitBtn2_ &&
            continua_ && timer1_ && informazioni_ && menu_ && livello_);

    // The counts are not reset here: they add up over all windows of one test run, and init()
    // clears them.
    started_ = questionOpen_ = finished_ = noPictureShown_ = false;
    fault_.clear();

    // Qt calls slots in the order they were connected. Connecting only once the window exists lets
    // these handlers see what its own slots have already done.
    connect(timer1_, &QTimer::timeout, this, [this] {
      ++ticks_;
      noPictureShown_ = false;
    });
    connect(bitBtn2_, &QPushButton::clicked, this, [this] { started_ = true; });
    connect(continua_, &QPushButton::clicked, this, [this] {
      expect(finished_, QStringLiteral("continua clicked while no exercise was finished"));
      finished_ = false;
      questionOpen_ = false;
      ++restarts_;
    });
    connect(informazioni_, &QAction::triggered, this, [this] {
      // The kind of this box is compared but not its text, so the text may stay empty.
      expectedBoxes_.append({QMessageBox::NoIcon, QString(), QString()});
    });
    // The text has to be taken at pressed: by the time clicked reaches afterOk, the window may
    // have emptied the box. A click made by the keyboard or by code emits pressed as well.
    connect(bitBtn1_, &QPushButton::pressed, this, [this] { typedBeforeOk_ = edit1_->text(); });
    connect(bitBtn1_, &QPushButton::clicked, this, [this] { afterOk(); });

    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        CellLabel* cell = w.cellWidget(r, c);
        // The filter sees a mouse press before the cell does, which is the only moment to record
        // the state the press starts from.
        cell->installEventFilter(this);
        connect(cell, &CellLabel::mouseDown, this, [this](int row, int column) { afterPress(row, column); });
        connect(cell, &CellLabel::mouseUp, this, [this](int row, int column) {
          // Whatever colour the press gave, red for a refusal or lime for a question, the release
          // must bring the cell back to this one.
          expect(window_->board().cell(row, column).colour == clMoneyGreen,
                 QStringLiteral("cell %1,%2 not money green after its release").arg(row).arg(column));
        });
      }
    }

    // Edit1's context menu opens on a right press and waits in a loop of
    // its own; the child closes it again.
    auto* closer = new QTimer(&w);
    // A timer still fires inside the menu's own loop, whereas code placed after the simulated
    // press would not run until the menu had closed.
    connect(closer, &QTimer::timeout, &w, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    closer->start(20);

    // The scaled layout must fit the window, or the points drawn in the
    // client area would fall outside it.
    w.resize(clientArea_->width(), clientArea_->height() + menu_->sizeHint().height());
    // Must be announced before show(). Qt Test reports a failure if an announced message never
    // arrives, so this relies on a platform plugin that prints it.
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    w.show();
    QApplication::setActiveWindow(&w);
    // Qt reports a focus widget only while a window is active, and both the key events and the
    // focus check in afterPress depend on it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    // The second press of a quick pair arrives as a double click instead of a press, so both types
    // must be recorded. The cast below holds because this filter is installed on cells only.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
      auto* cell = static_cast<CellLabel*>(watched);
      beforePress_ = window_->state();
      colourBeforePress_ = window_->board().cell(cell->row(), cell->column()).colour;
      continuaBeforePress_ = !continua_->isHidden();
    }
    return false;
  }

  // Reached from a cell's mouseDown signal and from sendKey. The three values recorded before the
  // press must be fresh, as they decide which of three cases applies: exercise already over, press
  // refused, or question asked.
  void afterPress(int r, int c) {
    const ExerciseState& s = window_->state();
    const QString where = QStringLiteral("press on %1,%2 '%3': ").arg(r).arg(c).arg(caption(r, c));
    expect(live(r, c), where + QStringLiteral("a hidden or greyed cell took a press"));
    expect(r == s.currentRow, where + QStringLiteral("outside the current row %1").arg(s.currentRow));
    const TColor colour = window_->board().cell(r, c).colour;
    // s refers to the window's present state and beforePress_ is a copy from before the press, so
    // this shows whether the press altered the question.
    auto unchanged = [&] {
      return s.expected == beforePress_.expected && s.totalAsked == beforePress_.totalAsked &&
             s.clickedColumn == beforePress_.clickedColumn && s.clickedOp == beforePress_.clickedOp;
    };
    // Tested first because the signs may still look choosable after the end, yet a press there
    // must change neither question nor colour.
    if (continuaBeforePress_) {
      expect(unchanged() && colour == colourBeforePress_, where + QStringLiteral("acted on after the end"));
      return;
    }
    expect(s.mulDivPending == mulDivLeft(r), where + QStringLiteral("mulDivPending disagrees with row 1"));
    const std::optional<Question> q = questionFor(r, c);
    if (!q) {
      expect(unchanged(), where + QStringLiteral("a refused press changed the question"));
      expect(colour == clRed, where + QStringLiteral("a refused press is not red"));
      return;
    }
    expect(s.expected == q->value,
           where + QStringLiteral("expected %1, worked out %2").arg(s.expected).arg(q->value));
    expect(s.totalAsked == q->total && s.clickedColumn == c, where + QStringLiteral("wrong cell recorded"));
    expect(label1_->text() == q->label, where + QStringLiteral("asks '%1'").arg(label1_->text()));
    // An operator turns lime when its question opens, while "=" keeps the colour it had.
    expect(colour == (q->total ? colourBeforePress_ : clLime), where + QStringLiteral("wrong colour"));
    expect(
        QApplication::focusWidget() == edit1_,
        where + QStringLiteral("Edit1 has no focus, %1 has it; popup %2, active %3")
                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none")
                    .arg(QApplication::activePopupWidget() ? "yes" : "no")
                    .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none"));
    // The question worked out from the captions is kept, not the window's own value, so afterOk
    // judges the answer independently of the core.
    question_ = *q;
    questionOpen_ = true;
  }

  // Works from the text saved at pressed. It only updates the model and checks the two texts;
  // whether panels, picture and boxes agree is left to disagreement().
  void afterOk() {
    std::int64_t value = 0;
    const QString typed = typedBeforeOk_;
    const QString where = QStringLiteral("OK on '%1': ").arg(typed);
    switch (classify(typed, &value)) {
      case Typed::Empty:
        break;
      case Typed::NotADigit:
        expect(edit1_->text().isEmpty(), where + QStringLiteral("not cleared"));
        break;
      case Typed::NotANumber:
        ++errorBoxes_;
        expectedBoxes_.append(
            {QMessageBox::Critical, QString(),
             QLatin1Char('\'') + typed + QStringLiteral("' is not a valid integer value.")});
        // The text must stay for the child to correct, unlike a text that starts with no digit,
        // which is dropped.
        expect(edit1_->text() == typed, where + QStringLiteral("text not kept after the error"));
        break;
      case Typed::Number:
        expect(questionOpen_, where + QStringLiteral("answered with no question open"));
        expect(edit1_->text().isEmpty(), where + QStringLiteral("not cleared"));
        if (value == question_.value) {
          ++rightAnswers_;
          questionOpen_ = false;
          expect(label1_->text().isEmpty(), where + QStringLiteral("Label1 not cleared"));
          if (question_.total || question_.lastOperator) finished_ = true;
        } else {
          ++wrongAnswers_;
          // The question stays open after a wrong answer. The picture is expected until the
          // timer's tick, and a right answer given in the meantime does not take it away.
          noPictureShown_ = true;
        }
        break;
    }
  }

  // --- the check after every event ---------------------------------------
  QString disagreement() {
    // A fault noted by a handler comes first, because it was seen closest to its cause.
    if (!fault_.isEmpty()) return fault_;
    const ExerciseState& s = window_->state();
    const Board& board = window_->board();
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        const BoardCell& model = board.cell(r, c);
        const CellLabel* cell = window_->cellWidget(r, c);
        const QString at = QStringLiteral("cell %1,%2: ").arg(r).arg(c);
        if (cell->text() != QString::fromStdString(model.caption)) return at + QStringLiteral("caption");
        // Hidden and visible are opposites, so equal values mean a mismatch. The panel checks
        // further down are written the same way.
        if (cell->isHidden() == model.visible) return at + QStringLiteral("visibility");
        if (cell->isEnabled() != model.enabled) return at + QStringLiteral("enabled state");
        if (WindowFixture::background(cell) != toQColor(model.colour)) return at + QStringLiteral("colour");
        const bool shown = !cell->isHidden();
        if (!started_ && shown) return at + QStringLiteral("shown before the start");
        if (r != s.currentRow && shown && cell->isEnabled())
          return at + QStringLiteral("live outside the row");
        // While row 1 is worked, its results are already written into row 2: answering 7 x 1 puts
        // 7 there. Those cells may be shown, but the check above still forbids them to be live.
        const bool rowBeingBuilt = s.currentRow == 1 && r == 2;
        if (r > s.currentRow && shown && !rowBeingBuilt) return at + QStringLiteral("shown below the row");
      }
    }
    if (panel1_->isHidden() != started_) return QStringLiteral("start panel shown after the start");
    if (calc_->isHidden() == questionOpen_)
      return QStringLiteral("question panel %1").arg(questionOpen_ ? "hidden" : "shown");
    if (questionOpen_ && s.expected != question_.value) return QStringLiteral("expected changed");
    if (continua_->isHidden() == finished_)
      return QStringLiteral("continua %1").arg(finished_ ? "hidden" : "shown");
    if (panel2_->isHidden() == noPictureShown_)
      return QStringLiteral("NO! picture %1").arg(noPictureShown_ ? "hidden" : "shown");
    // Without a running timer no tick would come and the picture would stay.
    if (noPictureShown_ && !timer1_->isActive()) return QStringLiteral("NO! picture without a running timer");
    const QList<MessageBoxRequest> boxes = fixture_.takeBoxes();
    // When there are too many boxes, the message quotes the first surplus one; when there are too
    // few, value() gives an empty box and so an empty text.
    if (boxes.size() != expectedBoxes_.size())
      return QStringLiteral("%1 boxes, %2 expected: %3")
          .arg(boxes.size())
          .arg(expectedBoxes_.size())
          .arg(boxes.value(expectedBoxes_.size()).text);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
      if (boxes[i].icon != expectedBoxes_[i].icon) return QStringLiteral("box of the wrong kind");
      if (boxes[i].icon == QMessageBox::Critical && boxes[i].text != expectedBoxes_[i].text)
        return QStringLiteral("error box says '%1'").arg(boxes[i].text);
    }
    expectedBoxes_.clear();
    return {};
  }

  // --- the events ----------------------------------------------------------
  std::mt19937 rng_;
  // n must be at least 1; callers make sure of it with qMax or by testing for an empty list.
  // Adding or removing a draw anywhere shifts all later ones, so an old seed then gives a
  // different run.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return below(100) < percent; }

  QWidget* keyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window_;
  }

  // A key to whatever has the focus. Space or Enter on the framed cell while
  // the board waits for a choice is that cell's press and release, checked
  // as a mouse press is: the key going down is the press.
  void sendKey(Qt::Key key) {
    auto* cell = qobject_cast<CellLabel*>(QApplication::focusWidget());
    const bool pressKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // The cell acts on a key only when nothing else waits for the child: exercise started, no
    // question open, continua hidden. The event filter records mouse presses only, so the state
    // before the key is taken here.
    const bool pressesCell = cell && pressKey && started_ && calc_->isHidden() && continua_->isHidden();
    QWidget* target = keyTarget();
    if (pressesCell) {
      beforePress_ = window_->state();
      colourBeforePress_ = window_->board().cell(cell->row(), cell->column()).colour;
      continuaBeforePress_ = false;
    }
    QTest::keyPress(target, key);
    if (pressesCell) afterPress(cell->row(), cell->column());
    // The focus is looked up again because the press may have moved it, for instance to Edit1 when
    // a question opened.
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : window_, key);
  }

  Qt::MouseButton anyButton() {
    static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    return kButtons[below(3)];
  }

  // Presses at a point of the client area and releases, usually at the same
  // point; the state is checked in between as well.
  bool pressAndRelease(QPoint inClientArea, Qt::MouseButton button, QString* fault) {
    QWidget* target = window_;
    // The menu bar lies outside the client area, so the point must be converted to the window's
    // coordinates before it is sent.
    const QPoint at = clientArea_->mapTo(target, inClientArea);
    QWidget* under = clientArea_->childAt(inClientArea);
    note(QStringLiteral("press %1 at %2,%3 on %4")
             .arg(int(button))
             .arg(inClientArea.x())
             .arg(inClientArea.y())
             .arg(under ? under->objectName() : QStringLiteral("-")));
    QTest::mousePress(target, button, {}, at);
    *fault = disagreement();
    // False together with a fault means the check between press and release failed; the release is
    // not sent, as the test ends there.
    if (!fault->isEmpty()) return false;
    QPoint release = at;
    // In 15 of 100 cases the release lands on another random point, which tries dragging off a
    // cell or a button.
    if (chance(15)) release = clientArea_->mapTo(target, randomPoint());
    QTest::mouseRelease(target, button, {}, release);
    return true;
  }

  QPoint randomPoint() { return {below(clientArea_->width()), below(clientArea_->height())}; }

  QPoint insideOf(const QWidget* widget) {
    const QRect area(widget->mapTo(clientArea_, QPoint(0, 0)), widget->size());
    // Stays one pixel away from each edge: a width of 10 gives offsets 1 to 8. qMax keeps the
    // argument of below() valid for very small widgets.
    return {area.left() + 1 + below(qMax(1, area.width() - 2)),
            area.top() + 1 + below(qMax(1, area.height() - 2))};
  }

  // A live cell whose question can be asked and that is not covered by a
  // panel; the "=" only now and then, so exercises run down the rows.
  CellLabel* cellToWork() {
    const int r = window_->state().currentRow;
    if (r < 1 || r > Board::kRows) return nullptr;
    QList<CellLabel*> operators;
    CellLabel* equals = nullptr;
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      CellLabel* cell = window_->cellWidget(r, c);
      if (!live(r, c) || !questionFor(r, c)) continue;
      // childAt returns the topmost widget at the point, so a cell whose centre is under a panel
      // is skipped; a click there would hit the panel.
      if (clientArea_->childAt(cell->geometry().center()) != cell) continue;
      if (caption(r, c) == QLatin1String("=")) {
        equals = cell;
      } else {
        operators.append(cell);
      }
    }
    if (equals && (operators.isEmpty() || chance(4))) return equals;
    return operators.isEmpty() ? nullptr : operators[below(static_cast<int>(operators.size()))];
  }

  // One step that moves the exercise on; false when nothing was sent.
  bool progress(QString* fault) {
    // The tests follow the exercise's course: start panel, finished exercise, open question, free
    // board. Each call takes one step in whichever applies.
    if (!started_) {
      if (chance(50)) {
        QAbstractButton* item = livello_->item(below(livello_->count()));
        return pressAndRelease(insideOf(item), Qt::LeftButton, fault);
      }
      return pressAndRelease(insideOf(bitBtn2_), Qt::LeftButton, fault);
    }
    if (!continua_->isHidden()) return pressAndRelease(insideOf(continua_), Qt::LeftButton, fault);
    if (!calc_->isHidden()) {
      if (QApplication::focusWidget() != edit1_)
        return pressAndRelease(insideOf(edit1_), Qt::LeftButton, fault);
      // Random typing may have left text in the box, and a new answer would be added to it: 5
      // followed by 7 would read 57. Clearing is a step of its own; the answer follows in a later
      // one.
      if (!edit1_->text().isEmpty()) {
        QTest::keyClick(edit1_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit1_, Qt::Key_Backspace);
        return true;
      }
      // disagreement() has already matched this value with the reference's question, so it can
      // serve as the right answer. The random number may also be right by chance, which is why
      // afterOk judges by value.
      const std::int32_t answer = chance(85) ? window_->state().expected : below(200);
      note(QStringLiteral("answer %1").arg(answer));
      QTest::keyClicks(edit1_, QString::number(answer));
      *fault = disagreement();
      if (!fault->isEmpty()) return false;
      if (chance(50)) {
        note(QStringLiteral("Enter"));
        QTest::keyClick(keyTarget(), chance(50) ? Qt::Key_Return : Qt::Key_Enter);
        return true;
      }
      return pressAndRelease(insideOf(bitBtn1_), Qt::LeftButton, fault);
    }
    CellLabel* cell = cellToWork();
    // False without a fault tells step() to send a random click instead.
    if (!cell) return false;
    return pressAndRelease(insideOf(cell), anyButton(), fault);
  }

  void randomText() {
    static const QString kKeys = QStringLiteral("0123456789012345678901234abcxyz -.");
    QString text;
    for (int n = 1 + below(4); n > 0; --n) text.append(kKeys[below(static_cast<int>(kKeys.size()))]);
    note(QStringLiteral("type '%1'").arg(text));
    // One key at a time: a blank may click a button and hide it.
    for (const QChar ch : text) {
      // A blank can press the focused cell, so it goes through sendKey, which checks that press;
      // the other characters cannot.
      if (ch == QLatin1Char(' ')) {
        sendKey(Qt::Key_Space);
      } else {
        QTest::keyClick(keyTarget(), ch.toLatin1());
      }
    }
  }

  void randomKey() {
    static constexpr Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Escape,
                                        Qt::Key_Space,  Qt::Key_Delete,  Qt::Key_Left,      Qt::Key_Right,
                                        Qt::Key_Return, Qt::Key_Enter,   Qt::Key_Up,        Qt::Key_Down};
    const Qt::Key key = kKeys[below(std::size(kKeys))];
    note(QStringLiteral("key %1").arg(int(key), 0, 16));
    sendKey(key);
  }

  void clickMenu() {
    note(QStringLiteral("Informazioni"));
    // The expected box is added by the handler of the triggered signal, so nothing is recorded
    // here.
    const QPoint at = menu_->actionGeometry(informazioni_).center();
    QTest::mouseClick(menu_, Qt::LeftButton, {}, at);
  }

  // One random event, checked at its end (and between press and release).
  QString step() {
    // Offscreen, closing a context menu leaves no window active; on a
    // desktop the window is active again, and so it is here.
    if (QApplication::activeWindow() != window_) QApplication::setActiveWindow(window_);
    QString fault;
    // Out of 100 events, 45 move the exercise on, 25 click anywhere, 8 click a known control, 8
    // type text, 4 send Return, 6 send another key, 1 opens the menu item and 3 just wait.
    const int roll = below(100);
    if (roll < 45) {
      if (!progress(&fault) && fault.isEmpty()) pressAndRelease(randomPoint(), anyButton(), &fault);
    } else if (roll < 70) {
      pressAndRelease(randomPoint(), anyButton(), &fault);
    } else if (roll < 78) {
      QList<QWidget*> shown;
      for (QWidget* w : QList<QWidget*>{continua_, bitBtn1_, bitBtn2_, edit1_, livello_->item(0),
                                        livello_->item(1), livello_->item(2), panel2_, calc_}) {
        // Hidden controls are left out, as a click at their place would reach whatever lies there
        // instead.
        if (w->isVisible()) shown.append(w);
      }
      if (!shown.isEmpty())
        pressAndRelease(insideOf(shown[below(static_cast<int>(shown.size()))]), anyButton(), &fault);
    } else if (roll < 86) {
      randomText();
    } else if (roll < 90) {
      note(QStringLiteral("Return"));
      sendKey(Qt::Key_Return);
    } else if (roll < 96) {
      randomKey();
    } else if (roll < 97) {
      clickMenu();
    } else {
      // Waiting runs the event loop, which gives the window's timer a chance to tick between other
      // events.
      QTest::qWait(1 + below(15));
    }
    if (fault.isEmpty()) fault = disagreement();
    return fault;
  }

 private slots:
  // After continua the button is hidden; Enter must not click it again and
  // start yet another exercise behind the child's back.
  void enterAfterContinuaStartsNoOtherExercise() {
    openWindow(7, 500);
    QTest::keyClick(keyTarget(), Qt::Key_Return);  // level "2"
    QVERIFY(started_);
    const int equals = equalsColumn(1);
    // Asking for the total at once is the shortest way to the end, because a right total finishes
    // the exercise whatever signs are left.
    QTest::mouseClick(window_->cellWidget(1, equals), Qt::LeftButton);
    QTest::keyClicks(edit1_, QString::number(window_->state().expected));
    QTest::keyClick(edit1_, Qt::Key_Return);
    QVERIFY(!continua_->isHidden());
    QTest::mouseClick(continua_, Qt::LeftButton);
    QVERIFY(continua_->isHidden());
    // The numbers and signs are compared because a second new exercise would show the same
    // controls as the first.
    const auto operands = window_->state().operand;
    const auto kinds = window_->state().opKind;

    QTest::keyClick(keyTarget(), Qt::Key_Return);
    QVERIFY(operands == window_->state().operand && kinds == window_->state().opKind);
    // restarts_ counts clicks on continua, so 1 means that Enter did not click it again.
    QCOMPARE(restarts_, 1);
  }

  void init() { ticks_ = finishedCount_ = restarts_ = rightAnswers_ = wrongAnswers_ = errorBoxes_ = 0; }
  // Runs after a failed check too, when the window is still open. After a full run of the random
  // test closeWindow has already been called once.
  void cleanup() {
    closeWindow();
    recent_.clear();
  }

  void randomEventsKeepTheWindowInStepWithTheCore_data() {
    QTest::addColumn<int>("screenHeight");
    QTest::newRow("design size") << 500;
    QTest::newRow("768 pixels high") << 768;
  }

  void randomEventsKeepTheWindowInStepWithTheCore() {
    QFETCH(int, screenHeight);
    const bool longRun = qEnvironmentVariableIntValue("QUORVI_LONG") != 0;
    // The remainder keeps a seed taken from the clock to ten digits at most, so it is easy to type
    // in again.
    const std::uint64_t seed =
        qEnvironmentVariableIsSet("QUORVI_SEED")
            ? qEnvironmentVariable("QUORVI_SEED").toULongLong()
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count() %
                                         1000000007);
    // With the two screen heights, the long run makes 2 x 8 x 10000 = 160000 events and the short
    // one 2 x 3 x 700 = 4200.
    const int windows = longRun ? 8 : 3;
    const int eventsPerWindow = longRun ? 10000 : 700;
    qInfo("seed %llu (QUORVI_SEED=%llu repeats this run)", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(seed));

    int events = 0;
    int finished = 0;
    for (int n = 0; n < windows; ++n) {
      // Window n starts from seed + n, so its draws can be had in the first window: for seed 100
      // and window 2, set QUORVI_SEED=102.
      rng_.seed(static_cast<std::mt19937::result_type>(seed + n));
      openWindow(seed + n, screenHeight);
      // A failed QVERIFY in openWindow returns from openWindow only, so the failure must be looked
      // for here before the window is used.
      if (QTest::currentTestFailed()) return;
      bool wasFinished = false;
      for (int i = 0; i < eventsPerWindow; ++i, ++events) {
        const QString fault = step();
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, window %2, event %3: %4")
                                                 .arg(seed)
                                                 .arg(n)
                                                 .arg(i)
                                                 .arg(fault + QStringLiteral("\n  after: ") +
                                                      recent_.join(QStringLiteral("\n  ")))));
        // finished_ stays true over several events until continua is clicked; counting only the
        // change to true counts each exercise once.
        if (finished_ && !wasFinished) ++finished;
        wasFinished = finished_;
        // Now and then a NO! picture is left to its tick.
        if (noPictureShown_ && below(500) == 0) {
          // Events normally follow too quickly for many ticks. The wait lets one through, and the
          // next line makes sure that it was the timer's handler that ended the picture.
          QTRY_VERIFY_WITH_TIMEOUT(panel2_->isHidden(), 5000);
          QVERIFY(!noPictureShown_);
        }
      }
      closeWindow();
    }
    qInfo(
        "%d events, %d exercises finished, %d restarts, %d right and %d wrong answers, %d error boxes, "
        "%d ticks",
        events, finished, restarts_, rightAnswers_, wrongAnswers_, errorBoxes_, ticks_);
    // Guards against a run that passes because little happened: three windows must finish at least
    // four exercises between them.
    QVERIFY2(finished > windows, "the events hardly moved the exercises on");
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestMonkey)
#include "tst_monkey.moc"
