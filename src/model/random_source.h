#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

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

// Seeded once, from the clock, when it is created.
class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom();
  explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}
  std::int32_t R(std::int32_t n) override;

 private:
  SplitMix64 engine_;
};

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

}  // namespace quorvi
