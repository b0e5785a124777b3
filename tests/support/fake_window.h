// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "steps/exercise_events.h"

namespace quorvi::testing {

// One moment the engine told its listeners of, with its data.
struct Moment {
  enum class Kind : std::uint8_t {
    Started,
    Asked,
    Wrong,
    Right,
    Discarded,
    NotANumber,
    Refused,
    Released,
    RowStarted,
    Awaited,
    Finished,
  };
  Kind kind = Kind::Started;
  Question question{};      // Asked
  Refusal why{};            // Refused
  std::int32_t number = 0;  // RowStarted: the row; Finished: the result
  int r = 0;                // Refused, Released: the cell
  int c = 0;
  std::string typed;  // NotANumber
};

// "started", "asked 20 : 5", "asked ... - 3", "asked totale", "wrong",
// "right", "discarded", "not a number 4x", "refused x or : first",
// "refused a number", "refused a bracket", "refused round first" (square,
// curly), "released", "row 3", "awaited", "finished 37".
std::string describe(const Moment& moment);

// A window that only listens: the log of the moments the session tells, in
// order, with their details. What a moment shows or hides is each face's own
// choice and is tested on that face; a test here reads the program from this
// log, the session and the board.
class FakeWindow final : public ExerciseEvents {
 public:
  // Since the current exercise started: a long run keeps one exercise's worth.
  std::vector<Moment> moments;

  // Called at every moment as it happens, to look at the board and the
  // state right then.
  std::function<void(const Moment&)> onMoment;

  void exerciseStarted() override;
  void questionAsked(const Question& question) override;
  void wrongAnswer() override;
  void rightAnswer() override;
  void answerDiscarded() override;
  void answerNotANumber(const std::string& typed) override;
  void choiceRefused(Refusal why, int r, int c) override;
  void cellReleased(int r, int c) override;
  void rowStarted(int row) override;
  void choiceAwaited() override;
  void exerciseFinished(std::int32_t result) override;

  // describe() of every moment since the exercise started, or of those
  // after the first `from` of them.
  std::vector<std::string> momentTexts(std::size_t from = 0) const;
  // The latest moment of this kind since the exercise started, or null.
  const Moment* latest(Moment::Kind kind) const;

 private:
  void told(const Moment& moment) {
    moments.push_back(moment);
    if (onMoment) onMoment(moment);
  }
};

}  // namespace quorvi::testing
