// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvi {

// R(n): a uniformly distributed whole number from 0 to n-1. The generator
// asks for every draw through this interface, so tests can script exact
// exercises and production can use a real engine.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::int32_t R(std::int32_t n) = 0;
};

// SplitMix64: a 64-bit generator of good statistical quality that costs a
// few instructions per number, so drawing an exercise stays cheap next to
// writing it. Any seed, 0 included, gives a full-period sequence.
class SplitMix64 {
 public:
  using result_type = std::uint64_t;
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  result_type operator()() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// The same seed gives the same draws. The program seeds it once, from the
// clock, at start-up (src/app); the core itself reads no clock.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  std::int32_t R(std::int32_t n) override;

 private:
  SplitMix64 engine_;
};

}  // namespace quorvi
