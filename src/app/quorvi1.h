// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window of Quorvi and the map of the program:
//
//   model/  ExerciseState, the level presets and generateExpression, which
//           draws its numbers from an injected RandomSource;
//   board/  Board, the cells as data; it tells a listener which cell changed;
//   steps/  StepEngine, the life of an exercise: its start, what a click on
//           a cell and a typed answer mean, the next exercise; it holds the
//           exercise's phase, works on the state and the board and talks to
//           the window only through the small WindowPort interface, whose
//           ExerciseEvents side tells the window of the moments that matter;
//   app/    this window: it owns the state, the board and the engine, shows
//           them with real controls and forwards the child's events.
//
// The window decides nothing about the exercise: a press on a cell goes to
// the engine, the engine changes the board, the board's listener redraws the
// one cell that changed. Where the exercise stands is the engine's phase,
// never the visibility of a panel.

#include <QMainWindow>
#include <QSize>
#include <array>
#include <memory>

#include "board/board.h"
#include "message_box.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "steps/step_engine.h"
#include "steps/window_port.h"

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
class ExerciseSpeech;
class CellLabel;
class KeyboardPlay;
class RadioGroup;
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

class Tquorvi1f final : public QMainWindow, private WindowPort {
  Q_OBJECT

 public:
  explicit Tquorvi1f(WindowOptions options = {}, QWidget* parent = nullptr);
  ~Tquorvi1f() override;

  const ExerciseState& state() const { return state_; }
  const Board& board() const { return board_; }
  CellLabel* cellWidget(int r, int c) const { return cells_[r][c]; }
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

  void createCells();
  void createQuestionPanel();
  void createNoPanel();
  void createStartPanel();
  void createKeyboardPlay();
  void createTouchPlay();
  void setKeyboardOrder();
  void fillBoardTables();
  void scaleLayout(const QSize& room);
  bool fitToWindow();
  void keepInView(QWidget* focused);
  bool boardOpen() const;
  void showMessage(QMessageBox::Icon icon, const QString& text);

  // WindowPort: what the engine may do to the window.
  void hideStartPanel() override;
  void showContinua() override;
  void hideContinua() override;
  void showCalc() override;
  void hideCalc() override;
  void setLabel1Caption(const std::string& caption) override;
  void clearEdit1() override;
  void focusEdit1() override;
  void setPanel2Color(TColor colour) override;
  void showPanel2() override;
  void enableTimer1() override;
  void showConversionError(const std::string& message) override;
  // Its moments, for a screen reader.
  void exerciseStarted() override;
  void questionAsked(const Question& question) override;
  void wrongAnswer() override;
  void choiceRefused(Refusal why) override;
  void rowStarted(int row) override;
  void exerciseFinished(std::int32_t result) override;

  ExerciseState state_;
  Board board_;
  // Called only once the window is built, so the message box is there.
  StepEngine engine_{state_, board_, *this, [this](const std::string& text) {
                       showMessage(QMessageBox::NoIcon, QString::fromStdString(text));
                     }};
  int screenHeight_;
  QSize room_;
  int layoutScale_ = 0;
  RandomSource* random_;
  std::unique_ptr<RandomSource> ownRandom_;
  MessageBoxFn messageBox_;

  // The board's cells by row and column, from 1; filled once, by name.
  std::array<std::array<CellLabel*, 26>, Board::kRows + 1> cells_{};

  QScrollArea* scroller = nullptr;
  QWidget* clientArea = nullptr;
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
  TouchPlay* touch_ = nullptr;
  Announcer* announcer_ = nullptr;
  std::unique_ptr<ExerciseSpeech> speech_;
};

}  // namespace quorvi
