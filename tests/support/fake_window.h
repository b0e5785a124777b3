#pragma once

#include <string>
#include <vector>

#include "steps/window_port.h"

namespace quorvi::testing {

// The window as plain fields, with a log of the error boxes it was asked for.
// Timer1 is modelled as the real one behaves: enabling a running timer keeps
// its tick; tick() runs Timer1Timer.
class FakeWindow final : public WindowPort {
 public:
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

  bool continuaVisible() const override { return continua; }
  void showContinua() override { continua = true; }
  void showCalc() override { calc = true; }
  void hideCalc() override { calc = false; }
  void setLabel1Caption(const std::string& caption) override { label1 = caption; }
  std::string edit1Text() const override { return edit1; }
  void clearEdit1() override { edit1.clear(); }
  void focusEdit1() override { edit1Focused = true; }
  void setPanel2Color(TColor colour) override { panel2Colour = colour; }
  void showPanel2() override { panel2 = true; }
  void enableTimer1() override {
    if (!timer1) ++timerStarts;
    timer1 = true;
  }
  void showConversionError(const std::string& message) override { errors.push_back(message); }

  void tick() {
    timer1 = false;
    panel2 = false;
  }
};

}  // namespace quorvi::testing
