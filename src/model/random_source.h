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

// Seeded once, from the clock, when it is created.
class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom();
  explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}
  std::int32_t R(std::int32_t n) override;

 private:
  std::mt19937_64 engine_;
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
