// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

#include "steps/exercise_events.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvi {

class ExerciseSession;

// The question panel, calc: the question asked (Label1), the answer box
// (Edit1) and OK (BitBtn1), which hands whatever was typed to the engine.
// It shows with a question, takes the keyboard for the answer, and goes with
// the right answer; a wrong or discarded answer only empties the box.
class QuestionPanel final : public QObject, public ExerciseEvents {
  Q_OBJECT

 public:
  // Scrolls a control of the board into view, where the window scrolls.
  using KeepInView = std::function<void(QWidget*)>;

  // Its widgets are laid over `board`.
  QuestionPanel(ExerciseSession& session, QWidget* board, KeepInView keepInView, QObject* parent);

  QLineEdit* answerBox() const { return Edit1; }
  QPushButton* okButton() const { return BitBtn1; }

  void questionAsked(const Question& question) override;
  void wrongAnswer() override { clearEdit1(); }
  void rightAnswer() override;
  void answerDiscarded() override { clearEdit1(); }

 private:
  void BitBtn1Click();
  void clearEdit1();

  ExerciseSession& session_;
  KeepInView keepInView_;
  QFrame* calc;
  QLabel* Label1;
  QLineEdit* Edit1;
  QPushButton* BitBtn1;
};

}  // namespace quorvi
