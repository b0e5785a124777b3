#pragma once

#include <cstdint>
#include <string>

#include "board/board.h"
#include "model/exercise_state.h"
#include "steps/window_port.h"

namespace quorvi {

// What a click on a cell means, the check of the typed answer, and the
// rewriting of the expression from one row into the next.
//
// The engine trusts the board's cell states to route clicks: only visible,
// enabled cells report presses, and every cell outside the row being worked
// is hidden or greyed, so a press always concerns the current row.
class StepEngine {
 public:
  StepEngine(ExerciseState& state, Board& board, WindowPort& window)
      : s_(state), board_(board), window_(window) {}

  // Mouse-down and mouse-up of any cell, any button. Only the cell's tag and
  // caption decide; (r, c) is the cell to colour.
  void La01MouseDown(int r, int c);
  void La01MouseUp(int r, int c);

  // The OK button of the question panel (also Enter in Edit1).
  void BitBtn1Click();

  // A right answer on a multiplicative operator of row 1.
  void reduceFirstRow();
  // A right answer on an additive operator of the current row.
  void reduceRow();

 private:
  void askOperation(int r, int c, std::int32_t a, std::int32_t b);
  void askRunningValue(int k);
  void accept(int tag, bool total);
  void onCorrectAnswer();
  void onWrongAnswer();
  void writeTotal();
  void greyOut(int r, int fromColumn, int toColumn);
  const std::string& caption(int r, int c) const { return board_.cell(r, c).caption; }

  ExerciseState& s_;
  Board& board_;
  WindowPort& window_;
};

}  // namespace quorvi
