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
//           listener which cell changed; the design's layout and scaling;
//   steps/  ExerciseSession, one exercise as every face holds it: the state,
//           the board and StepEngine, the life of an exercise (its start,
//           what a click on a cell and a typed answer mean, the next
//           exercise), which tells every listener of its moments
//           (ExerciseEvents); the keyboard frame, the guards of a start and
//           of a press, the panels' durations, and the sentence of each
//           moment (Narration);
//   app/    the Qt program, one folder a part, each using only those below it:
//           main.cpp, program/  the program around the window: the command
//                           line, the desktop's icon, translations and keys,
//                           the clock's seed, whether a window manager runs
//                           (the one place that asks X11);
//           window/         this window: it assembles the rest, and keeps the
//                           menu, the message boxes and the start-up scaling;
//           panels/         the question panel, the "NO!" panel, the start
//                           panel with "continua", the refusal note: each
//                           listens to the moments and runs itself;
//           board_view/     BoardView and its CellLabels, which draw the board;
//           accessibility/  what a screen reader hears;
//           keyboard/       playing the board from the keyboard;
//           touch/          the number pad and what a finger does;
//           layout/         the design's places, the font, the raised look,
//                           and the scaling of the widgets;
//           controls/       the plain controls the others are built of;
//           sheet/          the printed sheet and its key (--foglio).
//
// A moment travels once: the child's press goes from a cell to the session;
// its engine changes the board, whose listener (the board view) redraws the
// one cell that changed, then tells the moment to the session's own frame
// and narration, which the speech says, and then to the views in turn: the
// panels, this window, the pad, the keyboard play. Who
// listens, in which order and why, is written once, beside the subscriptions
// (listenToTheExercise in quorvi1.cpp). Where the exercise stands is the
// engine's phase, never the visibility of a panel.

#include <QMainWindow>
#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "session/exercise_session.h"
#include "steps/exercise_events.h"
#include "window/message_box.h"

class QAction;
class QMenuBar;
class QScrollArea;

namespace quorvi {

class Announcer;
class BoardView;
class CellLabel;
class ExerciseSpeech;
class KeyboardPlay;
class NoPanel;
class QuestionPanel;
class RefusalNote;
class StartPanel;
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
  // own: the name's (NamedRandom) when there is one, else one seeded from
  // the clock at start-up. Not owned.
  RandomSource* random = nullptr;
  // A class's exercises: the name (normalised) and the number of the first
  // exercise; the title says both while a name is in use. Empty: none.
  std::string exerciseName;
  int firstExercise = 1;
  // Shows a modal box; empty shows a real one.
  MessageBoxFn messageBox;
};

class Tquorvi1f final : public QMainWindow, private ExerciseEvents {
  Q_OBJECT

 public:
  explicit Tquorvi1f(WindowOptions options = {}, QWidget* parent = nullptr);
  ~Tquorvi1f() override;

  const ExerciseState& state() const { return session_.state(); }
  const Board& board() const { return session_.board(); }
  CellLabel* cellWidget(int r, int c) const;
  // M of the start-up scaling; 0 while it waits for the window's size.
  int layoutScale() const { return layoutScale_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handlers, named after their control and event.
  void FormCreate();
  void Informazioni1Click();

  void createMenu();
  void createClientArea();
  void createPanels();
  void createTouchPlay();
  void setKeyboardOrder();
  void listenToTheExercise();
  void scaleLayout(const QSize& room);
  bool fitToWindow();
  void keepInView(QWidget* focused);
  void showMessage(QMessageBox::Icon icon, const QString& text);

  // The title names the exercise while a name is in use.
  void exerciseStarted() override;
  void showExerciseName();

  // The moments the panels leave to the window: its boxes.
  void answerNotANumber(const std::string& typed) override;
  void internalFault(const std::string& message) override;

  int screenHeight_;
  QSize room_;
  int layoutScale_ = 0;
  // The draws of every exercise: the one given, or the window's own.
  std::unique_ptr<RandomSource> ownRandom_;
  ExerciseSession session_;
  MessageBoxFn messageBox_;
  std::string exerciseName_;

  QScrollArea* scroller = nullptr;
  BoardView* clientArea = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* Informazioni1 = nullptr;
  QuestionPanel* question_ = nullptr;
  NoPanel* no_ = nullptr;
  RefusalNote* refusalNote_ = nullptr;
  StartPanel* start_ = nullptr;
  KeyboardPlay* keyboard_ = nullptr;
  TouchPlay* touch_ = nullptr;
  Announcer* announcer_ = nullptr;
  std::unique_ptr<ExerciseSpeech> speech_;
  // Who hears the exercise's moments, in the order they hear them
  // (listenToTheExercise); the window unsubscribes the same list as it goes.
  std::vector<ExerciseEvents*> listeners_;
};

}  // namespace quorvi
