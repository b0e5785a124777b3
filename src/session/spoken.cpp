// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/spoken.h"

#include "model/texts.h"

namespace quorvi {

namespace {

// The cell's caption, or for an operator or "=" the form `as` of its text;
// a bracket's sign is its caption.
std::string cellAs(const BoardCell& cell, std::string_view texts::OperatorText::*as) {
  switch (cell.kind) {
    case CellKind::Operator:
    case CellKind::Equals:
      // The table keeps "=" under kNoOperator, so an Equals cell is looked up by that and not by
      // its own op. An operator with no entry falls through to the caption.
      if (const texts::OperatorText* op =
              texts::operatorText(cell.kind == CellKind::Equals ? kNoOperator : cell.op))
        return std::string(op->*as);
      break;
    case CellKind::Bracket:
      // The member pointer itself tells which form is wanted: a bracket has a word of its own,
      // while for the sign it falls through to the caption.
      if (as == &texts::OperatorText::word) return std::string(texts::bracketText(cell.bracket).word);
      break;
    case CellKind::Number:
    case CellKind::Result:
      break;
  }
  return cell.caption;
}

}  // namespace

std::string cellInWords(const BoardCell& cell) { return cellAs(cell, &texts::OperatorText::word); }

std::string cellSign(const BoardCell& cell) { return cellAs(cell, &texts::OperatorText::sign); }

std::string rowInWords(const Board& board, int r) {
  std::string words;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    const BoardCell& cell = board.cell(r, c);
    // A row is filled from the left without gaps, so the first hidden cell ends it, even when no
    // "=" was met.
    if (!cell.visible) break;
    if (!words.empty()) words += ' ';
    words += cellInWords(cell);
    // Tested after the cell is added, so the "=" is spoken but a result written after it is not: 2
    // + 3 = 5 is read up to the "=".
    if (cell.kind == CellKind::Equals) break;
  }
  return words;
}

std::string exerciseStartedAnnouncement(const Board& board) {
  return texts::newExerciseIntro() + rowInWords(board, 1);
}

std::string rowStartedAnnouncement(const Board& board, int r) {
  return texts::newRowIntro(r) + rowInWords(board, r);
}

}  // namespace quorvi
