// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <string_view>

#include "model/texts.h"

namespace quorvi {
namespace {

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
      err << texts::kUnknownOptionPrefix << given << texts::kUnknownOptionSuffix << texts::kUsage;
      return kUsageError;
    }
  }
  if (std::string_view(arguments[1]) == "--help") {
    out << texts::kUsage;
  } else {
    out << texts::kVersionPrefix << kVersion << '\n';
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace quorvi
