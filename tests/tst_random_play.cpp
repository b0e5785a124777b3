// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/exercise_harness.h"
#include "support/reference.h"

namespace quorvi::testing {
namespace {

// A child who clicks any cell it can click (refused ones included), types
// right and wrong answers and texts that are no number, and asks for the
// total now and then; after every action the board, the model and the moments
// told are checked against each other.
class RandomPlayer {
 public:
  RandomPlayer(int level, std::uint64_t seed)
      : level_(level), seed_(seed), generator_(seed), player_(seed * 7919 + 1) {
    h_.board.setListener([this](int r, int c) { onChange(r, c); });
  }

  // Plays `count` complete exercises; returns the first broken rule, or "".
  std::string play(long count) {
    for (long e = 0; e < count; ++e) {
      exercise_ = e;
      watching_ = false;  // the restart hides every cell and writes row 1 anew
      if (e == 0) {
        h_.start(level_, generator_);
      } else {
        h_.restart(generator_);
      }
      watching_ = true;
      fault_.clear();
      lastShown_ = {0, 0};
      std::string broken = playOne();
      if (!broken.empty()) {
        return "level " + std::to_string(level_ + 1) + ", seed " + std::to_string(seed_) + ", exercise " +
               std::to_string(e) + ": " + broken;
      }
    }
    return "";
  }

  long actions() const { return actions_; }

 private:
  struct Shadow {
    bool visible = false;
    std::string caption;
  };

  std::string playOne() {
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        shadow_[index(r, c)] = {h_.board.cell(r, c).visible, h_.board.cell(r, c).caption};
      }
    }
    total_ = h_.state.runningTotal;
    std::string broken = checkInvariants();
    if (!broken.empty()) return "after generation: " + broken;
    for (int action = 0; !h_.finished(); ++action) {
      if (action > 5000) return "no end after 5000 actions";
      broken = step();
      if (!broken.empty())
        return broken + "\n  row " + std::to_string(h_.state.currentRow) + ": " +
               h_.rowLook(h_.state.currentRow);
    }
    // The last cell shown is the result or the total, right of the current
    // row's "=", and it holds the value of the whole expression.
    const int r = h_.state.currentRow;
    if (lastShown_ != std::pair{r, 2 * h_.state.opCount + 3}) return "result not right of the \"=\"";
    if (h_.board.cell(lastShown_.first, lastShown_.second).caption != std::to_string(total_)) {
      return "finished with " + h_.board.cell(lastShown_.first, lastShown_.second).caption + ", value " +
             std::to_string(total_);
    }
    // A finished exercise ignores the board.
    const ExerciseState before = h_.state;
    for (int k = 0; k < 2; ++k) {
      const auto cell = pickLiveCell();
      if (cell.first == 0) break;
      changes_.clear();
      h_.click(cell.first, cell.second);
      if (changes_ != std::vector<std::pair<int, int>>(changes_.size(), cell))
        return "finished board changed";
      if (h_.state.clickedColumn != before.clickedColumn || h_.state.totalAsked != before.totalAsked ||
          h_.asking()) {
        return "a click after the end was taken";
      }
    }
    return "";
  }

  std::string step() {
    ++actions_;
    const int row = h_.state.currentRow;
    changes_.clear();
    const int roll = draw(100);
    if (h_.asking() && roll < 70) return answer(row);
    const auto cell = pickLiveCell();
    if (cell.first == 0) return "no live cell while the exercise runs";
    if (cell.first != row)
      return "live cell outside the current row: " + Board::cellName(cell.first, cell.second);
    h_.click(cell.first, cell.second);
    for (const auto& changed : changes_) {
      if (changed != cell)
        return "a click changed another cell: " + Board::cellName(changed.first, changed.second);
    }
    return checkInvariants();
  }

