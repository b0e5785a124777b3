// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays whole exercises from a byte string and checks, after every action,
// that the board, the model and the window still agree.
//
// Bytes 0-7 seed the random source (so a crash reproduces from its input
// alone), byte 8 picks the level (its value modulo 3) and the kind (the
// classic one below 3, the one with brackets from 3 to 5, both again from
// 6); every following byte is one action, some of which take the next byte
// as their argument:
//   0, 1  click the k-th visible enabled cell of the whole board
//   2     click operator k of the current row
//   3     type the right answer (with k leading zeros, k < 3)
//   4     type a wrong number
//   5     type a text that is no number
//   6     click the "=" of the current row
//   7     "continua" when it is shown, else a tick of Timer1

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "steps/bracket_engine.h"
#include "support/bracket_reference.h"
#include "support/exercise_harness.h"
#include "support/reference.h"

namespace quorvi::fuzzing {
namespace {

using testing::ExerciseHarness;

class Player {
 public:
  Player(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  void run() {
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i) seed = seed << 8 | next();
    random_ = std::make_unique<SeededRandom>(seed);
    h_.board.setListener([this](int r, int c) { changed(r, c); });
    h_.start(next() % 3, *random_);
    checkInvariants("start", 1, Board::kRows);
    while (pos_ < size_) {
      const std::uint8_t action = next() % 8;
      act(action);
    }
  }

 private:
  std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }

  void act(std::uint8_t action) {
    const int rowBefore = h_.state.currentRow;
    const bool finishedBefore = h_.window.continua;
    const ExerciseState stateBefore = h_.state;
    changes_.clear();
    // Actions 0 to 5 always take their argument, whatever the state, so one
    // byte string keeps its meaning when a change of the program makes an
    // action do nothing.
    const std::uint8_t argument = action <= 5 ? next() : 0;
    switch (action) {
      case 0:
      case 1:
        clickNthLiveCell(argument);
        break;
      case 2:
        clickOperator(argument);
        break;
      case 3:
        if (h_.window.calc) h_.answer(std::string(argument % 3, '0') + std::to_string(h_.state.expected));
        break;
      case 4:
        if (h_.window.calc) typeWrong(argument);
        break;
      case 5:
        if (h_.window.calc) typeNoNumber(argument);
        break;
      case 6:
        clickCell(rowBefore, 2 * h_.state.opCount + 2);
        break;
      default:
        if (h_.window.continua) {
          restarting_ = true;
          h_.restart(*random_);
          restarting_ = false;
          checkInvariants("restart", 1, Board::kRows);
          return;
        }
        h_.window.tick();
        break;
    }
    for (const auto& [r, c] : changes_) {
      FUZZ_CHECK(r == rowBefore || r == rowBefore + 1, "a change outside the current row and the next");
      (void)c;
    }
    if (finishedBefore) {
      // Only a click can reach a finished exercise, and clickCell checks it
      // leaves its cell as it was.
      FUZZ_CHECK(sameState(stateBefore, h_.state), "a finished exercise keeps its state");
      return;
    }
    if (h_.window.continua) checkFinish(rowBefore);
    // The cells that changed, and every cell of the rows that stopped or
    // started being current; the rest was checked before and did not change.
    checkInvariants("action", rowBefore, h_.state.currentRow);
  }

  void changed(int r, int c) {
    FUZZ_CHECK(Board::contains(r, c), "a change outside the board");
    if (!restarting_) changes_.emplace_back(r, c);
  }

  void clickNthLiveCell(std::uint8_t k) {
    std::vector<std::pair<int, int>> live;
    // Rows further down are hidden, which checkInvariants makes sure of.
    const int lastRow = std::min<int>(Board::kRows, h_.state.currentRow + 1);
    for (int r = 1; r <= lastRow; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        if (h_.board.cell(r, c).visible && h_.board.cell(r, c).enabled) live.emplace_back(r, c);
      }
    }
    if (live.empty()) return;
    const auto [r, c] = live[k % live.size()];
    clickCell(r, c);
  }

  void clickOperator(std::uint8_t k) {
    if (h_.state.opCount == 0) return;
    clickCell(h_.state.currentRow, 2 * (k % h_.state.opCount + 1));
  }

