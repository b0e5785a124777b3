// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the exercise: a question as the panel shows it and as a screen
// reader says it, each from the one operator table.
#include <gtest/gtest.h>

#include <string>

#include "model/exercise_state.h"
#include "model/texts.h"

namespace quorvi {
namespace {

// Pins the exact wording that the model's text functions return, so changing a caption, a spoken
// word or a message there means changing the expected string here too. Questions run as a
// parameterized table, each row checked both as caption and as speech. The operator and bracket
// tests instead walk the kinds in a loop and look the expected strings up by position, which ties
// the order of those arrays to the order of the loops. The remaining tests cover refusal messages,
// the information lines of each exercise kind and the lookup of kinds by name.
struct QuestionCase {
  const char* name;
  Question question;
  const char* caption;
  const char* spoken;
};

class QuestionTexts : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionTexts, CaptionAndSpokenFormSayTheSameQuestion) {
  const QuestionCase& c = GetParam();
  EXPECT_EQ(texts::questionCaption(c.question), c.caption);
  EXPECT_EQ(texts::spokenQuestion(c.question), c.spoken);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores. RunningMinus passes 0 as its left operand, yet the expected
// caption starts with "..." and the speech with "dall'inizio": that number must not appear.
INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionTexts,
    ::testing::Values(
        QuestionCase{
            "Division", {Question::Kind::Operation, 20, kDivide, 5}, "20 : 5 =", "20 diviso 5 uguale"},
        QuestionCase{"Times", {Question::Kind::Operation, 3, kTimes, 4}, "3 x 4 =", "3 per 4 uguale"},
        QuestionCase{
            "FirstAddition", {Question::Kind::Operation, 17, kPlus, 12}, "17 + 12 =", "17 più 12 uguale"},
        QuestionCase{"RunningMinus",
                     {Question::Kind::RunningValue, 0, kMinus, 6},
                     "... - 6 =",
                     "dall'inizio meno 6 uguale"},
        QuestionCase{"Total", {Question::Kind::Total}, "totale =", "totale uguale"}),
    [](const ::testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

// The board's captions come from the same table the speech reads, so a cell
// and its spoken word can never disagree.
TEST(OperatorTable, EveryKindHasItsCaptionSignAndWord) {
  // The three arrays are indexed by the kind itself, so their entries must keep the numeric order
  // from kNoOperator to kDivide.
  const char* captions[] = {"=", "+", "-", "x", ":"};
  // Signs are typographic characters, distinct from the plain captions: minus is U+2212 here but
  // "-" above.
  const char* signs[] = {"=", "+", "\u2212", "\u00d7", "\u00f7"};
  const char* words[] = {"uguale", "più", "meno", "per", "diviso"};
  for (OperatorKind kind = kNoOperator; kind <= kDivide; ++kind) {
    const texts::OperatorText* text = texts::operatorText(kind);
    // ASSERT rather than EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(text, nullptr) << int{kind};
    EXPECT_EQ(text->kind, kind);
    EXPECT_EQ(text->caption, captions[kind]);
    EXPECT_EQ(text->sign, signs[kind]);
    EXPECT_EQ(text->word, words[kind]);
    EXPECT_EQ(opSymbol(kind, {}), captions[kind]);
  }
  // One past the last kind must give null, not a neighbouring entry.
  EXPECT_EQ(texts::operatorText(kDivide + 1), nullptr);
}

TEST(RefusalReason, TellsTheRuleThatWasBroken) {
  EXPECT_EQ(texts::refusalReason(Refusal::MulDivFirst), "Prima le moltiplicazioni e le divisioni.");
  EXPECT_EQ(texts::refusalReason(Refusal::NotAnOperation), "Questo è un numero. Scegli un'operazione.");
  EXPECT_EQ(texts::refusalReason(Refusal::BracketNotAnOperation),
            "Questa è una parentesi. Scegli un'operazione.");
  EXPECT_EQ(texts::refusalReason(Refusal::RoundFirst), "Prima le parentesi tonde.");
  EXPECT_EQ(texts::refusalReason(Refusal::SquareFirst), "Prima le parentesi quadre.");
  EXPECT_EQ(texts::refusalReason(Refusal::CurlyFirst), "Prima le parentesi graffe.");
}

TEST(BracketTexts, EachBracketHasItsCaptionAndWord) {
  const char* const words[] = {"parentesi tonda aperta",  "parentesi tonda chiusa",
                               "parentesi quadra aperta", "parentesi quadra chiusa",
                               "parentesi graffa aperta", "parentesi graffa chiusa"};
  const char* const captions[] = {"(", ")", "[", "]", "{", "}"};
  // Counts in step with both loops, shape outside and open before closed: the closed square
  // bracket is k = 3, "]".
  int k = 0;
  for (const BracketShape shape : {BracketShape::Round, BracketShape::Square, BracketShape::Curly}) {
    for (const bool open : {true, false}) {
      const texts::BracketText& text = texts::bracketText({shape, open});
      // The extra parentheses keep the macro from splitting its argument at the comma inside the
      // braces.
      EXPECT_EQ(text.bracket, (Bracket{shape, open}));
      EXPECT_EQ(text.caption, captions[k]);
      EXPECT_EQ(text.word, words[k]);
      ++k;
    }
  }
}

TEST(BracketTexts, TheInformationOfEachKindDiffersInLinesTwoAndThree) {
  // Compares addresses: the classic kind must return the shared table itself, not an equal copy.
  EXPECT_EQ(&texts::information(ExerciseKind::Classic), &texts::kInformation);
  const auto& brackets = texts::information(ExerciseKind::Brackets);
  EXPECT_EQ(brackets[1],
            "Prima si calcolano le operazioni nelle parentesi tonde, poi nelle quadre, poi nelle graffe");
  EXPECT_EQ(brackets[2],
            "Dentro le parentesi: prima moltiplicazioni e divisioni, poi addizioni e sottrazioni");
  // Indexes count from 0, so these are all the checked lines except the second and third.
  for (const std::size_t line : {0u, 3u, 4u, 5u})
    EXPECT_EQ(brackets[line], texts::kInformation[line]) << line;
}

TEST(ExerciseKinds, EachKindByItsName) {
  EXPECT_EQ(exerciseKindNamed("parentesi"), ExerciseKind::Brackets);
  EXPECT_EQ(exerciseKindNamed("classica"), ExerciseKind::Classic);
  // A word for one bracket shape is not the name of a kind, so the lookup yields no value.
  EXPECT_EQ(exerciseKindNamed("graffe"), std::nullopt);
  for (const ExerciseKindName& entry : kExerciseKinds)
    EXPECT_EQ(exerciseKindNamed(exerciseKindName(entry.kind)), entry.kind);
}

}  // namespace
}  // namespace quorvi
