// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/random_source.h"
#include "support/scripted_random.h"

namespace quorvi {
namespace {

// Checks two sources of whole numbers behind the same call, R(n), which gives a value from 0 to n
// - 1. The seeded source must stay in range, spread its draws evenly and repeat them for the same
// seed. The scripted source must hand out its list in order and throw where an entry does not fit
// or the list has run out.
TEST(SeededRandom, DrawsEveryValueOfTheRangeEvenly) {
  SeededRandom random(2026);
  for (const int n : {1, 2, 3, 4, 5, 7, 10, 20, 30, 50}) {
    SCOPED_TRACE("R(" + std::to_string(n) + ")");
    const int draws = 2000 * n;
    std::vector<int> seen(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < draws; ++k) {
      const int value = random.R(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
      ++seen[static_cast<std::size_t>(value)];
    }
    // 2000 expected per value; a fair source stays well inside +-10%.
    for (int v = 0; v < n; ++v) {
      EXPECT_GT(seen[static_cast<std::size_t>(v)], 1800) << "value " << v;
      EXPECT_LT(seen[static_cast<std::size_t>(v)], 2200) << "value " << v;
    }
  }
}

TEST(SeededRandom, TheSameSeedRepeatsTheDraws) {
  SeededRandom first(7);
  SeededRandom second(7);
  SeededRandom other(8);
  int differences = 0;
  for (int k = 0; k < 100; ++k) {
    const int a = first.R(1000);
    EXPECT_EQ(a, second.R(1000));
    if (a != other.R(1000)) ++differences;
  }
  // Two unrelated streams agree on R(1000) about once in a thousand draws, so the limit leaves
  // ample room for chance matches.
  EXPECT_GT(differences, 90);
}

TEST(ScriptedRandom, HandsOutTheScriptAndRefusesABrokenOne) {
  testing::ScriptedRandom random({0, 3, 1});
  EXPECT_EQ(random.R(3), 0);
  EXPECT_EQ(random.R(4), 3);
  EXPECT_FALSE(random.exhausted());
  EXPECT_THROW(random.R(1), std::logic_error);  // 1 does not fit R(1)
  // The throw did not use the entry up: the 1 is still next and R(2) then returns it.
  EXPECT_EQ(random.used(), 2u);
  EXPECT_EQ(random.R(2), 1);
  EXPECT_TRUE(random.exhausted());
  EXPECT_THROW(random.R(5), std::logic_error);
}

}  // namespace
}  // namespace quorvi
