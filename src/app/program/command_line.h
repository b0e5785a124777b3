// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <ostream>
#include <span>

#include "model/exercise_kind.h"

namespace quorvi {

// The program's two options, read before the window toolkit starts, so that
// `Quorvi --help` answers without a display: --help prints the usage and
// --version the version on `out`, and the program then ends with the code
// returned (0); the first of the two given answers. Qt's own options
// (-platform, -style, -session, -reverse, -display ...) are let through with
// their values for the toolkit to take as it starts. --parentesi sets `kind`
// to the expressions with brackets (left as it is given otherwise), once or
// more. Any other argument is refused on `err`, with the usage, and the code
// 2. Otherwise the result is empty: the window opens, of that kind.
std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err, ExerciseKind& kind);

}  // namespace quorvi
