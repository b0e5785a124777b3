#include "model/random_source.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace quorvi {

ClockSeededRandom::ClockSeededRandom()
    : engine_(
          static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

std::int32_t ClockSeededRandom::R(std::int32_t n) {
  std::uniform_int_distribution<std::int32_t> draw(0, n - 1);
  return draw(engine_);
}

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

}  // namespace quorvi
