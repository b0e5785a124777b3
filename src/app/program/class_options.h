// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "model/exercise_kind.h"
#include "session/worked_exercise.h"

namespace quorvi {

// What the command line asks beyond --help and --version: a class's
// exercises by their name, and the sheet to print instead of the window.
struct ProgramRequest {
  std::string name;             // --esercizio, normalised; empty: every exercise drawn from the clock
  int first = 1;                // --numero: the number of the first exercise
  std::string sheet;            // --foglio: the PDF to write; empty: the window opens
  int level = kSheetLevel;      // --livello of the sheet, 1 to 3
  int count = kSheetExercises;  // --esercizi on the sheet, 1 to kMaxSheetExercises
  ExerciseKind kind = ExerciseKind::Classic;  // --parentesi: the expressions with brackets
};

// The options of a class's exercises, each with a value after it or joined
// by "=" ("--esercizio 3B" or "--esercizio=3B"), gathered as they come and
// judged once the whole line is read, so that nothing is started or written
// for a line with any fault.
class ClassOptions {
 public:
  // How many arguments from the first of `rest` make one of the options: 1
  // or 2, 0 when it is none of them; nullopt when it is refused, said on `err`.
  std::optional<std::size_t> take(std::span<const char* const> rest, std::ostream& err);
  // The request the options make; false, with the fault said on `err`, when
  // a value cannot be used or an option means nothing without another.
  bool judge(ProgramRequest& request, std::ostream& err) const;

 private:
  enum Option : std::size_t { Name, Number, Sheet, Level, Count, kOptions };
  static constexpr std::array<std::string_view, kOptions> kNames{"--esercizio", "--numero", "--foglio",
                                                                 "--livello", "--esercizi"};
  bool judgeName(ProgramRequest& request, std::ostream& err) const;
  bool judgeNumbers(ProgramRequest& request, std::ostream& err) const;

  std::array<std::optional<std::string_view>, kOptions> given_{};
};

}  // namespace quorvi
