// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_view/board_view.h"

#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

#include "board_view/cell_label.h"
#include "layout/scaling.h"

namespace quorvi {

BoardView::BoardView(const Board& board, const QFont& font, QWidget* parent)
    : QWidget(parent), board_(board), font_(font) {
  setObjectName(QStringLiteral("clientArea"));
}

void BoardView::cellChanged(int r, int c) {
  if (made_) {
    cell(r, c)->showCell(board_.cell(r, c));
  } else {
    makeCells();  // as the board stands now, this cell too
  }
}

CellLabel* BoardView::cell(int r, int c) {
  if (!made_) makeCells();
  return madeCell(r, c);
}

CellLabel* BoardView::madeCell(int r, int c) const {
  return cells_[static_cast<std::size_t>(Board::index(r, c))];
}

void BoardView::setScale(int m, int d) {
  m_ = m;
  d_ = d;
}

// Lowered one by one from the last, so they come first among the view's
// children, in board order: below every panel, and first for whoever walks
// the children.
void BoardView::makeCells() {
  made_ = true;
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      auto* cell = new CellLabel(r, c, font_, this);
      scaleControl(cell, m_, d_);
      cell->showCell(board_.cell(r, c));
      connect(cell, &CellLabel::mouseDown, this, &BoardView::cellPressed);
      connect(cell, &CellLabel::mouseUp, this, &BoardView::cellReleased);
      cells_[static_cast<std::size_t>(Board::index(r, c))] = cell;
    }
  }
  std::for_each(cells_.rbegin(), cells_.rend(), [](CellLabel* made) { made->lower(); });
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
  if (endsThePress(watched, *event)) emit pressEnded();
  return QWidget::eventFilter(watched, event);
}

// The release of a press held by the pointer will not come to its cell. The
// last button coming up over the pressed cell itself ends its press too: the
// cell's own release, which follows, then finds nothing held.
bool BoardView::endsThePress(const QObject* watched, const QEvent& event) const {
  switch (event.type()) {
    case QEvent::WindowBlocked:     // a modal box: Qt forgets which widget was pressed
    case QEvent::WindowDeactivate:  // another window has the keyboard, and may take the mouse
      return watched == window();
    case QEvent::TouchCancel:
      return watched == window()->windowHandle();
    case QEvent::MouseButtonRelease:  // the last button up, over whatever took the grab
      return watched->isWidgetType() && static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    default:
      return false;
  }
}

}  // namespace quorvi
