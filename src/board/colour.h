// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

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
inline constexpr TColor clBlack = 0x000000;
// The text of a worked cell: dark enough to read on cream (4.9 : 1), light
// enough to tell from the black text of a live cell at a glance.
inline constexpr TColor clGreyedText = 0x6E6E6E;

// Every colour of the design by the name a face gives it (the page's custom
// properties are made from these names).
struct NamedColour {
  std::string_view name;
  TColor colour;
};
inline constexpr NamedColour kNamedColours[] = {
    {"moneyGreen", clMoneyGreen},
    {"cream", clCream},
    {"lime", clLime},
    {"red", clRed},
    {"blue", clBlue},
    {"teal", clTeal},
    {"skyBlue", clSkyBlue},
    {"silver", clSilver},
    {"black", clBlack},
    {"greyedText", clGreyedText},
};

// Text on a background of the design has a colour of its own too: the
// desktop's window-text colour, which a dark palette makes light, would be
// unreadable on these light backgrounds (1.5 : 1 on the cells). Black is the
// window-text colour of a default light desktop, so nothing changes there; it
// reads at 5.25 : 1 on red, the darkest of them, and 11 : 1 or more on the
// rest. Greyed (disabled) cell text keeps a colour of its own
// (cell_label.cpp). Teal has no text drawn on it.
struct FixedText {
  TColor background;
  TColor text;
};
inline constexpr FixedText kFixedText[] = {
    {clMoneyGreen, clBlack}, {clCream, clBlack},   {clLime, clBlack},
    {clRed, clBlack},        {clSkyBlue, clBlack}, {clSilver, clBlack},
};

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
