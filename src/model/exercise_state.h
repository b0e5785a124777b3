// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/operator_kind.h"

namespace quorvi {

// Arrays of the exercise are numbered from 1, as rows, columns and operators
// are everywhere in the program; slot 0 exists but is never used, so the code
// reads opKind[i] with the same i that the board shows.
template <typename T, std::size_t Top>
using Indexed = std::array<T, Top + 1>;

// A level of the choice: the item's caption, then five parameters, in the
// order applyLevel copies them.
struct LevelPreset {
  std::string_view caption;
  std::uint8_t addRange;
  std::uint8_t mulRange;
  std::uint8_t firstBase;
  std::uint8_t addBase;
  std::uint8_t subBase;
};

// The level choice's items, by item index: every view lists these, in this
// order, and starts with kStartLevel chosen.
inline constexpr std::array<LevelPreset, 3> kLevelPresets{{
    {"1", 20, 5, 15, 5, 2},
    {"2", 30, 7, 30, 10, 2},
    {"3", 50, 10, 40, 20, 2},
}};
inline constexpr std::size_t kStartLevel = 1;  // the item "2"

// The one record of the exercise being worked. Operands are laid out without
// gaps on the board: operand i in column 2i-1, operator i in column 2i, "="
// in column 2*opCount+2; opKind[opCount+1] is always kNoOperator.
struct ExerciseState {
  Indexed<OperatorKind, 12> opKind{};
  Indexed<OperatorKind, 12> nextOpKind{};
  Indexed<std::uint8_t, 12> opColumn{};
  Indexed<std::uint8_t, 24> columnOp{};  // column 25 has no entry
  Indexed<std::int32_t, 12> operand{};
  Indexed<std::int32_t, 12> nextOperand{};
  bool mulDivPending = false;     // only ever set while row 1 is current
  std::int32_t runningTotal = 0;  // value of the whole expression, fixed by the generator
  std::int32_t expected = 0;
  bool totalAsked = false;
  std::uint8_t clickedColumn = 0;
  std::uint8_t clickedOp = 0;
  std::uint8_t currentRow = 0;
  std::uint8_t stepsInRow = 0;
  std::uint8_t mulDivCount = 0;
  std::uint8_t equalsColumn = 0;
  std::uint8_t opCount = 0;
  Indexed<std::uint8_t, 12> shiftOf{};
  std::uint8_t lastMulDiv = 0;
  std::uint8_t addRange = 0;
  std::uint8_t mulRange = 0;
  std::uint8_t firstBase = 0;
  std::uint8_t addBase = 0;
  std::uint8_t subBase = 0;
};

// Hears an internal fault's message ("errore 02"): the step engine tells it
// as the moment internalFault, and each face shows it as it chooses.
using MessageFn = std::function<void(const std::string&)>;

// Prepares the state for a new expression; the level parameters stay.
void resetExercise(ExerciseState& state);

// The character that shows an operator kind. An unknown kind is an internal
// fault: "errore 02" goes to `fault`, then "?" is returned.
std::string opSymbol(OperatorKind kind, const MessageFn& fault);

// Copies preset `index` (0, 1 or 2) into the level parameters; any other
// index leaves them as they are.
void applyLevel(ExerciseState& state, int index);

}  // namespace quorvi
