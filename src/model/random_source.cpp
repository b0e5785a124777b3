// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/random_source.h"

#include <random>
#include <utility>

#include "model/check.h"

namespace quorvi {

std::int32_t SeededRandom::R(std::int32_t n) {
  // Both bounds of the distribution are inclusive, hence n - 1; n must be 1 or more.
  std::uniform_int_distribution<std::int32_t> draw(0, n - 1);
  return draw(engine_);
}

std::int32_t uniformBelow(SplitMix64& engine, std::int32_t n) {
  QUORVI_CHECK(n >= 1, "R(n) needs n of 1 or more");
  const auto range = static_cast<std::uint32_t>(n);
  auto word = [&engine] { return static_cast<std::uint32_t>(engine() >> 32); };
  // The high half of the product is the candidate, from 0 to n-1; the low half decides whether it
  // is kept. With n = 10 the word 0x80000000 gives 5 * 2^32: its low half 0 is below the threshold
  // 6, so another word is drawn. The word 0x80000001 leaves 10 and returns 5.
  std::uint64_t product = std::uint64_t{word()} * range;
  // The threshold is a remainder of range, so a low half of range or more passes without the
  // division.
  if (static_cast<std::uint32_t>(product) < range) {
    // 2^32 mod n: the low words below it would make the first values likelier.
    const std::uint32_t threshold = (0u - range) % range;
    while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{word()} * range;
  }
  return static_cast<std::int32_t>(product >> 32);
}

std::uint64_t nameSeed(std::string_view name, int number, std::uint8_t kind) {
  constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325u;
  constexpr std::uint64_t kPrime = 0x100000001B3u;
  std::uint64_t hash = kOffsetBasis;
  auto eat = [&hash](std::uint8_t byte) { hash = (hash ^ byte) * kPrime; };
  for (const char c : name) eat(static_cast<std::uint8_t>(c));
  eat(0);
  eat(kind);
  const auto k = static_cast<std::uint32_t>(number);
  // Shifts, not a copy of memory, fix the byte order on every machine: 258 is eaten as 2, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) eat(static_cast<std::uint8_t>(k >> shift));
  return hash;
}

NamedRandom::NamedRandom(std::string name, std::uint8_t kind)
    : name_(std::move(name)), kind_(kind), engine_(nameSeed(name_, 1, kind_)) {}

std::int32_t NamedRandom::R(std::int32_t n) { return uniformBelow(engine_, n); }

// A fresh engine drops whatever the previous exercise drew, so the number of earlier draws cannot
// shift this one.
void NamedRandom::beginExercise(int number) { engine_ = SplitMix64(nameSeed(name_, number, kind_)); }

}  // namespace quorvi
