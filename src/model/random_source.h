// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvi {

// R(n): a uniformly distributed whole number from 0 to n-1. The generator
// asks for every draw through this interface, so tests can script exact
// exercises and production can use a real engine.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::int32_t R(std::int32_t n) = 0;
  // Told before the draws of each exercise, with its number (1, then 2
  // after "continua" ...). A source that draws from a name begins that
  // exercise's own draws here; one drawn from the clock goes on as it was.
  virtual void beginExercise(int /*number*/) {}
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

// A whole number from 0 to n-1 (n from 1 to 2^31 - 1), uniform, from the
// high 32 bits of the engine's words by Lemire's multiply-shift with
// rejection. Written out rather than left to std::uniform_int_distribution,
// whose draws differ from one standard library to another (the native and
// the WebAssembly builds link two): a name's exercises must be the same on
// every device.
std::int32_t uniformBelow(SplitMix64& engine, std::int32_t n);

// The seed of exercise `number` of a name: FNV-1a of the name's bytes, a 0,
// the kind's byte and the number's four bytes from the lowest. The kind
// keeps another kind of exercise from drawing in step with the classic one
// (kind 0) under the same name.
std::uint64_t nameSeed(std::string_view name, int number, std::uint8_t kind = 0);

// The draws of a name's exercises: exercise K's draws come from the name and
// K alone, so a device that joins late, or reloads at K, draws the same
// exercise K as every other. `name` is normalised (normalisedName): "3B" and
// "3b" must be one sequence, which is the caller's to ensure.
class NamedRandom final : public RandomSource {
 public:
  explicit NamedRandom(std::string name, std::uint8_t kind = 0);
  std::int32_t R(std::int32_t n) override;
  void beginExercise(int number) override;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::uint8_t kind_;
  SplitMix64 engine_;
};

}  // namespace quorvi
