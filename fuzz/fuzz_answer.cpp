// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the answer box of an open question and checks the
// moments the session tells of it against a classification of the text
// written here independently of the program's parser.
//
// Three questions are opened on one scripted exercise (level "1",
// 17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 = 37), each by a real
// accepted click: an x of row 1, the "=" of row 1 and the running value of
// the third operator of row 2. Every input is typed into each of them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "model/texts.h"
#include "support/exercise_harness.h"

namespace quorvi::fuzzing {
namespace {

using testing::drawsFor;
using testing::ExerciseHarness;

const std::vector<std::int32_t> kDraws =
    drawsFor({0, 2, 1, 3, 0, 1, 2, 0, 0, 1, 0}, {2, 2, 3, 3, 2, 1, 1, 2, 3, 4, 10, 2});

enum class Reaction { Nothing, Cleared, ConversionError, Number };

struct Expectation {
  Reaction reaction;
  std::int64_t value;
};

bool decimalDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whole decimal numbers from 0 to 2147483647, leading zeros allowed; a text
// that starts with a digit and is anything else is a conversion error.
Expectation classify(std::string_view text) {
  if (text.empty()) return {Reaction::Nothing, 0};
  if (!decimalDigit(text.front())) return {Reaction::Cleared, 0};
  for (const char ch : text) {
    if (!decimalDigit(ch)) return {Reaction::ConversionError, 0};
  }
  const std::size_t firstSignificant = text.find_first_not_of('0');
  const std::string_view digits =
      firstSignificant == std::string_view::npos ? std::string_view{} : text.substr(firstSignificant);
  if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) {
    return {Reaction::ConversionError, 0};
  }
  std::int64_t value = 0;
  for (const char ch : digits) value = value * 10 + (ch - '0');
  return {Reaction::Number, value};
}

struct Question {
  const char* name;
  std::int32_t answer;  // what the question asks, worked out by hand
};

// Opens question `which` (0, 1 or 2) on a fresh exercise.
void open(ExerciseHarness& h, int which) {
  testing::ScriptedRandom random(kDraws);
  h.start(0, random);
  FUZZ_CHECK(random.exhausted(), "the scripted exercise uses every draw");
  if (which == 2) {
    // Row 1's x and : worked, row 2 current: 17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =
    h.click(1, 8);
    h.answer("4");
    h.click(1, 14);
    h.answer("6");
    h.click(1, 4);
    h.answer("12");
    FUZZ_CHECK(h.state.currentRow == 2, "row 2 is current after row 1's x and :");
    h.click(2, 6);
  } else {
    h.click(1, which == 0 ? 4 : 24);
  }
}

void checkRight(const ExerciseHarness& h, int which, const Question& q) {
  const std::string shown = std::to_string(q.answer);
  switch (which) {
    case 0:
      FUZZ_CHECK(h.state.currentRow == 1 && h.state.stepsInRow == 1, q.name);
      FUZZ_CHECK(h.board.cell(2, 3).visible && h.board.cell(2, 3).caption == shown, q.name);
      FUZZ_CHECK(!h.board.cell(1, 4).enabled, q.name);
      FUZZ_CHECK(!h.finished(), q.name);
      break;
    case 1:
      FUZZ_CHECK(h.finished(), q.name);
      FUZZ_CHECK(h.board.cell(1, 25).visible && h.board.cell(1, 25).caption == shown, q.name);
      break;
    default:
      FUZZ_CHECK(h.state.currentRow == 3 && h.state.opCount == 5, q.name);
      FUZZ_CHECK(h.board.cell(3, 1).visible && h.board.cell(3, 1).caption == shown, q.name);
      FUZZ_CHECK(!h.finished(), q.name);
      break;
  }
}

void typeInto(int which, const std::string& text) {
  static const Question kQuestions[] = {
      {"3 x 4 in row 1", 12}, {"totale = in row 1", 37}, {"... + 6 in row 2", 31}};
  const Question& q = kQuestions[which];

  ExerciseHarness h;
  open(h, which);
  FUZZ_CHECK(h.asking() && h.state.expected == q.answer, q.name);

  const ExerciseState stateBefore = h.state;
  const Board boardBefore = h.board;
  const std::string questionBefore = h.question();
  const std::size_t toldBefore = h.window.moments.size();

  h.answer(text);

  const Expectation expect = classify(text);
  const bool untouched = sameState(h.state, stateBefore) && sameBoard(h.board, boardBefore);
  const bool questionKept = h.asking() && h.question() == questionBefore;
  const std::vector<std::string> told = h.window.momentTexts(toldBefore);
  switch (expect.reaction) {
    case Reaction::Nothing:
      FUZZ_CHECK(untouched && questionKept && told.empty(), "empty text");
      break;
    case Reaction::Cleared:
      FUZZ_CHECK(untouched && questionKept && told == std::vector<std::string>{"discarded"},
                 "text not starting with a digit");
      break;
    case Reaction::ConversionError:
      FUZZ_CHECK(told == std::vector<std::string>{"not a number " + text},
                 "exactly one error box, with the text");
      FUZZ_CHECK(texts::conversionError(h.window.moments.back().typed) ==
                     "'" + text + "' is not a valid integer value.",
                 "error text");
      FUZZ_CHECK(untouched && questionKept, "nothing else changes");
      break;
    case Reaction::Number:
      if (expect.value != q.answer) {
        FUZZ_CHECK(untouched, "a wrong number changes neither state nor board");
        FUZZ_CHECK(told == std::vector<std::string>{"wrong"}, "NO! shown, nothing else told");
        FUZZ_CHECK(questionKept && !h.finished(), "the question stays open");
      } else {
        FUZZ_CHECK(!told.empty() && told.front() == "right" && !h.asking() && h.question().empty(),
                   "a right number closes the question");
        checkRight(h, which, q);
      }
      break;
  }
}

}  // namespace
}  // namespace quorvi::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (int which = 0; which < 3; ++which) quorvi::fuzzing::typeInto(which, text);
  return 0;
}
