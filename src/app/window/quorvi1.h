// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window of Quorvi and the map of the program:
//
//   model/  ExerciseState, the level presets, generateExpression, which
//           draws its numbers from an injected RandomSource, and texts.h,
//           every word the program shows or speaks;
//   board/  Board, the cells as data, each with its kind; it tells a
//           listener which cell changed;
//   steps/  StepEngine, the life of an exercise: its start, what a click on
//           a cell and a typed answer mean, the next exercise; it holds the
//           exercise's phase, works on the state and the board, and tells
//           every listener of its moments (ExerciseEvents);
//   app/    the Qt program, one folder a part:
//           window/         this window, its panels, timer and menu;
//           board_view/     BoardView and its CellLabels, which draw the board;
//           accessibility/  what a screen reader hears;
//           keyboard/       playing the board from the keyboard;
//           controls/       the plain controls the others are built of;
//           touch/          the number pad and what a finger does.
//
// A moment travels once: the child's press goes from a cell to the engine;
// the engine changes the board, whose listener (the board view) redraws the
// one cell that changed, then tells the moment to its listeners in turn,
// among them this window, which decides the look: panels, colours, the
// timer, the focus. Who listens, in which order and why, is written once,
// beside the subscriptions (listenToTheExercise in quorvi1.cpp). Where the
// exercise stands is the engine's phase, never the visibility of a panel.

#include <QMainWindow>
#include <QSize>
#include <memory>

#include "board/board.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "steps/exercise_events.h"
#include "steps/step_engine.h"
#include "window/message_box.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QTimer;

namespace quorvi {

class Announcer;
class BoardView;
class CellLabel;
class ExerciseSpeech;
class KeyboardPlay;
class RadioGroup;
class RefusalNote;
class TouchPlay;

struct WindowOptions {
  // The start-up scaling takes M = the screen's height, made smaller where
  // the layout scaled by it would not fit the client area that the
  // maximized window gets (see fittedScale). Left at 0 and empty, both are
  // measured: the height of the primary screen, and the client area once the
  // maximized window has its size, which is when the scaling then happens.
  // Either one given scales the window as it is made, from what is given
  // (an empty client area: no limit; a height of 0: the primary screen's).
  int screenHeight = 0;
  QSize clientArea;
  // The draws of every exercise; nullptr gives the window a generator of its
  // own, seeded from the clock at start-up. Not owned.
  RandomSource* random = nullptr;
  // Shows a modal box; empty shows a real one.
  MessageBoxFn messageBox;
};

class Tquorvi1f final : public QMainWindow, private ExerciseEvents {
  Q_OBJECT

 public:
  explicit Tquorvi1f(WindowOptions options = {}, QWidget* parent = nullptr);
  ~Tquorvi1f() override;

  const ExerciseState& state() const { return state_; }
  const Board& board() const { return board_; }
  CellLabel* cellWidget(int r, int c) const;
  // M of the start-up scaling; 0 while it waits for the window's size.
  int layoutScale() const { return layoutScale_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handlers, named after their control and event.
  void FormCreate();
  void La01MouseDown(int r, int c);
  void La01MouseUp(int r, int c);
  void BitBtn1Click();
  void BitBtn2Click();
  void continuaClick();
  void Timer1Timer();
  void Informazioni1Click();

  void createMenu();
  void createClientArea();
  void createQuestionPanel();
  void createNoPanel();
  void createContinua();
  void createStartPanel();
  void createTimer();
  void createTouchPlay();
  void setKeyboardOrder();
  void listenToTheExercise();
  void scaleLayout(const QSize& room);
  bool fitToWindow();
  void keepInView(QWidget* focused);
  void showMessage(QMessageBox::Icon icon, const QString& text);

  // How each moment of the exercise looks.
  void exerciseStarted() override;
  void questionAsked(const Question& question) override;
  void wrongAnswer() override;
  void rightAnswer() override;
  void answerDiscarded() override;
  void answerNotANumber(const std::string& typed) override;
  void exerciseFinished(std::int32_t result) override;

  void showPanel2();
  void enableTimer1();
  void clearEdit1();

  ExerciseState state_;
  Board board_;
  // Called only once the window is built, so the message box is there.
  StepEngine engine_{state_, board_, [this](const std::string& text) {
                       showMessage(QMessageBox::NoIcon, QString::fromStdString(text));
                     }};
  int screenHeight_;
  QSize room_;
  int layoutScale_ = 0;
  RandomSource* random_;
  std::unique_ptr<RandomSource> ownRandom_;
  MessageBoxFn messageBox_;

  QScrollArea* scroller = nullptr;
  BoardView* clientArea = nullptr;
  QFrame* calc = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* continua = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  RadioGroup* livello = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QTimer* Timer1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* Informazioni1 = nullptr;
  KeyboardPlay* keyboard_ = nullptr;
  RefusalNote* refusalNote_ = nullptr;
  TouchPlay* touch_ = nullptr;
  Announcer* announcer_ = nullptr;
  std::unique_ptr<ExerciseSpeech> speech_;
};

}  // namespace quorvi
