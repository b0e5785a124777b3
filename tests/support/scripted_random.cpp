// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scripted_random.h"

#include <stdexcept>
#include <string>

namespace quorvi::testing {

// Serves the scripted draws by position, with both checks ahead of the increment: after a throw
// next_ still points at the refused draw, so used() counts only draws handed out. R(5) accepts 0
// to 4.
std::int32_t ScriptedRandom::R(std::int32_t n) {
  if (next_ >= draws_.size()) {
    throw std::logic_error("scripted draws exhausted after " + std::to_string(next_));
  }
  const std::int32_t value = draws_[next_];
  if (value < 0 || value >= n) {
    throw std::logic_error("scripted draw " + std::to_string(next_) + " = " + std::to_string(value) +
                           " does not fit R(" + std::to_string(n) + ")");
  }
  ++next_;
  return value;
}

}  // namespace quorvi::testing
