// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <ostream>
#include <span>

#include "program/class_options.h"

namespace quorvi {

// The program's two options, read before the window toolkit starts, so that
// `Quorvi --help` answers without a display: --help prints the usage and
// --version the version on `out`, and the program then ends with the code
// returned (0); the first of the two given answers. Qt's own options
// (-platform, -style, -session, -reverse, -display ...) are let through with
// their values for the toolkit to take as it starts. --parentesi, once or
// more, asks for the expressions with brackets (request.kind). The options
// of a class's exercises (--esercizio, --numero, --foglio, --livello,
// --esercizi) fill `request`; a value they cannot use is refused on `err`
// in one line, with the code 2. Any other argument is refused on `err`,
// with the usage, and the code 2. Otherwise the result is empty: the window
// opens, of that kind, or the sheet is written.
std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err, ProgramRequest& request);

}  // namespace quorvi