  // A press reaches the engine only on a visible, enabled cell, as in the
  // window; down and up are checked apart.
  void clickCell(int r, int c) {
    if (!Board::contains(r, c)) return;
    const BoardCell& cell = h_.board.cell(r, c);
    if (!cell.visible || !cell.enabled) return;
    FUZZ_CHECK(r == h_.state.currentRow, "a live cell outside the current row");
    const ExerciseState before = h_.state;
    const testing::FakeWindow windowBefore = h_.window;
    const BoardCell cellBefore = cell;
    h_.session.press(r, c);
    const TColor pressed = h_.board.cell(r, c).colour;
    if (windowBefore.continua) {
      FUZZ_CHECK(sameState(before, h_.state) && pressed == clMoneyGreen, "a click after the end is ignored");
    } else if (pressed == clRed) {
      FUZZ_CHECK(sameState(before, h_.state), "a refused click records nothing");
      FUZZ_CHECK(sameWindowBesidesEdit1(windowBefore, h_.window), "a refused click leaves the window alone");
    } else {
      FUZZ_CHECK(h_.window.calc && h_.state.clickedColumn == c, "an accepted click opens its question");
      FUZZ_CHECK(h_.state.totalAsked == (cell.caption == "="), "totalAsked only for the = cell");
      FUZZ_CHECK(h_.state.totalAsked ? h_.state.expected == h_.state.runningTotal : pressed == clLime,
                 "accepted click");
      FUZZ_CHECK(
          h_.state.clickedOp >= 1 && h_.state.clickedOp <= h_.state.opCount + (h_.state.totalAsked ? 1 : 0),
          "clickedOp names an operator of the row");
      if (!h_.state.totalAsked) checkQuestion(h_.state.clickedOp, before.mulDivPending);
    }
    h_.session.release(r, c);
    if (windowBefore.continua)
      FUZZ_CHECK(sameCell(cellBefore, cell), "a click after the end leaves its cell");
  }

  // The question of operator q, worked out again by the tests' reference
  // from the row: in row 1 with x or : left, the single operation; in a row
  // of + and -, the first operation or the running value up to operator q.
  FUZZ_CHECK_ONLY void checkQuestion(int q, bool mulDivPending) {
    const ExerciseState& s = h_.state;
    if (mulDivPending) FUZZ_CHECK(isMultiplicative(s.opKind[q]), "only x or : while row 1 has them");
    const testing::ExpectedQuestion asked =
        testing::questionFor(testing::modelRow(s), static_cast<std::size_t>(q), mulDivPending);
    FUZZ_CHECK(s.expected == asked.value, "the answer the question expects");
    FUZZ_CHECK(h_.window.label1 == asked.label, "the question shown");
  }

  void typeWrong(std::uint8_t k) {
    const std::int32_t expected = h_.state.expected;
    const std::int32_t wrong =
        (k & 1) && expected > 0 ? expected - 1 - (k >> 1) % expected : expected + 1 + k;
    h_.answer(std::to_string(wrong));
  }

  void typeNoNumber(std::uint8_t k) {
    static const char* const kTexts[] = {"", " 3", "-1", "3 ", "1.5", "0x0C", "99999999999", "x"};
    h_.answer(kTexts[k % 8]);
  }

  // The exercise just ended: the last written cell holds the value of the
  // whole expression, in the row the child was working.
  FUZZ_CHECK_ONLY void checkFinish(int row) {
    FUZZ_CHECK(!changes_.empty(), "finishing writes a cell");
    int lastWrittenColumn = 0;
    for (const auto& [r, c] : changes_) {
      if (r == row) lastWrittenColumn = std::max(lastWrittenColumn, c);
    }
    FUZZ_CHECK(lastWrittenColumn > 0, "the total is written in the current row");
    const BoardCell& total = h_.board.cell(row, lastWrittenColumn);
    FUZZ_CHECK(total.visible && total.caption == std::to_string(h_.state.runningTotal),
               "a finished exercise ends on the value of the whole expression");
    FUZZ_CHECK(lastWrittenColumn == 2 * h_.state.opCount + 3, "the total stands right of the row's =");
  }

  // The shared rules of a board in play, for the cells of rows
  // fromRow..toRow and every cell that changed; the rest was checked before
  // and did not change.
  FUZZ_CHECK_ONLY void checkInvariants(const char* when, int fromRow, int toRow) {
    const std::string broken = testing::checkPlay(
        {h_.state, h_.board, h_.window.continua, h_.window.calc, h_.window.label1}, fromRow, toRow);
    FUZZ_CHECK(broken.empty(), (std::string(when) + ": " + broken).c_str());
    for (const auto& [r, c] : changes_) {
      const std::string cell = testing::checkCell(h_.state, h_.board, r, c);
      FUZZ_CHECK(cell.empty(), (std::string(when) + ": " + cell).c_str());
    }
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::unique_ptr<SeededRandom> random_;
  ExerciseHarness h_;
  std::vector<std::pair<int, int>> changes_;
  bool restarting_ = false;
};

// The same actions on an exercise with brackets, checked against the
// tests' own reading of each row: the board shows the engine's row, only
// the current row is live, a press asks what the rules allow or is refused,
// and every way ends on the value of row 1.
class BracketPlayer {
 public:
  BracketPlayer(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  void run() {
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i) seed = seed << 8 | next();
    random_ = std::make_unique<SeededRandom>(seed);
    engine_.subscribe(window_);
    board_.setListener([this](int r, int c) { changes_.emplace_back(r, c); });
    engine_.startExercise(next() % 3, *random_);
    started();
    while (pos_ < size_) act(next() % 8);
  }

 private:
  std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
  int row() const { return state_.currentRow; }

