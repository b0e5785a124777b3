// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window of Quorvi. The map of the program's folders, and of the
// way a moment travels through them, is README.md's "How the code is laid
// out". Who listens to the session, in which order and why, is written once,
// beside the subscriptions (listenToTheExercise in quorvi1.cpp). Where the
// exercise stands is the engine's phase, never the visibility of a panel.

#include <QMainWindow>
#include <QSize>
#include <memory>
#include <vector>

#include "board/board.h"
#include "model/exercise_kind.h"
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
  // own, seeded from the clock at start-up. Not owned.
  RandomSource* random = nullptr;
  // Which exercises the window plays, for as long as it is open.
  ExerciseKind kind = ExerciseKind::Classic;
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
