// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvi {

// The three kinds of brackets, in the order they are worked: round pairs
// first, then square, then curly.
enum class BracketShape : std::uint8_t { Round, Square, Curly };

// One bracket as it stands in an expression: its shape, opening or closing.
struct Bracket {
  BracketShape shape = BracketShape::Round;
  bool open = true;
  friend constexpr bool operator==(const Bracket&, const Bracket&) = default;
};

}  // namespace quorvi
