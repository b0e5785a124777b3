// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "session/spoken.h"
#include "support/examples.h"
#include "support/exercise_harness.h"

namespace quorvi {
namespace {

using testing::ExerciseHarness;
using testing::kReductionExample;
using testing::ScriptedRandom;

// The worked example: 17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 = (37).
class Spoken : public ::testing::Test {
 protected:
  // Plays the worked example at the first level, so every test begins with row 1 untouched and its
  // "=" in column 24.
  void SetUp() override {
    ScriptedRandom random(kReductionExample);
    h.start(0, random);
  }
  ExerciseHarness h;
};

TEST_F(Spoken, RowOneReadsUpToItsEquals) {
  // The reading stops at "uguale", since no result has been written behind the "=" yet.
  EXPECT_EQ(rowInWords(h.board, 1),
            "17 più 3 per 4 meno 20 diviso 5 più 6 meno 2 per 3 più 8 più 9 meno 12 più 7 uguale");
  EXPECT_EQ(
      exerciseStartedAnnouncement(h.board),
      "Nuovo esercizio. Riga 1, 17 più 3 per 4 meno 20 diviso 5 più 6 meno 2 per 3 più 8 più 9 meno 12 più "
      "7 uguale");
}

TEST_F(Spoken, ANewRowIsAnnouncedWithItsNumberAndWholeExpression) {
  // The three products of row 1, at operators 2, 4 and 7. Row 2 exists only once all three are
  // answered, so leaving one out would leave nothing to announce.
  for (const auto& [c, answer] : {std::pair{4, "12"}, {8, "4"}, {14, "6"}}) {
    h.click(1, c);
    h.answer(answer);
  }
  EXPECT_EQ(rowStartedAnnouncement(h.board, 2),
            "Riga 2, 17 più 12 meno 4 più 6 meno 6 più 8 più 9 meno 12 più 7 uguale");
}

// One cell of row 1, as a voice reads it and as braille shows it.
struct CellForms {
  int c;
  const char* words;
  const char* sign;
};

TEST_F(Spoken, EachCellHasItsWordAndItsSign) {
  // The first element names the type, which lets the others be plain braces. The signs for x,
  // minus and : are the characters U+00D7, U+2212 and U+00F7, not the letter, hyphen and colon.
  for (const CellForms& cell : {CellForms{1, "17", "17"},
                                {2, "più", "+"},
                                {4, "per", "\u00d7"},
                                {6, "meno", "\u2212"},
                                {8, "diviso", "\u00f7"},
                                {24, "uguale", "="}}) {
    SCOPED_TRACE(cell.c);
    EXPECT_EQ(cellInWords(h.board.cell(1, cell.c)), cell.words);
    EXPECT_EQ(cellSign(h.board.cell(1, cell.c)), cell.sign);
  }
}

TEST(SpokenBoard, AnEmptyRowSaysNothing) {
  const Board board;
  // A board without an exercise gives an empty string, without even "uguale".
  EXPECT_EQ(rowInWords(board, 1), "");
}

}  // namespace
}  // namespace quorvi
