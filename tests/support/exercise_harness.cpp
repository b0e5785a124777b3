// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/exercise_harness.h"

#include <cstdlib>
#include <stdexcept>

namespace quorvi::testing {

// Plays a session as a child would and writes its board out as text for tests to compare. start
// and restart point the relay at the given source before the session moves on, since the new
// exercise draws through it; that source must outlive the draws. click and answer then act through
// the session, and rowText, rowLook and modelText read the outcome. The free functions at the end
// prepare scripts of draws.
void ExerciseHarness::start(int level, RandomSource& random) {
  draws_.from = &random;
  session.start(level);
}

void ExerciseHarness::restart(RandomSource& random) {
  draws_.from = &random;
  session.next();
}

void ExerciseHarness::click(int r, int c) {
  session.press(r, c);
  session.release(r, c);
}

// The box is filled before the session hears the answer, because the fake window's handlers clear
// it; filled afterwards, it would keep text already dealt with.
void ExerciseHarness::answer(const std::string& text) {
  window.edit1 = text;
  session.answer(text);
}

namespace {

// A row's visible cells, blank-separated, each as `show` writes it; a hidden
// cell before the last visible one as "_".
template <typename Show>
std::string joinRow(const Board& board, int r, Show show) {
  // Finding the last visible cell first keeps trailing hidden cells out of the text; a row with
  // none visible gives "".
  int last = 0;
  for (int c = 1; c <= Board::cellsInRow(r); ++c) {
    if (board.cell(r, c).visible) last = c;
  }
  std::string out;
  for (int c = 1; c <= last; ++c) {
    if (!out.empty()) out += ' ';
    const BoardCell& cell = board.cell(r, c);
    out += cell.visible ? show(cell) : "_";
  }
  return out;
}

}  // namespace

std::string ExerciseHarness::rowText(int r) const {
  return joinRow(board, r, [](const BoardCell& cell) { return cell.caption; });
}

std::string ExerciseHarness::modelText() const {
  std::string out = std::to_string(state.operand[1]);
  // Operands and operators count from 1, and operator i stands between operands i and i + 1.
  for (int i = 1; i <= state.opCount; ++i) {
    out += ' ';
    out += opSymbol(state.opKind[i], {});
    out += ' ';
    out += std::to_string(state.operand[i + 1]);
  }
  return out + " =";
}

bool ExerciseHarness::live(int r, int c) const {
  const BoardCell& cell = board.cell(r, c);
  return cell.visible && cell.enabled;
}

std::string ExerciseHarness::rowLook(int r) const {
  return joinRow(board, r, [](const BoardCell& cell) -> std::string {
    if (cell.enabled && cell.colour == clMoneyGreen) return cell.caption;
    if (!cell.enabled && cell.colour == clCream) return '(' + cell.caption + ')';
    // Also reached when colour and state disagree, as with a money green cell that is disabled.
    return '?' + cell.caption;
  });
}

std::vector<std::int32_t> operatorDraws(std::string_view symbols) {
  std::vector<std::int32_t> draws;
  OperatorKind previous = kNoOperator;
  for (const char ch : symbols) {
    if (ch == ' ') continue;
    const std::string_view signs = "+-x:";
    const auto found = signs.find(ch);
    if (found == std::string_view::npos) throw std::logic_error(std::string("not an operator: ") + ch);
    // Relies on the enumerators following the order of `signs` from 1: "x" is at position 2, so
    // its kind is 3 and its draw 2.
    const auto kind = static_cast<OperatorKind>(found + 1);
    if (previous == kNoOperator && kind == kDivide) throw std::logic_error("operator 1 is never :");
    if (isMultiplicative(previous) && isMultiplicative(kind)) throw std::logic_error("x or : after x or :");
    if (previous == kMinus && kind == kMinus) throw std::logic_error("- after -");
    // After "-" the draw for "-" turns into "+"; "+" is drawn as itself.
    draws.push_back(kind - 1);
    previous = kind;
  }
  return draws;
}

bool longRun() {
  const char* value = std::getenv("QUORVI_LONG");
  // The string_view makes this compare characters; comparing the bare pointer with "0" would
  // compare addresses.
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

std::vector<std::int32_t> drawsFor(const std::vector<std::int32_t>& operatorDraws,
                                   const std::vector<std::int32_t>& numberDraws) {
  std::vector<std::int32_t> all = operatorDraws;
  all.insert(all.end(), numberDraws.begin(), numberDraws.end());
  return all;
}

}  // namespace quorvi::testing
