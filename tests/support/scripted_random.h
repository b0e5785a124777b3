// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/random_source.h"

namespace quorvi::testing {

// Hands out a fixed list of draws in order. A draw that does not fit R(n), or
// a draw past the end of the list, is a broken script: it throws
// std::logic_error so the test that wrote it fails loudly.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<std::int32_t> draws) : draws_(std::move(draws)) {}
  std::int32_t R(std::int32_t n) override;
  std::size_t used() const { return next_; }
  bool exhausted() const { return next_ == draws_.size(); }

 private:
  std::vector<std::int32_t> draws_;
  std::size_t next_ = 0;
};

}  // namespace quorvi::testing
