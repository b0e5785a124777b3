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

// Every value of R(n) about as often as every other, for the ranges the
// generator asks.
void expectEvenDraws(RandomSource& random) {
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

TEST(SeededRandom, DrawsEveryValueOfTheRangeEvenly) {
  SeededRandom random(2026);
  expectEvenDraws(random);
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

TEST(NamedRandom, DrawsEveryValueOfTheRangeEvenly) {
  NamedRandom random("3b-martedi");
  expectEvenDraws(random);
}

std::vector<int> drawsOf(NamedRandom& random, int exercise) {
  random.beginExercise(exercise);
  std::vector<int> draws;
  for (int k = 0; k < 24; ++k) draws.push_back(random.R(1000));
  return draws;
}

// Exercise K's draws come from the name and K alone: whatever was drawn
// before, and whichever exercise a device began with.
TEST(NamedRandom, EachExerciseDrawsFromTheNameAndItsNumberAlone) {
  NamedRandom joinedAtOne("3b-martedi");
  NamedRandom joinedAtThree("3b-martedi");
  const std::vector<int> first = drawsOf(joinedAtOne, 1);
  const std::vector<int> second = drawsOf(joinedAtOne, 2);
  const std::vector<int> third = drawsOf(joinedAtOne, 3);
  EXPECT_EQ(drawsOf(joinedAtThree, 3), third);
  EXPECT_EQ(drawsOf(joinedAtThree, 1), first);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  NamedRandom other("3b-mercoledi");
  EXPECT_NE(drawsOf(other, 1), first);
  NamedRandom otherKind("3b-martedi", 1);
  EXPECT_NE(drawsOf(otherKind, 1), first);
}

// The seed and the draws are the core's own arithmetic, pinned here so the
// native and the WebAssembly builds (two standard libraries) are held to
// the same numbers.
TEST(NamedRandom, SeedsAndDrawsAreTheSameOnEveryBuild) {
  EXPECT_EQ(nameSeed("", 0), 15556837164214743357u);
  EXPECT_EQ(nameSeed("3b-martedi", 1), 5093781104756859488u);
  SplitMix64 engine(nameSeed("3b-martedi", 1));
  std::vector<int> draws;
  for (const int n : {20, 5, 15, 2, 1000, 2147483647}) draws.push_back(uniformBelow(engine, n));
  EXPECT_EQ(draws, (std::vector<int>{2, 1, 2, 0, 55, 500158042}));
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
