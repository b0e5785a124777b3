// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "session/exercise_session.h"
#include "support/fake_window.h"
#include "support/scripted_random.h"

namespace quorvi::testing {

// The session and a fake window wired as the real window wires them. Every
// action goes through the session, as the faces' handlers do.
class ExerciseHarness {
  // Draws from the source of the latest start or restart.
  struct Relay final : RandomSource {
    RandomSource* from = nullptr;
    std::int32_t R(std::int32_t n) override { return from->R(n); }
  };
  Relay draws_;

 public:
  FakeWindow window;
  // The internal faults told, as the window's message box would show them.
  std::vector<std::string> messages;
  ExerciseSession session{draws_};
  // The session's own, for a test that sets up a row by hand or looks at it.
  ExerciseState& state = const_cast<ExerciseState&>(session.state());
  Board& board = const_cast<Board&>(session.board());

  ExerciseHarness() {
    session.subscribe(window);
    session.subscribe(faults_);
  }
  ~ExerciseHarness() {
    session.unsubscribe(faults_);
    session.unsubscribe(window);
  }
  ExerciseHarness(const ExerciseHarness&) = delete;
  ExerciseHarness& operator=(const ExerciseHarness&) = delete;

  // The start panel's OK at level `level` (0, 1 or 2).
  void start(int level, RandomSource& random);
  // "continua": the next exercise at the same level.
  void restart(RandomSource& random);
  Phase phase() const { return session.phase(); }

  // A press and release of any button on cell (r, c), as a child's click:
  // a cell the session does not let a press reach changes nothing.
  void click(int r, int c);
  // Types `text` into Edit1 and confirms it.
  void answer(const std::string& text);

  // A row's visible captions, blank-separated, hidden cells as "_" up to the
  // last visible one: "17 - 4 x 4 ... =".
  std::string rowText(int r) const;
  // The current row's expression as the model holds it: "29 - 4 + 6 =".
  std::string modelText() const;

  // Visible and enabled: the only cells a child can press.
  bool live(int r, int c) const;
  // rowText with the look of each cell: a live cell (money green, enabled)
  // as its caption, a grey one (cream, disabled) as "(caption)", a hidden
  // one as "_", and any other look as "?caption":
  // "17 + 3 x 4 (-) (20) (:) (5) + 6 ...".
  std::string rowLook(int r) const;

 private:
  struct FaultLog final : ExerciseEvents {
    explicit FaultLog(std::vector<std::string>& into) : into_(into) {}
    void internalFault(const std::string& message) override { into_.push_back(message); }
    std::vector<std::string>& into_;
  };
  FaultLog faults_{messages};
};

// The draws that make generateExpression pick these operators, written as
// they show in row 1, blanks ignored: operatorDraws("- x + - : + - + x - +").
// A sequence the generator can never produce throws std::logic_error.
std::vector<std::int32_t> operatorDraws(std::string_view symbols);

// True when QUORVI_LONG is set to anything but "" or "0": property tests
// then run ten times as many cases, and the soak tests run at all.
bool longRun();

// Scripted draws first, then every further draw at its lowest (R(n) = 0):
// the operators of an exercise pinned, its numbers left at their minimum.
class ScriptThenLowest final : public RandomSource {
 public:
  explicit ScriptThenLowest(std::vector<std::int32_t> draws) : script_(std::move(draws)) {}
  std::int32_t R(std::int32_t n) override { return script_.exhausted() ? 0 : script_.R(n); }

 private:
  ScriptedRandom script_;
};

// Operators then numbers, as generateExpression draws them.
std::vector<std::int32_t> drawsFor(const std::vector<std::int32_t>& operatorDraws,
                                   const std::vector<std::int32_t>& numberDraws);

}  // namespace quorvi::testing
