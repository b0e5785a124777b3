// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/check.h"

#include <cstdio>
#include <cstdlib>

namespace quorvi {

void checkFailed(const char* what, const char* file, int line) noexcept {
  std::fprintf(stderr, "Quorvi: internal check failed: %s (%s:%d)\n", what, file, line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace quorvi
