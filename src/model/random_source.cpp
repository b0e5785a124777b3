// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/random_source.h"

#include <random>

namespace quorvi {

std::int32_t SeededRandom::R(std::int32_t n) {
  std::uniform_int_distribution<std::int32_t> draw(0, n - 1);
  return draw(engine_);
}

}  // namespace quorvi
