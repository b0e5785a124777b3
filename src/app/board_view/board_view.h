// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QWidget>
#include <array>

#include "board/board.h"

namespace quorvi {

class CellLabel;

// The board on screen. It makes one CellLabel for every cell of the Board,
// redraws a cell whenever the board says it changed, and answers which widget
// is cell (r, c). It is the window's client area: the window lays its panels
// and buttons over it, and the cells stay below them.
//
// Until a level is chosen the board shows nothing, so the cells are made
// when they are first needed: at the board's first change, or when asked for.
//
// A press or release of a cell comes out as cellPressed or cellReleased
// with the cell's (r, c); the view decides nothing about it.
//
// A press always ends. Its release may never reach the cell: a modal box
// opened under the finger (the information message, the error box) takes the
// mouse from the window, another window takes the focus, a popup takes the
// mouse grab and the release with it, the system cancels the touch. Each of
// these comes out as pressEnded: the session, which holds the presses, ends
// the pointer's as a release would, so no cell stays red or lime. A real
// release that still comes afterwards is reported too, and changes nothing
// more. What ends a press reaches other windows and widgets, so the owner
// installs the view as an event filter of the application.
class BoardView final : public QWidget {
  Q_OBJECT

 public:
  // Draws `board`, which outlives the view.
  BoardView(const Board& board, const QFont& font, QWidget* parent = nullptr);

  // The board changed cell (r, c): it is drawn as the board now holds it.
  void cellChanged(int r, int c);

  // (r, c) must lie on the board. Makes the cells if they are not there yet.
  CellLabel* cell(int r, int c);
  // nullptr while the cells are not made: for whoever only looks at them.
  CellLabel* madeCell(int r, int c) const;
  const Board& board() const { return board_; }

  // The start-up scaling by m / d, given to the cells made after it; the
  // controls already made are scaled with the rest of the window.
  void setScale(int m, int d);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void cellPressed(int r, int c);
  void cellReleased(int r, int c);
  // The pointer's press, if one is held, ends where nobody hears its release.
  void pressEnded();

 private:
  void makeCells();
  bool endsThePress(const QObject* watched, const QEvent& event) const;

  const Board& board_;
  QFont font_;
  int m_ = 1;
  int d_ = 1;
  bool made_ = false;
  std::array<CellLabel*, Board::kCellCount> cells_{};
};

}  // namespace quorvi
