// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "program/class_options.h"

namespace quorvi {

// Quorvi --foglio: writes the sheet of the request's exercises and their key
// into request.sheet, the name drawn anew when none was given, and returns
// the program's exit code: 0, or 2 with the reason on `err` when the file
// cannot be written (then nothing is). Needs no display: the sheet is drawn
// on Qt's offscreen platform unless -platform says otherwise.
int printSheet(int& argc, char** argv, const ProgramRequest& request, std::ostream& err);

}  // namespace quorvi
