// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/random_source.h"

namespace quorvi {

// The name a teacher gives a sequence of exercises, so every device that
// opens it draws the same ones: a short word to dictate or write on the
// board, of letters and digits (a to z, A to Z, 0 to 9) with "-" inside, up
// to kNameMaxLength characters. Capitals and small letters name the same
// sequence. Letters beyond a to z are refused rather than folded: a keyboard
// may write "è" in two ways, and a name must read the same on every device.
inline constexpr std::size_t kNameMaxLength = 24;

enum class NameFault : std::uint8_t {
  None,       // a name every device reads alike
  Empty,      // nothing was written
  TooLong,    // more than kNameMaxLength characters
  Character,  // a character that is no letter, digit or "-"
  Dash,       // "-" first, last or twice in a row
};

NameFault nameFault(std::string_view given);

// The name as every device draws from it: `given` in small letters. Empty
// when `given` is no name (nameFault tells why).
std::string normalisedName(std::string_view given);

// A new name for a sheet nobody named: three syllables of a consonant and a
// vowel, "-" and two digits ("bomira-38"), easy to read out and to type.
std::string newExerciseName(RandomSource& random);

// The exercises of a name are numbered from 1; a teacher may start at any
// of them up to this.
inline constexpr int kMaxExerciseNumber = 9999;

// `given` read as a whole number from `low` to `high`, in plain decimal
// digits (no sign, no space); empty otherwise.
std::optional<int> boundedNumber(std::string_view given, int low, int high);

}  // namespace quorvi
