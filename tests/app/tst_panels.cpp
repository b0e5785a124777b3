// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The panels on a bare board, with a real session and no window around them:
// each hears the moments and runs its own widgets, so none of this needs the
// window's help.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "board/board.h"
#include "controls/radio_group.h"
#include "model/exercise_state.h"
#include "panels/no_panel.h"
#include "panels/question_panel.h"
#include "panels/start_panel.h"
#include "session/exercise_session.h"
#include "support/examples.h"
#include "support/scripted_random.h"

namespace quorvi::testing {

class TestPanels : public QObject {
  Q_OBJECT

  // The draws of "7 x 1 + ..." twice: the first exercise and the next.
  static std::vector<std::int32_t> twoExercises() {
    std::vector<std::int32_t> draws = kSevenTimesOne;
    draws.insert(draws.end(), kSevenTimesOne.begin(), kSevenTimesOne.end());
    return draws;
  }

  // One exercise's world: the panels laid over `host`, each subscribed.
  struct World {
    ScriptedRandom random{twoExercises()};
    ExerciseSession session{random};
    const ExerciseState& state = session.state();
    const Board& board = session.board();
    QWidget host;
    QList<QWidget*> keptInView;
    QuestionPanel question{session, &host, [this](QWidget* w) { keptInView.append(w); }, &host};
    NoPanel no{&host, &host};
    StartPanel start{session, &host, &host};

    World() {
      for (ExerciseEvents* panel : std::initializer_list<ExerciseEvents*>{&question, &no, &start})
        session.subscribe(*panel);
      host.resize(800, 500);
      host.show();
    }
    ~World() {
      for (ExerciseEvents* panel : std::initializer_list<ExerciseEvents*>{&question, &no, &start})
        session.unsubscribe(*panel);
    }
    template <typename T = QWidget>
    T* control(const char* name) {
      T* found = host.findChild<T*>(QString::fromLatin1(name));
      if (!found) qFatal("no control %s", name);
      return found;
    }
    void askSevenTimesOne() {
      start.okButton()->click();
      session.press(1, 2);
      session.release(1, 2);
    }
    QTimer* timer1() { return control<QTimer>("Timer1"); }
    void type(const QString& text) {
      question.answerBox()->setText(text);
      question.okButton()->click();
    }
  };
  // However busy the machine, a tick comes well within this.
  static constexpr int kTickBound = 20 * ExerciseSession::kNoPanelMs;

 private slots:
  // The start panel's OK starts the level chosen, and the panel goes for good.
  void startPanelStartsTheChosenLevel() {
    World b;
    QVERIFY(b.control("Panel1")->isVisible());
    QCOMPARE(b.start.levels()->itemIndex(), 1);
    b.start.levels()->item(2)->click();
    b.start.okButton()->click();
    QCOMPARE(b.session.phase(), Phase::Working);
    QCOMPARE(b.state.addRange, kLevelPresets[2].addRange);
    QVERIFY(b.control("Panel1")->isHidden());
    QVERIFY(b.start.continuaButton()->isHidden());
  }

  // "continua" comes with a finished exercise and starts the next one.
  void continuaStartsTheNextExercise() {
    World b;
    b.start.okButton()->click();
    b.start.exerciseFinished(0);
    QVERIFY(b.start.continuaButton()->isVisible());
    b.start.continuaButton()->click();
    QVERIFY(b.start.continuaButton()->isHidden());
    QVERIFY(b.control("Panel1")->isHidden());
  }

  // A question shows the panel, kept in view, with the keyboard in the box;
  // a wrong answer empties the box and shows "NO!"; the right one closes it.
  void questionPanelHandsTheAnswerToTheEngine() {
    World b;
    b.askSevenTimesOne();
    QVERIFY(b.control("calc")->isVisible());
    QCOMPARE(b.keptInView, QList<QWidget*>{b.control("calc")});
    QCOMPARE(b.control<QLabel>("Label1")->text(), QStringLiteral("7 x 1 ="));

    b.question.answerBox()->setText(QStringLiteral("8"));
    b.question.okButton()->click();
    QCOMPARE(b.question.answerBox()->text(), QString());
    QVERIFY(b.control("calc")->isVisible());
    QVERIFY(b.control("Panel2")->isVisible());

    b.question.answerBox()->setText(QStringLiteral("7"));
    b.question.okButton()->click();
    QVERIFY(b.control("calc")->isHidden());
    QCOMPARE(b.control<QLabel>("Label1")->text(), QString());
    QCOMPARE(b.board.cell(2, 1).caption, "7");
  }

