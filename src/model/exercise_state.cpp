// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/exercise_state.h"

#include "model/texts.h"

namespace quorvi {

void resetExercise(ExerciseState& state) {
  state.currentRow = 1;
  // Clearing all 13 slots, not just those in use, leaves kNoOperator after the last operator
  // whatever the new expression's length.
  state.opKind.fill(kNoOperator);
  state.clickedColumn = 0;
  state.stepsInRow = 0;
  // With 11 operators the closing kNoOperator still fits in opKind[12], and "=" falls in column
  // 2*11+2 = 24, the last that columnOp holds.
  state.opCount = 11;
}

std::string opSymbol(OperatorKind kind, const MessageFn& fault) {
  // Kind 0 is in the table and gives "="; the fault path is for kinds from 5 up.
  if (const texts::OperatorText* text = texts::operatorText(kind)) return std::string(text->caption);
  if (fault) fault(std::string(texts::kInternalFault));
  return "?";
}

void applyLevel(ExerciseState& state, int index) {
  if (index < 0 || index >= static_cast<int>(kLevelPresets.size())) return;
  const LevelPreset& preset = kLevelPresets[static_cast<std::size_t>(index)];
  state.addRange = preset.addRange;
  state.mulRange = preset.mulRange;
  state.firstBase = preset.firstBase;
  state.addBase = preset.addBase;
  state.subBase = preset.subBase;
}

}  // namespace quorvi
