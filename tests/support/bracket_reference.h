// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' own reading of a row with brackets, written apart from the
// core's: a row as the board's captions, its exact value by a stack
// machine, its pairs, and which operators the rules let a child choose.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"

namespace quorvi::testing {

// Every shown cell of row r, blank-separated, "=" and a result included.
std::string shownRow(const Board& board, int r);
// A row's captions up to (without) its "=".
std::vector<std::string> rowCaptions(const Board& board, int r);
std::vector<std::string> splitCaptions(const std::string& text);

// An exact value; den 0 after a division by zero.
struct Ratio {
  std::int64_t num = 0;
  std::int64_t den = 1;
  friend bool operator==(const Ratio&, const Ratio&) = default;
};
Ratio referenceValue(const std::vector<std::string>& row);

// One pair: where it opens and closes, and its shape ('(' '[' '{').
struct Pair {
  int open;
  int close;
  char shape;
};
std::vector<Pair> pairsOf(const std::vector<std::string>& row);
// The innermost pair around token i, or -1 for none (an index into pairsOf).
int innermostPair(const std::vector<Pair>& pairs, int i);

// The operators a child may choose now (indices into the row), each with
// the answer its question expects.
struct Allowed {
  int index;
  std::int64_t expected;
};
std::vector<Allowed> allowedOperators(const std::vector<std::string>& row);

bool isOperatorCaption(const std::string& caption);

}  // namespace quorvi::testing