  void act(std::uint8_t action) {
    const int rowBefore = row();
    changes_.clear();
    const std::uint8_t argument = action <= 5 ? next() : 0;
    switch (action) {
      case 0:
      case 1:
        clickNthLiveCell(argument);
        break;
      case 2:
        clickOperator(argument);
        break;
      case 3:
        if (window_.calc) engine_.answer(std::string(argument % 3, '0') + std::to_string(state_.expected));
        break;
      case 4:
        if (window_.calc) engine_.answer(std::to_string(state_.expected + 1 + argument));
        break;
      case 5:
        if (window_.calc) engine_.answer(argument % 2 ? "x" : "1.5");
        break;
      case 6:
        clickCell(row(), state_.equalsColumn);
        break;
      default:
        if (window_.continua) {
          engine_.nextExercise(*random_);
          started();
          return;
        }
        window_.tick();
        break;
    }
    for (const auto& [r, c] : changes_)
      FUZZ_CHECK(r == rowBefore || r == rowBefore + 1, "a change elsewhere");
    if (window_.continua && engine_.phase() == Phase::Finished) checkFinish();
    checkRows();
  }

  void started() {
    total_ = testing::referenceValue(testing::rowCaptions(board_, 1));
    FUZZ_CHECK(total_.den == 1 && total_.num == state_.runningTotal, "the total is row 1's value");
    checkRows();
  }

  void clickNthLiveCell(std::uint8_t k) {
    std::vector<int> live;
    for (int c = 1; c <= Board::cellsInRow(row()); ++c) {
      if (board_.cell(row(), c).visible && board_.cell(row(), c).enabled) live.push_back(c);
    }
    if (!live.empty()) clickCell(row(), live[k % live.size()]);
  }

  void clickOperator(std::uint8_t k) {
    std::vector<int> operators;
    for (int c = 1; c <= Board::cellsInRow(row()); ++c) {
      if (board_.cell(row(), c).visible && board_.cell(row(), c).kind == CellKind::Operator)
        operators.push_back(c);
    }
    if (!operators.empty()) clickCell(row(), operators[k % operators.size()]);
  }

  void clickCell(int r, int c) {
    if (!Board::contains(r, c) || !board_.cell(r, c).visible || !board_.cell(r, c).enabled) return;
    const std::vector<testing::Allowed> allowed = testing::allowedOperators(testing::rowCaptions(board_, r));
    const bool wasFinished = window_.continua;
    engine_.La01MouseDown(r, c);
    const BoardCell& cell = board_.cell(r, c);
    if (!wasFinished && cell.kind == CellKind::Operator) {
      const auto found = std::find_if(allowed.begin(), allowed.end(),
                                      [c](const testing::Allowed& a) { return a.index == c - 1; });
      FUZZ_CHECK((found != allowed.end()) == (cell.colour == clLime),
                 "an operator is chosen as the rules allow");
      if (found != allowed.end()) {
        FUZZ_CHECK(state_.expected == found->expected, "the answer the reference expects");
        FUZZ_CHECK(state_.expected >= 0 && state_.expected <= 999, "a value from 0 to 999");
      }
    } else if (!wasFinished && cell.kind != CellKind::Equals) {
      FUZZ_CHECK(cell.colour == clRed, "a number or a bracket is refused");
    }
    engine_.La01MouseUp(r, c);
  }

  FUZZ_CHECK_ONLY void checkFinish() {
    int last = 0;
    for (int c = 1; c <= Board::cellsInRow(row()); ++c) {
      if (board_.cell(row(), c).visible) last = c;
    }
    FUZZ_CHECK(board_.cell(row(), last).kind == CellKind::Result, "the result ends the row");
    FUZZ_CHECK(board_.cell(row(), last).caption == std::to_string(total_.num),
               "every way ends on row 1's value");
  }

  // The board shows the engine's row and its "=", live only in the current
  // row; the rows above are grey, the rows below hidden.
  FUZZ_CHECK_ONLY void checkRows() {
    FUZZ_CHECK(testing::splitCaptions(expressionText(engine_.row())) == testing::rowCaptions(board_, row()),
               "the board shows the engine's row");
    FUZZ_CHECK(board_.cell(row(), engine_.row().size() + 1).kind == CellKind::Equals, "its = after it");
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        const BoardCell& cell = board_.cell(r, c);
        if (r > row()) FUZZ_CHECK(!cell.visible, "rows below are hidden");
        if (r < row() && cell.visible)
          FUZZ_CHECK(!cell.enabled && cell.colour == clCream, "rows above are grey");
      }
    }
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::unique_ptr<SeededRandom> random_;
  ExerciseState state_;
  Board board_;
  testing::FakeWindow window_;
  BracketEngine engine_{state_, board_};
  std::vector<std::pair<int, int>> changes_;
  testing::Ratio total_;
};

}  // namespace
}  // namespace quorvi::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8 && data[8] % 6 >= 3) {
    quorvi::fuzzing::BracketPlayer(data, size).run();
  } else {
    quorvi::fuzzing::Player(data, size).run();
  }
  return 0;
}
