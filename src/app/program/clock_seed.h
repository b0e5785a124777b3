// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvi {

// The seed of a run's draws, read from the clock once at start-up, so every
// run plays other exercises.
std::uint64_t clockSeed();

}  // namespace quorvi
