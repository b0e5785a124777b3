// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvi {

// The kinds of exercise the program plays: the classic expression of twelve
// numbers, and expressions with brackets. Both share the board, the session,
// the views and the narration; each has rules and a generator of its own.
enum class ExerciseKind : std::uint8_t { Classic, Brackets };

// Each kind by the name a face asks for it: the page's address and the
// command line say "parentesi".
struct ExerciseKindName {
  ExerciseKind kind;
  std::string_view name;
};
inline constexpr std::array<ExerciseKindName, 2> kExerciseKinds{{
    {ExerciseKind::Classic, "classica"},
    {ExerciseKind::Brackets, "parentesi"},
}};

constexpr std::optional<ExerciseKind> exerciseKindNamed(std::string_view name) {
  for (const ExerciseKindName& entry : kExerciseKinds) {
    if (entry.name == name) return entry.kind;
  }
  return std::nullopt;
}

constexpr std::string_view exerciseKindName(ExerciseKind kind) {
  for (const ExerciseKindName& entry : kExerciseKinds) {
    if (entry.kind == kind) return entry.name;
  }
  return {};
}

}  // namespace quorvi
