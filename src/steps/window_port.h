#pragma once

#include <string>

#include "board/colour.h"

namespace quorvi {

// What the step engine needs of the window, and nothing more. The Qt window
// implements it over its real controls; tests implement it over plain fields.
class WindowPort {
 public:
  virtual ~WindowPort() = default;

  virtual bool continuaVisible() const = 0;
  virtual void showContinua() = 0;

  virtual void showCalc() = 0;
  virtual void hideCalc() = 0;
  virtual void setLabel1Caption(const std::string& caption) = 0;

  virtual std::string edit1Text() const = 0;
  virtual void clearEdit1() = 0;
  virtual void focusEdit1() = 0;

  virtual void setPanel2Color(TColor colour) = 0;
  virtual void showPanel2() = 0;
  // Enabling the timer while it already runs must leave its pending tick alone.
  virtual void enableTimer1() = 0;

  // A typed answer that starts with a digit but is no whole number: shown in
  // the standard error box; the handler stops there.
  virtual void showConversionError(const std::string& message) = 0;

 protected:
  WindowPort() = default;
  WindowPort(const WindowPort&) = default;
  WindowPort& operator=(const WindowPort&) = default;
};

}  // namespace quorvi
