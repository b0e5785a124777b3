// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "model/texts.h"
#include "steps/bracket_expression.h"

namespace quorvi {
namespace {

// A text that does not parse fails the test but does not end it: the empty expression stands in,
// so the caller never reads an empty optional.
BracketExpression row(const char* text) {
  const std::optional<BracketExpression> parsed = parseExpression(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  return parsed.value_or(BracketExpression{});
}

// The index of the n-th (from 1) token with this caption.
int tokenAt(const BracketExpression& e, const std::string& caption, int n) {
  // The written text has one blank between tokens, so the number of words passed is the token's
  // index. In kExample the second "+" has index 10.
  const std::string text = expressionText(e);
  int index = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t blank = text.find(' ', from);
    // The last word has no blank after it and ends with the text. The next start is then past the
    // size, which ends the loop.
    if (blank == std::string::npos) blank = text.size();
    if (text.substr(from, blank - from) == caption && --n == 0) return index;
    from = blank + 1;
    ++index;
  }
  ADD_FAILURE() << caption << " not in " << text;
  return 0;
}

TEST(BracketExpressionText, ReadsAndWritesTheBoardsCaptions) {
  for (const char* text : {"24 : { 9 + [ 11 - ( 3 + 2 ) ] : 2 }", "( 3 + 4 ) x 5", "7", "0 - 0"}) {
    EXPECT_EQ(expressionText(row(text)), text);
  }
  // In order: an unknown word, a sign joined to its number, a missing blank, and a number too
  // large for 32 bits.
  for (const char* notARow : {"3 + y", "( 3 + -4 )", "3 +4", "99999999999"}) {
    EXPECT_FALSE(parseExpression(notARow).has_value()) << notARow;
  }
  // Extra blanks at the ends or between tokens count for nothing: 3, + and 4 remain.
  EXPECT_EQ(row(" 3  + 4 ").size(), 3);
}

struct ValueCase {
  const char* text;
  std::int32_t value;
};

TEST(BracketExpressionValue, BracketsFirstThenTimesAndDivideThenFromTheLeft) {
  // The first case works outwards: 3 + 2 = 5, 11 - 5 = 6, 6 : 2 = 3, 9 + 3 = 12, 24 : 12 = 2. "20
  // - 5 - 3" gives 12 only from the left; from the right it would be 18.
  for (const ValueCase& c : {ValueCase{"24 : { 9 + [ 11 - ( 3 + 2 ) ] : 2 }", 2},
                             {"( 3 + 4 ) x 5", 35},
                             {"3 + 4 x 5", 23},
                             {"20 - 5 - 3", 12},
                             {"[ 20 - ( 5 - 3 ) ] : 6", 3},
                             {"7", 7}}) {
    EXPECT_EQ(valueOf(row(c.text)), c.value) << c.text;
  }
  // A division that is not exact stays a fraction, and a division by zero is told by a denominator
  // of 0.
  EXPECT_EQ(exactValueOf(row("7 : ( 2 x 3 )")), (Fraction{7, 6}));
  EXPECT_EQ(exactValueOf(row("7 : ( 2 - 2 )")).den, 0);
}

TEST(BracketGroups, AnOperatorBelongsToItsInnermostPair) {
  const BracketExpression e = row("24 : { 9 + [ 11 - ( 3 + 2 ) ] : 2 }");
  const BracketGroup top = groupOf(e, 1);
  // Outside every pair there is no opening bracket, so open is -1 and the group runs to the last
  // token, here index 16.
  EXPECT_EQ(top.open, -1);
  EXPECT_EQ(top.last, e.size() - 1);
  const BracketGroup round = groupOf(e, tokenAt(e, "+", 2));
  EXPECT_EQ(round.open, tokenAt(e, "(", 1));
  // first and last leave the brackets out: the round pair opens at 8 and closes at 12, so its
  // group is 9 to 11.
  EXPECT_EQ(round.first, round.open + 1);
  EXPECT_EQ(round.last, tokenAt(e, ")", 1) - 1);
  // This ":" comes right after the "]", so it already belongs to the curly pair around it.
  EXPECT_EQ(groupOf(e, tokenAt(e, ":", 2)).open, tokenAt(e, "{", 1));
  // The shape to work now is the innermost kind still in the row, and there is none once all
  // brackets are gone.
  EXPECT_EQ(workedShape(e), BracketShape::Round);
  EXPECT_EQ(workedShape(row("{ 9 + [ 11 - 5 ] : 2 }")), BracketShape::Square);
  EXPECT_EQ(workedShape(row("3 + 4")), std::nullopt);
}

// A row, a press on the n-th operator with this caption, and then either
// the refusal's reason or the question, its answer and the next row.
struct StepCase {
  // For a refusal, question holds the spoken reason, answer is 0 and not compared, and after must
  // be empty.
  const char* name;
  const char* before;
  const char* op;
  int n;
  const char* question;  // the caption, or the refusal's reason
  std::int32_t answer;
  const char* after;
};

class BracketStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(BracketStep, RowBeforePressRowAfter) {
  const StepCase& c = GetParam();
  const BracketExpression before = row(c.before);
  const BracketChoice choice = chooseOperator(before, tokenAt(before, c.op, c.n));
  if (choice.refused) {
    EXPECT_EQ(texts::refusalReason(*choice.refused), c.question);
    // Checks the table itself: a refused press leads to no next row, so a case that gives one is
    // wrongly written.
    EXPECT_EQ(c.after, std::string());
    return;
  }
  EXPECT_EQ(texts::questionCaption(choice.question), c.question);
  EXPECT_EQ(choice.expected, c.answer);
  // The tokens from choice.from to choice.to give way to the one number expected. When that leaves
  // a pair with a single number, its brackets go too: "[ 12 - 10 ]" becomes 2.
  EXPECT_EQ(expressionText(rewrite(before, choice.from, choice.to, choice.expected)), c.after);
}

// Worked in full it is 3 + 2 = 5, 5 x 2 = 10, 12 - 10 = 2, 2 : 2 = 1, 9 + 1 - 1 = 9, 18 : 9 = 2.
constexpr const char* kExample = "18 : { 9 + [ 12 - ( 3 + 2 ) x 2 ] : 2 - 1 }";

// The first cases play that row down to 2, each starting from the row an earlier one left. The
// rest cover free choices, such as 8 : 4 before 2 x 3, and a running value at the top: 20 - 5 + 3
// = 18, with "- 1" left over.
INSTANTIATE_TEST_SUITE_P(
    Rules, BracketStep,
    ::testing::Values(
        StepCase{"RoundPairWorkedAndDropped", kExample, "+", 2, "3 + 2 =", 5,
                 "18 : { 9 + [ 12 - 5 x 2 ] : 2 - 1 }"},
        StepCase{"SquareBeforeRoundIsRefused", kExample, "-", 1, "Prima le parentesi tonde.", 0, ""},
        StepCase{"CurlyBeforeRoundIsRefused", kExample, "+", 1, "Prima le parentesi tonde.", 0, ""},
        StepCase{"TopBeforeRoundIsRefused", kExample, ":", 1, "Prima le parentesi tonde.", 0, ""},
        StepCase{"SquareNext", "18 : { 9 + [ 12 - 5 x 2 ] : 2 - 1 }", "x", 1, "5 x 2 =", 10,
                 "18 : { 9 + [ 12 - 10 ] : 2 - 1 }"},
        StepCase{"SquarePlusWaitsForItsTimes", "18 : { 9 + [ 12 - 5 x 2 ] : 2 - 1 }", "-", 1,
                 "Prima le moltiplicazioni e le divisioni.", 0, ""},
        StepCase{"CurlyBeforeSquareIsRefused", "18 : { 9 + [ 12 - 5 x 2 ] : 2 - 1 }", ":", 2,
                 "Prima le parentesi quadre.", 0, ""},
        StepCase{"SquarePairDroppedWithItsLastStep", "18 : { 9 + [ 12 - 10 ] : 2 - 1 }", "-", 1,
                 "12 - 10 =", 2, "18 : { 9 + 2 : 2 - 1 }"},
        StepCase{"TopBeforeCurlyIsRefused", "18 : { 9 + 2 : 2 - 1 }", ":", 1, "Prima le parentesi graffe.", 0,
                 ""},
        StepCase{"CurlyDivideFirst", "18 : { 9 + 2 : 2 - 1 }", ":", 2, "2 : 2 =", 1, "18 : { 9 + 1 - 1 }"},
        StepCase{"ALaterPlusAsksTheRunningValueOfItsPair", "18 : { 9 + 1 - 1 }", "-", 1, "... - 1 =", 9,
                 "18 : 9"},
        StepCase{"TheFirstPlusAsksItsOwnOperation", "18 : { 9 + 1 - 1 }", "+", 1, "9 + 1 =", 10,
                 "18 : { 10 - 1 }"},
        StepCase{"LastStep", "18 : 9", ":", 1, "18 : 9 =", 2, "2"},
        StepCase{"EitherOfTwoRoundPairs", "( 2 + 3 ) x ( 8 - 6 )", "-", 1, "8 - 6 =", 2, "( 2 + 3 ) x 2"},
        StepCase{"TimesInAPairInAnyOrder", "( 2 x 3 + 8 : 4 ) x 2", ":", 1, "8 : 4 =", 2,
                 "( 2 x 3 + 2 ) x 2"},
        StepCase{"TopRunningValue", "20 - 5 + 3 - 1", "+", 1, "... + 3 =", 18, "18 - 1"}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(BracketStep, ARunningValueInsideAPairIsSpokenFromThePairsStart) {
  const BracketExpression inPair = row("{ 9 + 1 - 1 } x 2");
  const BracketChoice choice = chooseOperator(inPair, tokenAt(inPair, "-", 1));
  // The written caption is "... - 1 =" in a pair and at the top alike, so this flag alone lets the
  // spoken words say where the running value starts.
  EXPECT_TRUE(choice.question.fromBracket);
  EXPECT_EQ(texts::spokenQuestion(choice.question), "dall'inizio della parentesi meno 1 uguale");
  const BracketExpression atTop = row("9 + 1 - 1");
  EXPECT_EQ(texts::spokenQuestion(chooseOperator(atTop, 3).question), "dall'inizio meno 1 uguale");
}

}  // namespace
}  // namespace quorvi