  std::string answer(int row) {
    const std::int32_t expected = h_.state.expected;
    const bool total = h_.state.totalAsked;
    const int operators = h_.state.opCount;
    const int roll = draw(100);
    bool right = false;
    if (roll < 60) {
      right = true;
      h_.answer((draw(10) == 0 ? "00" : "") + std::to_string(expected));
    } else if (roll < 80) {
      h_.answer(std::to_string(expected + 1 + draw(20)));
    } else {
      static const char* const kBad[] = {"",    "a",   " 3",  "-3",         "3 ",          "0x0C",
                                         "3.5", "3,5", "12a", "2147483648", "99999999999", "\xD9\xA3"};
      h_.answer(kBad[draw(static_cast<int>(std::size(kBad)))]);
    }
    for (const auto& [r, c] : changes_) {
      if (!right) return "a wrong or bad answer changed " + Board::cellName(r, c);
      if (r != row && !(r == row + 1 && !total && row < Board::kRows)) {
        return "answer in row " + std::to_string(row) + " changed " + Board::cellName(r, c);
      }
      // The worked row is only greyed, but for the result after its "=";
      // the row below is only written (row 2 is also activated as a whole).
      const BoardCell& cell = h_.board.cell(r, c);
      const bool grey = !cell.enabled && cell.colour == clCream;
      const bool result = c == 2 * operators + 3 && cell.visible && h_.finished();
      if (r == row && !grey && !result)
        return "worked cell " + Board::cellName(r, c) + " neither grey nor result";
      if (r == row + 1 && !cell.visible && row != 1)
        return "hidden cell " + Board::cellName(r, c) + " touched";
    }
    if (right && h_.asking()) return "a right answer left the question open";
    if (!right && !h_.asking()) return "a wrong answer closed the question";
    return checkInvariants();
  }

  // The shared rules of a board in play, and that the value of the whole
  // expression never changes.
  std::string checkInvariants() {
    if (!fault_.empty()) return fault_;
    if (h_.state.runningTotal != total_) return "runningTotal changed";
    return checkPlay({h_.state, h_.board, h_.finished(), h_.asking(), h_.question()});
  }

  std::pair<int, int> pickLiveCell() {
    live_.clear();
    for (int r = 1; r <= Board::kRows; ++r) {
      for (int c = 1; c <= Board::cellsInRow(r); ++c) {
        if (h_.live(r, c)) live_.emplace_back(r, c);
      }
    }
    if (live_.empty()) return {0, 0};
    return live_[static_cast<std::size_t>(draw(static_cast<int>(live_.size())))];
  }

  // Every change of a cell during an exercise: rows are written and greyed,
  // never erased, and a shown caption never changes.
  void onChange(int r, int c) {
    if (!watching_) return;
    changes_.emplace_back(r, c);
    if (!Board::contains(r, c)) {
      fault_ = "change outside the board";
      return;
    }
    const BoardCell& cell = h_.board.cell(r, c);
    Shadow& was = shadow_[index(r, c)];
    if (was.visible && !cell.visible && fault_.empty()) fault_ = "cell hidden: " + Board::cellName(r, c);
    if (was.visible && cell.caption != was.caption && fault_.empty()) {
      fault_ = "caption of " + Board::cellName(r, c) + " overwritten: " + was.caption + " -> " + cell.caption;
    }
    if (!was.visible && cell.visible) {
      lastShown_ = {r, c};
      if (cell.caption.size() > 1 && cell.caption[0] == '-' && fault_.empty())
        fault_ = "negative number shown";
    }
    was = {cell.visible, cell.caption};
  }

  static int index(int r, int c) { return (r - 1) * 25 + (c - 1); }
  int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(player_); }

  int level_;
  std::uint64_t seed_;
  ExerciseHarness h_;
  SeededRandom generator_;
  std::mt19937_64 player_;
  std::array<Shadow, Board::kRows * 25> shadow_{};
  std::vector<std::pair<int, int>> changes_;
  std::vector<std::pair<int, int>> live_;
  std::pair<int, int> lastShown_{0, 0};
  std::string fault_;
  bool watching_ = false;
  std::int32_t total_ = 0;
  long exercise_ = 0;
  long actions_ = 0;
};

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, EveryStepKeepsBoardModelAndWindowInStep) {
  RandomPlayer player(GetParam(), 0xC0FFEEu + static_cast<unsigned>(GetParam()));
  const std::string broken = player.play(4000);
  EXPECT_EQ(broken, "");
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param + 1);
                         });

TEST(RandomPlaySoak, AMillionExercises) {
  if (!longRun()) GTEST_SKIP() << "set QUORVI_LONG=1 to play a million exercises";
  const auto started = std::chrono::steady_clock::now();
  long exercises = 0;
  long actions = 0;
  // A failure names its seed; QUORVI_SEED=that plays the same exercises again.
  const char* fixed = std::getenv("QUORVI_SEED");
  for (int level = 0; level <= 2; ++level) {
    const std::uint64_t seed = fixed != nullptr ? std::strtoull(fixed, nullptr, 10) : std::random_device{}();
    std::printf("level %d: seed %llu (QUORVI_SEED=%llu repeats it)\n", level + 1,
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    RandomPlayer player(level, seed);
    const long count = 334'000;
    const std::string broken = player.play(count);
    ASSERT_EQ(broken, "");
    exercises += count;
    actions += player.actions();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("played %ld complete exercises (%ld actions) in %.1f s\n", exercises, actions, seconds);
}

}  // namespace
}  // namespace quorvi::testing
