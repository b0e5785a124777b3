// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/browser_random.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

// One 32-bit word from the browser's (or node's) cryptographic source.
EM_JS(std::uint32_t, cryptoWord, (), {
  const word = new Uint32Array(1);
  crypto.getRandomValues(word);
  return word[0];
});

namespace quorvi::web {

// R(n) without the bias of a plain modulo: words past the last whole
// multiple of n are drawn again.
std::int32_t CryptoRandom::R(std::int32_t n) {
  if (n <= 1) return 0;
  const auto range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % range;
  std::uint64_t word = cryptoWord();
  while (word >= limit) word = cryptoWord();
  return static_cast<std::int32_t>(word % range);
}

}  // namespace quorvi::web
