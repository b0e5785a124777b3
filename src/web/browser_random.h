// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The draws of the browser edition's exercises.

#include <emscripten/val.h>

#include <cstdint>

#include "model/random_source.h"

namespace quorvi::web {

// R(n) without the bias of a plain modulo: words past the last whole
// multiple of n are drawn again.
class CryptoRandom final : public RandomSource {
 public:
  std::int32_t R(std::int32_t n) override;
};

// Draws from a JavaScript function n => whole number in [0, n): how a test
// plays an exact exercise.
class FunctionRandom final : public RandomSource {
 public:
  explicit FunctionRandom(emscripten::val draw) : draw_(std::move(draw)) {}
  std::int32_t R(std::int32_t n) override { return draw_(n).as<std::int32_t>(); }

 private:
  emscripten::val draw_;
};

}  // namespace quorvi::web
