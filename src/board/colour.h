// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quorvi {

// Colours are kept as the classic 0x00BBGGRR value, so the values in the
// design tables can be compared as they stand; toRgb gives the triple a
// painter needs.
using TColor = std::uint32_t;

inline constexpr TColor clMoneyGreen = 0xC0DCC0;  // a live cell
inline constexpr TColor clCream = 0xF0FBFF;       // a grey (worked or not yet live) cell
inline constexpr TColor clLime = 0x00FF00;        // a pressed cell whose click was accepted
inline constexpr TColor clRed = 0x0000FF;         // a pressed cell whose click was refused
inline constexpr TColor clBlue = 0xFF0000;        // the "NO!" panel
inline constexpr TColor clTeal = 0x808000;        // window and question panel
inline constexpr TColor clSkyBlue = 0xF0CAA6;     // start panel
inline constexpr TColor clSilver = 0xC0C0C0;      // question label

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb toRgb(TColor colour) {
  return {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
          static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

}  // namespace quorvi
