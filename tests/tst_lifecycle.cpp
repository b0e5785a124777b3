// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's phase and the moments the engine tells the window of: which
// moment comes when, with what data, and what the window, the board and the
// state show right then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "support/examples.h"
#include "support/exercise_harness.h"

namespace quorvi::testing {
namespace {

// Builds the caption a question must show from the question alone, so that check() has something
// independent to compare label1 with. A running value has no left number: "..." stands for
// everything to the left of the sign. In row 4 of the worked example, 25 + 8 + 9 - 12 + 7,
// choosing the second operator leaves only the 9 to be shown, and the answer is 42.
std::string operationCaption(const Question& q) {
  const std::string sign = opSymbol(q.op, {});
  switch (q.kind) {
    case Question::Kind::Operation:
      return std::to_string(q.a) + " " + sign + " " + std::to_string(q.b) + " =";
    case Question::Kind::RunningValue:
      return "... " + sign + " " + std::to_string(q.b) + " =";
    case Question::Kind::Total:
      return "totale =";
  }
  // A kind without a case above ends here. The switch has no default, so compilers that check enum
  // switches can report a kind that was forgotten.
  return "?";
}

// Operators stand in the even columns 2 to 2 * opCount. The "=" two columns further on can be live
// too but is left out: with 11 operators the loop covers 2 to 22, and 24 is the "=". opCount
// belongs to the current row, so r must be that row.
bool liveOperator(const ExerciseHarness& h, int r) {
  for (int c = 2; c <= 2 * h.state.opCount; c += 2) {
    if (h.live(r, c)) return true;
  }
  return false;
}

// Checks every moment as it happens against the window, the board and the
// state of that instant. `pressed` is the cell of the press under way.
class MomentChecker {
 public:
  // The window calls back in the middle of start(), click() and answer(), so the checks see states
  // that are gone when the call returns, such as the red of a refused cell.
  explicit MomentChecker(ExerciseHarness& h) : h_(h) {
    h_.window.onMoment = [this](const Moment& m) { check(m); };
  }
  // The handler in the window holds this object's address, and the destructor of a copy would
  // unhook it while the first checker is still in use.
  MomentChecker(const MomentChecker&) = delete;
  MomentChecker& operator=(const MomentChecker&) = delete;
  // Runs while the harness still exists, because both tests declare the harness before the
  // checker.
  ~MomentChecker() { h_.window.onMoment = {}; }

  // Both must be set before click(): Refused and Released are told during the press and are
  // compared with this cell.
  int pressedRow = 0;
  int pressedColumn = 0;
  // Read only for Refused. A press can be refused while Working or while Asking, and must leave
  // either phase as it was.
  Phase phaseBefore = Phase::ChoosingLevel;

