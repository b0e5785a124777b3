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
  };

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

  // Timer1 runs from the start; its tick hides "NO!" and stops it.
  void noPanelGoesAtTheTimersTick() {
    World b;
    auto* timer = b.host.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    b.no.wrongAnswer();
    QVERIFY(b.control("Panel2")->isVisible());
    QVERIFY(!b.control<QLabel>("Image1")->pixmap().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(b.control("Panel2")->isHidden(), 2 * NoPanel::kTimerInterval);
    QVERIFY(!timer->isActive());
  }
};

}  // namespace quorvi::testing

QTEST_MAIN(quorvi::testing::TestPanels)
#include "tst_panels.moc"
