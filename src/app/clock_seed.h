#pragma once

#include <cstdint>

namespace quorvi {

// The seed of a run's draws, read from the clock once at start-up, so every
// run plays other exercises.
std::uint64_t clockSeed();

}  // namespace quorvi
