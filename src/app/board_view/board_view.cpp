// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_view/board_view.h"

#include <QMouseEvent>
#include <QWindow>
#include <utility>

#include "board/check.h"
#include "board_view/cell_label.h"

namespace quorvi {
namespace {

int slot(int r, int c) {
  QUORVI_CHECK(Board::contains(r, c), "cell outside the board view");
  return board_layout::kRowStart[r] + c - 1;
}

}  // namespace

BoardView::BoardView(Board& board, const QFont& font, QWidget* parent) : QWidget(parent), board_(board) {
  setObjectName(QStringLiteral("clientArea"));
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      auto* cell = new CellLabel(r, c, font, this);
      cell->showCell(board.cell(r, c));
      connect(cell, &CellLabel::mouseDown, this, [this, cell] { pressed(cell); });
      connect(cell, &CellLabel::mouseUp, this, [this, cell] { released(cell); });
      cells_[static_cast<std::size_t>(slot(r, c))] = cell;
    }
  }
  board.setListener([this](int r, int c) { cell(r, c)->showCell(board_.cell(r, c)); });
}

CellLabel* BoardView::cell(int r, int c) const { return cells_[static_cast<std::size_t>(slot(r, c))]; }

void BoardView::pressed(CellLabel* cell) {
  held_ = cell;
  emit cellPressed(cell->row(), cell->column());
}

void BoardView::released(CellLabel* cell) {
  if (held_ == cell) held_ = nullptr;
  emit cellReleased(cell->row(), cell->column());
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
  if (held_ != nullptr && endsThePress(watched, *event)) endHeldPress();
  return QWidget::eventFilter(watched, event);
}

// The release of the held press will not come to its cell.
bool BoardView::endsThePress(const QObject* watched, const QEvent& event) const {
  switch (event.type()) {
    case QEvent::WindowBlocked:     // a modal box: Qt forgets which widget was pressed
    case QEvent::WindowDeactivate:  // another window has the keyboard, and may take the mouse
      return watched == window();
    case QEvent::TouchCancel:
      return watched == window()->windowHandle();
    case QEvent::MouseButtonRelease:  // the last button up, over whatever took the grab
      return watched != held_ && watched->isWidgetType() &&
             static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton;
    default:
      return false;
  }
}

void BoardView::endHeldPress() {
  CellLabel* cell = std::exchange(held_, nullptr);
  if (cell->isEnabled() && cell->isVisible()) emit cellReleased(cell->row(), cell->column());
}

}  // namespace quorvi