 private:
  void check(const Moment& m) {
    SCOPED_TRACE("at the moment " + describe(m));
    const ExerciseState& s = h_.state;
    const FakeWindow& w = h_.window;
    switch (m.kind) {
      case Moment::Kind::Started:
        EXPECT_EQ(h_.phase(), Phase::Working);
        EXPECT_EQ(s.currentRow, 1);
        EXPECT_FALSE(w.startPanel);
        EXPECT_FALSE(w.continua);
        // Column 24 is the "=" behind 11 operators (2 * 11 + 2), so this line ties the test to a
        // first row of that length.
        EXPECT_TRUE(h_.live(1, 1) && h_.live(1, 24));
        // After a restart nothing of the previous exercise may be left in the row below.
        EXPECT_EQ(h_.rowText(2), "");
        break;
      case Moment::Kind::Asked:
        EXPECT_EQ(h_.phase(), Phase::Asking);
        EXPECT_TRUE(w.calc);
        EXPECT_EQ(w.label1, operationCaption(m.question));
        EXPECT_FALSE(w.edit1Focused) << "the focus goes to Edit1 after the moment";
        if (m.question.kind == Question::Kind::Total) {
          // The total is the value of the whole expression, so it does not depend on the row in
          // which it is asked.
          EXPECT_EQ(s.expected, s.runningTotal);
        } else {
          // Operator k joins operand k and operand k + 1. In the worked example column 8 is
          // operator 4, between operand 4 (20) and operand 5 (5).
          const int k = s.clickedOp;
          EXPECT_EQ(m.question.op, s.opKind[k]);
          EXPECT_EQ(m.question.b, s.operand[k + 1]);
        }
        // The left side of a running value is worked out by the child and is no single operand, so
        // there is nothing to compare for it.
        if (m.question.kind == Question::Kind::Operation) {
          EXPECT_EQ(m.question.a, s.operand[s.clickedOp]);
        }
        break;
      case Moment::Kind::Wrong:
        // The question stays open and the field is emptied for another try, as when the first
        // script answers 43 and then 42.
        EXPECT_EQ(h_.phase(), Phase::Asking);
        EXPECT_TRUE(w.panel2);
        EXPECT_EQ(w.edit1, "");
        EXPECT_TRUE(w.calc);
        break;
      case Moment::Kind::Right:
        // The answer that ends the exercise passes through Working as well; Finished is a later
        // moment of the same answer() call.
        EXPECT_EQ(h_.phase(), Phase::Working);
        EXPECT_FALSE(w.calc);
        EXPECT_EQ(w.edit1, "");
        break;
      case Moment::Kind::Discarded:
      case Moment::Kind::NotANumber:
        // Neither text counts as an answer, so the question stays open: the first script has "a"
        // discarded and "4x" told as not a number.
        EXPECT_EQ(h_.phase(), Phase::Asking);
        EXPECT_TRUE(w.calc);
        break;
      case Moment::Kind::Refused:
        EXPECT_EQ(h_.phase(), phaseBefore);
        EXPECT_EQ(m.r, pressedRow);
        EXPECT_EQ(m.c, pressedColumn);
        // The red lasts only for the press, since Released follows within the same click() and
        // expects another colour.
        EXPECT_EQ(h_.board.cell(pressedRow, pressedColumn).colour, clRed);
        break;
      case Moment::Kind::Released:
        EXPECT_EQ(m.r, pressedRow);
        EXPECT_EQ(m.c, pressedColumn);
        // A cell that can no longer be chosen (the "=" of a finished row)
        // keeps its worked look.
        EXPECT_EQ(h_.board.cell(pressedRow, pressedColumn).colour,
                  h_.live(pressedRow, pressedColumn) ? clMoneyGreen : clCream);
        break;
      case Moment::Kind::Awaited:
        // Told after a right answer that does not end the exercise, and after RowStarted if that
        // answer also opened a row.
        EXPECT_EQ(h_.phase(), Phase::Working);
        EXPECT_FALSE(w.calc);
        EXPECT_TRUE(liveOperator(h_, s.currentRow)) << "an operator of the current row can be chosen";
        break;
      case Moment::Kind::RowStarted: {
        const int r = m.number;
        EXPECT_EQ(h_.phase(), Phase::Working);
        EXPECT_EQ(s.currentRow, r);
        // A new row begins only when no x or : is left, so all rows below the first hold just +
        // and -.
        EXPECT_FALSE(s.mulDivPending);
        EXPECT_FALSE(w.calc);
        // The "=" is included. Row 2 of the worked example has 8 operators, so columns 1 to 18
        // must be live, with the "=" in 18.
        for (int c = 1; c <= 2 * s.opCount + 2; ++c) EXPECT_TRUE(h_.live(r, c)) << "column " << c;
        EXPECT_EQ(h_.board.cell(r, 2 * s.opCount + 2).caption, "=");
        // The expression kept in the state must read the same as the cells written on the board.
        EXPECT_EQ(h_.modelText(), h_.rowText(r));
        break;
      }
      case Moment::Kind::Finished:
        EXPECT_EQ(h_.phase(), Phase::Finished);
        EXPECT_TRUE(w.continua);
        EXPECT_FALSE(w.calc);
        EXPECT_EQ(m.number, s.runningTotal);
        // The result stands right of the "=". Row 5 of the worked example, 42 - 12 + 7, has two
        // operators, so the "=" is in column 6 and 37 in column 7.
        EXPECT_EQ(h_.board.cell(s.currentRow, 2 * s.opCount + 3).caption, std::to_string(m.number));
        break;
    }
  }

