// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A check that guards memory: a board index, a control's name. It holds in
// every build type, NDEBUG or not, and a failed one ends the program at once
// with a message on stderr, before anything is read or written out of place.
// Not for the exercise's own rules: those are the tests' work.
#define QUORVI_CHECK(condition, what) \
  (static_cast<bool>(condition) ? static_cast<void>(0) : ::quorvi::checkFailed(what, __FILE__, __LINE__))

namespace quorvi {

[[noreturn]] void checkFailed(const char* what, const char* file, int line) noexcept;

}  // namespace quorvi
