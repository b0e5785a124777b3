// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <string_view>

namespace quorvi {
namespace {

// ---- Texts of the command line (Italian, as every text of the program) ----
constexpr std::string_view kUsage =
    "Uso: Quorvi [--help | --version]\n"
    "Esercizio di aritmetica per la scuola primaria: un'espressione da risolvere\n"
    "passo dopo passo. Senza opzioni apre la finestra dell'esercizio.\n"
    "\n"
    "  --help     mostra questo aiuto ed esce\n"
    "  --version  mostra la versione ed esce\n";
constexpr std::string_view kVersionPrefix = "Quorvi ";  // followed by the version and a line feed
// The refused argument stands between the two.
constexpr std::string_view kUnknownPrefix = "Quorvi: opzione non riconosciuta: «";
constexpr std::string_view kUnknownSuffix = "»\n";
// ---- End of the texts ----

// From the project's version in CMake (src/app/CMakeLists.txt).
constexpr std::string_view kVersion = QUORVI_VERSION;

// The exit code of a refused command line, as for a usage error elsewhere.
constexpr int kUsageError = 2;

}  // namespace

std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
  if (arguments.size() <= 1) return std::nullopt;
  // Every argument must be one of the two options; the first one answers.
  for (const char* argument : arguments.subspan(1)) {
    const std::string_view given = argument;
    if (given != "--help" && given != "--version") {
      err << kUnknownPrefix << given << kUnknownSuffix << kUsage;
      return kUsageError;
    }
  }
  if (std::string_view(arguments[1]) == "--help") {
    out << kUsage;
  } else {
    out << kVersionPrefix << kVersion << '\n';
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace quorvi
