// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/exercise_name.h"
#include "model/random_source.h"

namespace quorvi {
namespace {

// Checks the reading of exercise names and numbers through tables of inputs, one test per row,
// with the row's label as the end of the test's name. One table holds names that must be refused
// with a given fault, another holds spellings that must come out as one normalised name, and a
// third holds texts read as bounded numbers. The last test feeds drawn names back through the same
// two name functions, so what the program draws must also be what it accepts.
struct RefusedName {
  const char* label;
  // A std::string and not a plain pointer, so that a name with a NUL inside keeps its full length.
  std::string given;
  NameFault fault;
};

class RefusedNames : public ::testing::TestWithParam<RefusedName> {};

TEST_P(RefusedNames, AreNoNameAndSayWhy) {
  const RefusedName& row = GetParam();
  EXPECT_EQ(nameFault(row.given), row.fault);
  // An empty result is the sign of a refused name, so both functions must agree on what is
  // refused.
  EXPECT_EQ(normalisedName(row.given), "");
}

// Each row breaks one kind of rule only, so the table doesn't fix which fault wins when a name has
// several. The long name is 25 valid letters, one more than the longest names accepted in the
// table below. The NUL row passes its length of 4, without which the text would end after "ab".
INSTANTIATE_TEST_SUITE_P(Table, RefusedNames,
                         ::testing::Values(RefusedName{"empty", "", NameFault::Empty},
                                           RefusedName{"twentyFiveCharacters", "abcdefghijklmnopqrstuvwxy",
                                                       NameFault::TooLong},
                                           RefusedName{"aSpace", "3B martedi", NameFault::Character},
                                           RefusedName{"anAccent", "3B-marted\u00ec", NameFault::Character},
                                           RefusedName{"anUnderscore", "3B_martedi", NameFault::Character},
                                           RefusedName{"aSlash", "3B/1", NameFault::Character},
                                           RefusedName{"aDot", "classe.3", NameFault::Character},
                                           RefusedName{"aNul", std::string("ab\0c", 4), NameFault::Character},
                                           RefusedName{"aPlus", "a+b", NameFault::Character},
                                           RefusedName{"dashFirst", "-3B", NameFault::Dash},
                                           RefusedName{"dashLast", "3B-", NameFault::Dash},
                                           RefusedName{"twoDashes", "3B--martedi", NameFault::Dash},
                                           RefusedName{"onlyADash", "-", NameFault::Dash}),
                         [](const auto& info) { return std::string(info.param.label); });

struct SameName {
  const char* label;
  const char* given;
  const char* name;
};

class SameNames : public ::testing::TestWithParam<SameName> {};

TEST_P(SameNames, NameOneSequence) {
  const SameName& row = GetParam();
  EXPECT_EQ(nameFault(row.given), NameFault::None);
  EXPECT_EQ(normalisedName(row.given), row.name);
}

// Capitals and small letters lead to the same name. The 24 letters from a to x fill the longest
// name allowed, so y and z need a row of their own. The last row is 10 + 1 + 10 + 1 + 2 = 24
// characters: dashes count towards the length, and several are fine when they don't touch.
INSTANTIATE_TEST_SUITE_P(
    Table, SameNames,
    ::testing::Values(SameName{"small", "3b-martedi", "3b-martedi"},
                      SameName{"capitals", "3B-MARTEDI", "3b-martedi"},
                      SameName{"mixed", "3B-Martedi", "3b-martedi"}, SameName{"oneLetter", "Q", "q"},
                      SameName{"digitsOnly", "2027", "2027"},
                      SameName{"everyLetter", "AbCdEfGhIjKlMnOpQrStUvWx", "abcdefghijklmnopqrstuvwx"},
                      SameName{"lastLetters", "YZ-yz", "yz-yz"},
                      SameName{"twentyFourWithDashes", "Abcdefghij-KLMNOPQRST-12",
                               "abcdefghij-klmnopqrst-12"}),
    [](const auto& info) { return std::string(info.param.label); });

struct Number {
  const char* label;
  const char* given;
  // std::nullopt means that the text must be refused.
  std::optional<int> value;
};

class BoundedNumbers : public ::testing::TestWithParam<Number> {};

TEST_P(BoundedNumbers, ReadOnlyPlainDigitsInTheRange) {
  EXPECT_EQ(boundedNumber(GetParam().given, 1, kMaxExerciseNumber), GetParam().value);
}

// "9999" and "10000" stand on either side of the upper limit, "0" just below the lower one. The
// huge number doesn't fit a 32-bit int and must be refused, not wrapped into the range. "3a" is
// refused whole and not read as 3, while leading zeros are accepted, so "007" gives 7.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundedNumbers,
    ::testing::Values(Number{"one", "1", 1}, Number{"last", "9999", 9999}, Number{"leadingZero", "007", 7},
                      Number{"zero", "0", std::nullopt}, Number{"beyond", "10000", std::nullopt},
                      Number{"huge", "99999999999999", std::nullopt}, Number{"negative", "-3", std::nullopt},
                      Number{"plus", "+3", std::nullopt}, Number{"space", " 3", std::nullopt},
                      Number{"letters", "tre", std::nullopt}, Number{"trailing", "3a", std::nullopt},
                      Number{"empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// A name drawn for a sheet is itself a name, already in small letters, and
// a new one is drawn each time.
TEST(NewExerciseName, IsANameAndDiffersFromDrawToDraw) {
  // The fixed seed draws the same 200 names on every run, so the count at the end can't fail by
  // chance.
  SeededRandom random(2027);
  std::set<std::string> drawn;
  for (int k = 0; k < 200; ++k) {
    const std::string name = newExerciseName(random);
    ASSERT_EQ(nameFault(name), NameFault::None) << name;
    // Normalising must change nothing, which rules out capitals in a drawn name.
    EXPECT_EQ(normalisedName(name), name);
    EXPECT_EQ(name.size(), 9u) << name;
    drawn.insert(name);
  }
  // At least 196 different names out of 200, which leaves room for up to four repeats.
  EXPECT_GT(drawn.size(), 195u);
}

}  // namespace
}  // namespace quorvi
