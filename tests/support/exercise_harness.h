#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "steps/step_engine.h"
#include "support/fake_window.h"

namespace quorvi::testing {

// State, board, fake window and step engine wired as the real window wires
// them, plus the start and restart of an exercise.
struct ExerciseHarness {
  ExerciseState state;
  Board board;
  FakeWindow window;
  StepEngine engine{state, board, window};
  std::vector<std::string> messages;
  MessageFn showMessage = [this](const std::string& m) { messages.push_back(m); };

  // applyLevel, resetExercise, generateExpression, as the start panel's OK does.
  void start(int level, RandomSource& random);
  // continua: hide it, reset the board, reset the state and generate again.
  void restart(RandomSource& random);

  // A press and release of any button on cell (r, c), as a child's click.
  void click(int r, int c);
  // Types `text` into Edit1 and confirms it.
  void answer(const std::string& text);

  // A row's visible captions, blank-separated, hidden cells as "_" up to the
  // last visible one: "17 - 4 x 4 ... =".
  std::string rowText(int r) const;
  // The current row's expression as the model holds it: "29 - 4 + 6 =".
  std::string modelText() const;
};

// Operators then numbers, as generateExpression draws them.
std::vector<std::int32_t> drawsFor(const std::vector<std::int32_t>& operatorDraws,
                                   const std::vector<std::int32_t>& numberDraws);

}  // namespace quorvi::testing
