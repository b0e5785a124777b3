// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// The window as plain fields, driven by the engine's moments the way the
// real window reacts to them, with a log of the error boxes and of the
// moments of the exercise under way. Timer1 is modelled as the real one
// behaves: enabling a running timer keeps its tick; tick() runs Timer1Timer.
class FakeWindow final : public ExerciseEvents {
 public:
  bool startPanel = true;
  bool continua = false;
  bool calc = false;
  std::string label1;
  std::string edit1;
  bool edit1Focused = false;
  bool panel2 = false;
  bool timer1 = true;  // running at start
  int timerStarts = 0;
  std::vector<std::string> errors;
  // Since the current exercise started: a long run keeps one exercise's worth.
  std::vector<Moment> moments;

  // Called at every moment as it happens, to look at the window, the board
  // and the state right then.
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

  void tick() {
    timer1 = false;
    panel2 = false;
  }

  // describe() of every moment since the exercise started.
  std::vector<std::string> momentTexts() const;

 private:
  void enableTimer1() {
    if (!timer1) ++timerStarts;
    timer1 = true;
  }
  void told(const Moment& moment) {
    moments.push_back(moment);
    if (onMoment) onMoment(moment);
  }
};

}  // namespace quorvi::testing