  ExerciseHarness& h_;
};

// One action of the child and what follows: "start", "click r c",
// "answer text" (the rest of the line, may be empty), "restart", "tick".
struct Step {
  const char* action;
  Phase phase;                       // afterwards
  std::vector<std::string> moments;  // told during the action
};

// One test case: the draws that fix the expression, and the actions played in order on a single
// harness.
struct Script {
  const char* name;
  std::vector<std::int32_t> draws;
  std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

class Lifecycle : public ::testing::TestWithParam<Script> {};

TEST_P(Lifecycle, PhasesAndMomentsFollowTheChild) {
  const Script& script = GetParam();
  ExerciseHarness h;
  ScriptedRandom random(script.draws);
  // A second run through the same draws, because start() uses up the first. The restarted exercise
  // is therefore the same one, and the last click of the first script is asked 20 : 5 again.
  ScriptedRandom again(script.draws);
  MomentChecker checker(h);
  for (const Step& step : script.steps) {
    SCOPED_TRACE(step.action);
    std::istringstream in(step.action);
    std::string verb;
    in >> verb;
    checker.phaseBefore = h.phase();
    // Cleared before each action, so that a focus found afterwards was set by this action.
    h.window.edit1Focused = false;
    // start and restart are compared with the whole record, which must hold nothing from the
    // exercise before. The other actions are compared only with what they add.
    const std::size_t before = verb == "start" || verb == "restart" ? 0 : h.window.moments.size();
    if (verb == "start") {
      h.start(0, random);
    } else if (verb == "restart") {
      h.restart(again);
    } else if (verb == "click") {
      in >> checker.pressedRow >> checker.pressedColumn;
      h.click(checker.pressedRow, checker.pressedColumn);
    } else if (verb == "answer") {
      // With nothing after the verb the extraction fails and the text stays empty, which is how
      // the step "answer" sends an empty answer.
      std::string text;
      in >> text;
      h.answer(text);
    } else {
      // FAIL() also returns from the test, so a mistyped verb does not run on into the comparisons
      // below.
      FAIL() << "unknown action";
    }
    EXPECT_EQ(h.phase(), step.phase);
    const std::vector<std::string> all = h.window.momentTexts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              step.moments);
    // The field must have the focus after an action that asked a question, and after no other.
    const bool asked = std::any_of(step.moments.begin(), step.moments.end(),
                                   [](const std::string& m) { return m.rfind("asked", 0) == 0; });
    EXPECT_EQ(h.window.edit1Focused, asked);
  }
}

const auto W = Phase::Working;
const auto A = Phase::Asking;
const auto F = Phase::Finished;
const auto C = Phase::ChoosingLevel;

// Numbers stand in odd columns and operators in even ones, so operator k is in column 2k and the
// "=" of row 1 in 24. Row 1 of the first script opens row 2 only after its third product. From
// there a click on a later operator takes everything to its left in one step: 17 + 12 = 29, then
// 29 - 4 + 6 - 6 = 25, then 25 + 8 + 9 = 42, and 42 - 12 + 7 = 37 ends it.
INSTANTIATE_TEST_SUITE_P(Exercises, Lifecycle,
                         ::testing::Values(Script{"RowOneWithMultiplicationsToTheLastOperator",
                                                  kReductionExample,
                                                  {
                                                      {"click 1 8", C, {}},
                                                      {"answer 4", C, {}},
                                                      {"restart", C, {}},
                                                      {"start", W, {"started"}},
                                                      {"click 1 2", W, {"refused x or : first", "released"}},
                                                      {"click 1 7", W, {"refused a number", "released"}},
                                                      {"click 1 8", A, {"asked 20 : 5", "released"}},
                                                      // A refused press leaves the question open.
                                                      {"click 1 2", A, {"refused x or : first", "released"}},
                                                      {"click 1 5", A, {"refused a number", "released"}},
                                                      {"answer 5", A, {"wrong"}},
                                                      {"answer a", A, {"discarded"}},
                                                      {"answer 4x", A, {"not a number 4x"}},
                                                      {"answer", A, {}},
                                                      // Part of row 2 only: no new row yet.
                                                      {"answer 4", W, {"right", "awaited"}},
                                                      {"click 1 14", A, {"asked 2 x 3", "released"}},
                                                      // An accepted press replaces the question.
                                                      {"click 1 4", A, {"asked 3 x 4", "released"}},
                                                      {"click 1 14", A, {"asked 2 x 3", "released"}},
                                                      {"answer 6", W, {"right", "awaited"}},
                                                      {"click 1 4", A, {"asked 3 x 4", "released"}},
                                                      {"answer 12", W, {"right", "row 2", "awaited"}},
                                                      {"click 2 1", W, {"refused a number", "released"}},
                                                      {"click 2 2", A, {"asked 17 + 12", "released"}},
                                                      {"answer 29", W, {"right", "row 3", "awaited"}},
                                                      {"click 3 6", A, {"asked ... - 6", "released"}},
                                                      {"answer 25", W, {"right", "row 4", "awaited"}},
                                                      {"click 4 4", A, {"asked ... + 9", "released"}},
                                                      {"answer 43", A, {"wrong"}},
                                                      {"answer 42", W, {"right", "row 5", "awaited"}},
                                                      {"click 5 4", A, {"asked ... + 7", "released"}},
                                                      {"answer 37", F, {"right", "finished 37"}},
                                                      // Finished: presses and answers do nothing.
                                                      {"click 5 2", F, {"released"}},
                                                      {"click 5 1", F, {"released"}},
                                                      {"answer 37", F, {}},
                                                      {"restart", W, {"started"}},
                                                      {"click 1 8", A, {"asked 20 : 5", "released"}},
                                                  }},
                                           Script{"TotalFromRowOne",
                                                  kReductionExample,
                                                  {
                                                      {"start", W, {"started"}},
                                                      {"click 1 24", A, {"asked totale", "released"}},
                                                      {"answer 36", A, {"wrong"}},
                                                      {"click 1 2", A, {"refused x or : first", "released"}},
                                                      {"answer 37", F, {"right", "finished 37"}},
                                                      {"click 1 24", F, {}},
                                                  }},
                                           Script{"TotalAfterRowOne",
                                                  kReductionExample,
                                                  {
                                                      {"start", W, {"started"}},
                                                      {"click 1 8", A, {"asked 20 : 5", "released"}},
                                                      {"click 1 24", A, {"asked totale", "released"}},
                                                      {"answer 37", F, {"right", "finished 37"}},
                                                  }},
                                           Script{"RowOneWithoutMultiplications",
                                                  kNoMultiplicative,
                                                  {
                                                      {"start", W, {"started"}},
                                                      {"click 1 1", W, {"refused a number", "released"}},
                                                      {"click 1 2", A, {"asked 18 + 6", "released"}},
                                                      {"answer 24", W, {"right", "row 2", "awaited"}},
                                                      {"click 2 4", A, {"asked ... + 7", "released"}},
                                                      {"answer 29", W, {"right", "row 3", "awaited"}},
                                                      {"click 3 16", A, {"asked ... + 24", "released"}},
                                                      {"answer 72", F, {"right", "finished 72"}},
                                                  }},
                                           Script{"RowOneWithoutMultiplicationsLastOperatorFirst",
                                                  kNoMultiplicative,
                                                  {
                                                      {"start", W, {"started"}},
                                                      {"click 1 22", A, {"asked ... + 24", "released"}},
                                                      {"answer 72", F, {"right", "finished 72"}},
                                                  }}),
                         [](const ::testing::TestParamInfo<Script>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters and digits without spaces.
                           return std::string(info.param.name);
                         });

// Whole exercises at every level, always the leftmost step that can be
// taken: every new row is told once, in order, and the end once, with the
// value of the whole expression.
TEST(LifecycleMoments, EveryRowOnceAndTheEndOnce) {
  for (int level = 0; level < 3; ++level) {
    ExerciseHarness h;
    // A fixed seed for each level, so a failure comes back with the same exercises.
    SeededRandom random(0x11fe0000u + static_cast<unsigned>(level));
    MomentChecker checker(h);
    h.start(level, random);
    for (int exercise = 0; exercise < 200; ++exercise) {
      SCOPED_TRACE("level " + std::to_string(level + 1) + ", exercise " + std::to_string(exercise));
      if (exercise > 0) h.restart(random);
      std::vector<std::string> expected{"started"};
      while (h.phase() == Phase::Working) {
        const int r = h.state.currentRow;
        int c = 2;
        // The x and : of row 1 come first. One already worked is no longer live, so the search
        // moves on: in the worked example it would stop at columns 4, 8 and 14 in turn. It ends
        // because mulDivPending means that one is left.
        if (h.state.mulDivPending) {
          while (!(h.live(1, c) && isMultiplicative(h.state.opKind[c / 2]))) c += 2;
        }
        checker.pressedRow = r;
        checker.pressedColumn = c;
        h.window.edit1Focused = false;
        h.click(r, c);
        ASSERT_EQ(h.phase(), Phase::Asking);
        // A click records the question and then the release, so the question is second from the
        // end. Its content is checked against the state by the MomentChecker.
        expected.push_back(describe(h.window.moments[h.window.moments.size() - 2]));
        expected.emplace_back("released");
        // This and the next value are read before answer(), which changes the state they depend
        // on.
        const bool lastOperator = !h.state.mulDivPending && h.state.opCount == 1;
        // While products are pending, only the last of them ends the row: with three, stepsInRow +
        // 1 is 1, 2 and then 3. Later rows always end, because a single answer completes them.
        const bool rowEnds = h.state.mulDivPending ? h.state.stepsInRow + 1 == h.state.mulDivCount : true;
        h.answer(std::to_string(h.state.expected));
        expected.emplace_back("right");
        if (lastOperator) {
          expected.push_back("finished " + std::to_string(h.state.runningTotal));
        } else {
          // r was read before the answer, so the row just opened is r + 1.
          if (rowEnds) expected.push_back("row " + std::to_string(r + 1));
          expected.emplace_back("awaited");
        }
      }
      ASSERT_EQ(h.phase(), Phase::Finished);
      EXPECT_EQ(h.window.momentTexts(), expected);
    }
  }
}

}  // namespace
}  // namespace quorvi::testing
