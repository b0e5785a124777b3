// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "steps/window_port.h"

namespace quorvi::testing {

// One moment the engine told the window of, with its data.
struct Moment {
  enum class Kind : std::uint8_t { Started, Asked, Wrong, Refused, RowStarted, Finished };
  Kind kind = Kind::Started;
  Question question{};      // Asked
  Refusal why{};            // Refused
  std::int32_t number = 0;  // RowStarted: the row; Finished: the result
};

// "started", "asked 20 : 5", "asked ... - 3", "asked totale", "wrong",
// "refused x or : first", "refused a number", "row 3", "finished 37".
std::string describe(const Moment& moment);

// The window as plain fields, with a log of the error boxes it was asked for
// and of the moments of the exercise under way. Timer1 is modelled as the
// real one behaves: enabling a running timer keeps its tick; tick() runs
// Timer1Timer.
class FakeWindow final : public WindowPort {
 public:
  bool startPanel = true;
  bool continua = false;
  bool calc = false;
  std::string label1;
  std::string edit1;
  bool edit1Focused = false;
  TColor panel2Colour = 0;
  bool panel2 = false;
  bool timer1 = true;  // running at start
  int timerStarts = 0;
  std::vector<std::string> errors;
  // Since the current exercise started: a long run keeps one exercise's worth.
  std::vector<Moment> moments;

  void hideStartPanel() override { startPanel = false; }
  void showContinua() override { continua = true; }
  void hideContinua() override { continua = false; }
  void showCalc() override { calc = true; }
  void hideCalc() override { calc = false; }
  void setLabel1Caption(const std::string& caption) override { label1 = caption; }
  void clearEdit1() override { edit1.clear(); }
  void focusEdit1() override { edit1Focused = true; }
  void setPanel2Color(TColor colour) override { panel2Colour = colour; }
  void showPanel2() override { panel2 = true; }
  void enableTimer1() override {
    if (!timer1) ++timerStarts;
    timer1 = true;
  }
  void showConversionError(const std::string& message) override { errors.push_back(message); }

  // Called at every moment as it happens, to look at the window, the board
  // and the state right then.
  std::function<void(const Moment&)> onMoment;

  void exerciseStarted() override {
    moments.clear();
    told({Moment::Kind::Started});
  }
  void questionAsked(const Question& question) override { told({Moment::Kind::Asked, question}); }
  void wrongAnswer() override { told({Moment::Kind::Wrong}); }
  void choiceRefused(Refusal why) override { told({Moment::Kind::Refused, {}, why}); }
  void rowStarted(int row) override { told({Moment::Kind::RowStarted, {}, {}, row}); }
  void exerciseFinished(std::int32_t result) override { told({Moment::Kind::Finished, {}, {}, result}); }

  void tick() {
    timer1 = false;
    panel2 = false;
  }

  // describe() of every moment since the exercise started.
  std::vector<std::string> momentTexts() const;

 private:
  void told(const Moment& moment) {
    moments.push_back(moment);
    if (onMoment) onMoment(moment);
  }
};

}  // namespace quorvi::testing
