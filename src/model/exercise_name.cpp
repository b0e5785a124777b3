// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/exercise_name.h"

namespace quorvi {
namespace {

// By hand, not std::isalnum: the locale of a device must not change a name.
constexpr bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr char smallLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters a child reads and types alike on every keyboard; no "h" or "q",
// which need a second letter to be said.
constexpr std::string_view kConsonants = "bcdfglmnprstvz";
constexpr std::string_view kVowels = "aeiou";

char drawnFrom(std::string_view letters, RandomSource& random) {
  return letters[static_cast<std::size_t>(random.R(static_cast<std::int32_t>(letters.size())))];
}

}  // namespace

NameFault nameFault(std::string_view given) {
  if (given.empty()) return NameFault::Empty;
  if (given.size() > kNameMaxLength) return NameFault::TooLong;
  for (const char c : given) {
    if (c != '-' && !isLetterOrDigit(c)) return NameFault::Character;
  }
  if (given.front() == '-' || given.back() == '-' || given.find("--") != std::string_view::npos) {
    return NameFault::Dash;
  }
  return NameFault::None;
}

std::string normalisedName(std::string_view given) {
  if (nameFault(given) != NameFault::None) return {};
  std::string name(given);
  for (char& c : name) c = smallLetter(c);
  return name;
}

std::string newExerciseName(RandomSource& random) {
  std::string name;
  for (int syllable = 0; syllable < 3; ++syllable) {
    name += drawnFrom(kConsonants, random);
    name += drawnFrom(kVowels, random);
  }
  name += '-';
  for (int digit = 0; digit < 2; ++digit) name += static_cast<char>('0' + random.R(10));
  return name;
}

std::optional<int> boundedNumber(std::string_view given, int low, int high) {
  if (given.empty() || given.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : given) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace quorvi
