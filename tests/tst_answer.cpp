// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "model/texts.h"
#include "steps/answer.h"

namespace quorvi {
namespace {

// Runs parseAnswer on typed texts and compares the kind of the result and, for numbers, the value.
// Each row of the table below is one AnswerCase, turned into a test of its own by the suite and
// read by the single test body through GetParam. The last test stands apart and checks the message
// that quotes a refused text.
struct AnswerCase {
  const char* name;
  std::string text;
  AnswerKind kind;
  std::int32_t value;  // for AnswerKind::Number
};

class ParseAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ParseAnswer, SortsTheTypedText) {
  const AnswerCase& c = GetParam();
  const ParsedAnswer parsed = parseAnswer(c.text);
  EXPECT_EQ(parsed.kind, c.kind);
  // For the other kinds the 0 in the table is only a filler, so nothing is asked of parsed.value.
  if (c.kind == AnswerKind::Number) {
    EXPECT_EQ(parsed.value, c.value);
  }
}

// The first byte separates the two refusals: " 7" is NotADigit, while "7 " starts with a digit and
// is NotAnInteger. Overflow goes by value and not by length: 2147483648 is refused, but 12 behind
// a long run of zeros is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAnswer,
    ::testing::Values(AnswerCase{"Empty", "", AnswerKind::Empty, 0},
                      AnswerCase{"Letter", "a", AnswerKind::NotADigit, 0},
                      AnswerCase{"LeadingBlank", " 7", AnswerKind::NotADigit, 0},
                      AnswerCase{"Minus", "-7", AnswerKind::NotADigit, 0},
                      AnswerCase{"Plus", "+7", AnswerKind::NotADigit, 0},
                      AnswerCase{"MultiByteDigitFirst", "\xD9\xA3", AnswerKind::NotADigit, 0},
                      AnswerCase{"TrailingBlank", "7 ", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"LetterAfterDigits", "12a", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"DecimalPoint", "3.5", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"DecimalComma", "3,5", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"Hexadecimal", "0x0C", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"JustAboveInt32", "2147483648", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"FarAboveInt32", "99999999999", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"MultiByteDigitAfterDigit", "1\xD9\xA3", AnswerKind::NotAnInteger, 0},
                      AnswerCase{"Zero", "0", AnswerKind::Number, 0},
                      AnswerCase{"Plain", "37", AnswerKind::Number, 37},
                      AnswerCase{"LeadingZeros", "007", AnswerKind::Number, 7},
                      AnswerCase{"ManyLeadingZeros", "0000000000000000000012", AnswerKind::Number, 12},
                      AnswerCase{"LargestInt32", "2147483647", AnswerKind::Number, 2147483647}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The blank in "7 " must stay inside the quotes.
TEST(ConversionErrorMessage, QuotesTheTextAsTyped) {
  EXPECT_EQ(texts::conversionError("12a"), "'12a' is not a valid integer value.");
  EXPECT_EQ(texts::conversionError("7 "), "'7 ' is not a valid integer value.");
  EXPECT_EQ(texts::conversionError("1\xD9\xA3"), "'1\xD9\xA3' is not a valid integer value.");
}

}  // namespace
}  // namespace quorvi