  // Timer1 runs from the start for as long as a "NO!" shows at most; its
  // tick hides "NO!" and stops it.
  void noPanelGoesAtTheTimersTick() {
    World b;
    QTimer* timer = b.timer1();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), ExerciseSession::kNoPanelMs);
    b.no.wrongAnswer();
    QVERIFY(b.control("Panel2")->isVisible());
    QVERIFY(!b.control<QLabel>("Image1")->pixmap().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(b.control("Panel2")->isHidden(), kTickBound);
    QVERIFY(!timer->isActive());
  }

  // Each answer typed once the first tick has stopped Timer1: whether "NO!"
  // shows, whether the timer runs again, and what stays in the box. A wrong
  // or a right answer enables the timer; a "NO!" still shown goes only at its
  // tick; a text that is no number touches neither.
  void answersAfterTheTick_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("no");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<QString>("box");
    QTest::newRow("wrong") << QStringList{"8"} << true << true << QString();
    QTest::newRow("right") << QStringList{"7"} << false << true << QString();
    QTest::newRow("right while NO! shows") << QStringList{"8", "7"} << true << true << QString();
    QTest::newRow("empty") << QStringList{""} << false << false << QString();
    QTest::newRow("discarded") << QStringList{"a"} << false << false << QString();
    QTest::newRow("not a number") << QStringList{"7a"} << false << false << QStringLiteral("7a");
  }
  void answersAfterTheTick() {
    QFETCH(QStringList, typed);
    QFETCH(bool, no);
    QFETCH(bool, timer);
    QFETCH(QString, box);
    World b;
    b.askSevenTimesOne();
    // The tick of the timer running since start-up stops it.
    QTRY_VERIFY_WITH_TIMEOUT(!b.timer1()->isActive(), kTickBound);
    for (const QString& text : typed) b.type(text);
    QCOMPARE(b.control("Panel2")->isVisible(), no);
    QCOMPARE(b.timer1()->isActive(), timer);
    QCOMPARE(b.question.answerBox()->text(), box);
    QTRY_VERIFY_WITH_TIMEOUT(b.control("Panel2")->isHidden() && !b.timer1()->isActive(), kTickBound);
  }

  // A second wrong answer while "NO!" shows keeps the tick where the first
  // one put it: the timer is not started again.
  void aSecondWrongAnswerKeepsTheTick() {
    World b;
    b.askSevenTimesOne();
    // The tick of the timer running since start-up stops it.
    QTRY_VERIFY_WITH_TIMEOUT(!b.timer1()->isActive(), kTickBound);
    QTimer* timer = b.timer1();
    // A tick that beats the wait on a stalled machine only asks for one more try.
    for (int attempt = 0;
         attempt < 5 && !(timer->isActive() && timer->remainingTime() < timer->interval() / 2); ++attempt) {
      b.type(QStringLiteral("8"));
      QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive() || timer->remainingTime() < timer->interval() / 2,
                               kTickBound);
    }
    QVERIFY(timer->isActive());
    const int left = timer->remainingTime();
    b.type(QStringLiteral("9"));
    QVERIFY(b.control("Panel2")->isVisible());
    QVERIFY(timer->isActive());
    QVERIFY2(timer->remainingTime() <= left, "the second wrong answer pushed the tick back");
  }

  // A new question leaves what was typed for the one before; the right
  // answer empties the box.
  void theBoxKeepsItsTextUntilAnAnswerTakesIt() {
    World b;
    b.askSevenTimesOne();
    b.question.answerBox()->setText(QStringLiteral("5"));
    b.session.press(1, 24);
    b.session.release(1, 24);
    QCOMPARE(b.control<QLabel>("Label1")->text(), QStringLiteral("totale ="));
    QCOMPARE(b.question.answerBox()->text(), QStringLiteral("5"));
    b.type(QString::number(b.state.expected));
    QVERIFY(b.control("calc")->isHidden());
    QCOMPARE(b.question.answerBox()->text(), QString());
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestPanels)
#include "tst_panels.moc"
