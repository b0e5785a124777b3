// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "support/examples.h"
#include "support/exercise_harness.h"
#include "support/reference.h"

namespace quorvi::testing {
namespace {

// Level "1": 3 x 4 + 20 : 5 - 2 + 5 + 5 + 5 + 5 + 5 + 5 + 5 = (49)
const std::vector<std::int32_t> kMixedRowOne =
    drawsFor(operatorDraws("x + : - + + + + + + +"), {2, 3, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0});

// Level "1": 4 x 3 + 2 x 5 - 12 : 3 + 1 x 4 - 5 x 4 + 12 : 2 = (8)
const std::vector<std::int32_t> kSixMultiplicative =
    drawsFor(operatorDraws("x + x - : + x - x + :"), {3, 2, 1, 4, 1, 2, 0, 3, 4, 4, 0, 4});

// Level "1": 3 x 4 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 = (62); row 2 then
// holds the most operators a row 2 can hold, and so does every later row
// while each step works one operator.
const std::vector<std::int32_t> kLongestRows =
    drawsFor(operatorDraws("x + + + + + + + + + +"), {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

// Starts exercise 0 of a harness from a fixed list of draws. The random source lives only as long
// as the constructor, so a test that later restarts the exercise has to keep a source of its own,
// as the held-press test does.
struct Started {
  ExerciseHarness h;
  explicit Started(const std::vector<std::int32_t>& draws) {
    ScriptedRandom random(draws);
    h.start(0, random);
  }
};

// "a b c" -> "(a) (b) (c)": a row whose every cell is grey.
std::string greyed(const std::string& text) {
  // Splits on white space, so the pieces come out with single spaces between them whatever the
  // input had, and an empty text gives an empty text.
  std::istringstream in(text);
  std::string token;
  std::string out;
  while (in >> token) out += (out.empty() ? "(" : " (") + token + ")";
  return out;
}

// Puts a row of + and - straight into the model and onto row r, as a
// completed earlier row would have left it.
void loadRow(ExerciseHarness& h, int r, const std::string& text, std::int32_t total) {
  // The real start is needed only to bring the harness into a started state. The board it wrote is
  // reset two lines further on, and the operators and operands are overwritten below.
  ScriptThenLowest random(operatorDraws("+ + + + + + + + + + +"));  // for the column tables
  h.start(0, random);
  h.board.resetBoard();
  std::istringstream in(text);
  std::string token;
  int column = 0;
  ExerciseState& s = h.state;
  // Clears the operators of the exercise started above. Without this the slots beyond the loaded
  // row would still hold signs, and the slot after the last operator must read kNoOperator to mark
  // the end of the row.
  s.opKind.fill(kNoOperator);
  while (in >> token) {
    ++column;
    // Odd columns hold operands and even ones operators, both counted from 1: column 5 is operand
    // 3 and column 4 is operator 2. A sign other than "+" is taken as a minus, so the text must
    // hold no x or : at all.
    if (column % 2 == 1) {
      s.operand[(column + 1) / 2] = std::stoi(token);
      h.board.writeCell(r, column, token, CellKind::Number);
    } else {
      s.opKind[column / 2] = token == "+" ? kPlus : kMinus;
      h.board.writeCell(r, column, token, CellKind::Operator, s.opKind[column / 2]);
    }
  }
  // With "12 + 5 - 3 + 4" the loop ends at column 7, which gives 3 operators and puts the "=" into
  // column 8. The text must end with an operand for this to hold.
  s.opCount = static_cast<std::uint8_t>(column / 2);
  h.board.writeCell(r, column + 1, "=", CellKind::Equals);
  if (r == 2) h.board.activateRow(2);
  s.mulDivPending = false;
  s.currentRow = static_cast<std::uint8_t>(r);
  // The total comes from the caller and is not checked against the text, so a wrong number here
  // shows up as a failed expectation in the test that loads the row.
  s.runningTotal = total;
  s.expected = total;
}

// ---------------------------------------------------------------------------
// Operation selection

struct PressCase {
  // One press on one cell and what it must lead to. For a refused press the label, expected and
  // clickedOp entries are placeholders, since checkPress then looks for the values from before the
  // press.
  int column;
  bool accepted;
  TColor pressed;  // colour while the button is held
  const char* label;
  std::int32_t expected;
  int clickedOp;
  bool total;
};

// Presses and releases one cell and checks the state in between. It needs a harness with no
// question pending, because a refused press is expected to leave clickedColumn and clickedOp at 0.
void checkPress(ExerciseHarness& h, int r, const PressCase& c) {
  SCOPED_TRACE("column " + std::to_string(c.column));
  // Marker values that no question can produce. A refused press must leave both as they are, which
  // tells "left alone" apart from "set to empty or zero".
  h.window.label1 = "(before)";
  h.state.expected = -1;
  h.session.press(r, c.column);
  EXPECT_EQ(h.board.cell(r, c.column).colour, c.pressed);
  EXPECT_EQ(h.window.label1, c.accepted ? c.label : "(before)");
  EXPECT_EQ(h.state.expected, c.accepted ? c.expected : -1);
  EXPECT_EQ(h.window.calc, c.accepted);
  EXPECT_EQ(h.window.edit1Focused, c.accepted);
  EXPECT_EQ(h.state.clickedColumn, c.accepted ? c.column : 0);
  EXPECT_EQ(h.state.clickedOp, c.accepted ? c.clickedOp : 0);
  EXPECT_EQ(h.state.totalAsked, c.total);
  h.session.release(r, c.column);
  // Accepted or refused, the cell goes back to money green, because no answer was given while it
  // was held.
  EXPECT_EQ(h.board.cell(r, c.column).colour, clMoneyGreen);
}

// While row 1 holds an x or a :, its plus and minus signs are refused like operands, and only the
// "=" is open besides the x and :. Column 6 is operator 3, and the "=" in column 24 counts as
// number 12. The total is 12 + 4 - 2 + 7 times 5 = 49.
TEST(OperationSelection, RowOneOffersOnlyItsMultiplicationsAndDivisions) {
  const PressCase cases[] = {
      {2, true, clLime, "3 x 4 =", 12, 1, false}, {6, true, clLime, "20 : 5 =", 4, 3, false},
      {4, false, clRed, "", 0, 0, false},         {8, false, clRed, "", 0, 0, false},
      {22, false, clRed, "", 0, 0, false},        {1, false, clRed, "", 0, 0, false},
      {3, false, clRed, "", 0, 0, false},         {5, false, clRed, "", 0, 0, false},
      {23, false, clRed, "", 0, 0, false},        {24, true, clMoneyGreen, "totale =", 49, 12, true},
  };
  for (const PressCase& c : cases) {
    // A fresh exercise for each case: an accepted press leaves its question pending, which would
    // spoil the zeros that checkPress expects of a refused one.
    Started s(kMixedRowOne);
    ASSERT_EQ(s.h.rowText(1), "3 x 4 + 20 : 5 - 2 + 5 + 5 + 5 + 5 + 5 + 5 + 5 =");
    checkPress(s.h, 1, c);
  }
}

// From the left, 12 + 5 = 17, then 17 - 3 = 14, then 14 + 4 = 18. Only operator 1 shows its left
// operand; the later ones show "..." for the value so far. The "=" asks for the same 18 as the
// last operator, but with the total flag set and without turning lime.
TEST(OperationSelection, ALaterRowOffersEveryOperatorAsARunningValue) {
  const PressCase cases[] = {
      {2, true, clLime, "12 + 5 =", 17, 1, false},  {4, true, clLime, "... - 3 =", 14, 2, false},
      {6, true, clLime, "... + 4 =", 18, 3, false}, {8, true, clMoneyGreen, "totale =", 18, 4, true},
      {1, false, clRed, "", 0, 0, false},           {3, false, clRed, "", 0, 0, false},
      {5, false, clRed, "", 0, 0, false},           {7, false, clRed, "", 0, 0, false},
  };
  // Row 2 is the one that loadRow activates explicitly, and row 7 stands for the rows that need no
  // such call.
  for (const int r : {2, 7}) {
    for (const PressCase& c : cases) {
      SCOPED_TRACE("row " + std::to_string(r));
      ExerciseHarness h;
      loadRow(h, r, "12 + 5 - 3 + 4", 18);
      checkPress(h, r, c);
    }
  }
}

TEST(OperationSelection, ANewQuestionReplacesThePendingOneAndKeepsTheTypedText) {
  ExerciseHarness h;
  loadRow(h, 3, "12 + 5 - 3 + 4", 18);
  // Column 6 is operator 3, so the value asked for is 12 + 5 - 3 + 4 = 18. The next click goes
  // back to operator 2, where 12 + 5 - 3 gives 14; carrying on from 18 would give 15.
  h.click(3, 6);
  EXPECT_EQ(h.state.expected, 18);
  h.window.edit1 = "9";
  // The running value starts from the first operand again, not from 18.
  h.click(3, 4);
  EXPECT_EQ(h.window.label1, "... - 3 =");
  EXPECT_EQ(h.state.expected, 14);
  EXPECT_EQ(h.state.clickedOp, 2);
  EXPECT_EQ(h.window.edit1, "9");
}

TEST(OperationSelection, ARefusedClickKeepsThePendingQuestion) {
  Started s(kReductionExample);
  ExerciseHarness& h = s.h;
  h.click(1, 8);
  // Column 2 is a plus, which row 1 refuses while an x or : is left. The press paints the cell red
  // but must not touch the question 20 : 5 that is still open.
  h.session.press(1, 2);
  EXPECT_EQ(h.board.cell(1, 2).colour, clRed);
  EXPECT_EQ(h.window.label1, "20 : 5 =");
  EXPECT_EQ(h.state.clickedColumn, 8);
  EXPECT_EQ(h.state.clickedOp, 4);
  h.session.release(1, 2);
  h.click(1, 7);  // an operand
  // The answer is judged against the pending 20 : 5 even though the last cell clicked was an
  // operand, and its result goes into row 2 together with the minus in front of it.
  h.answer("4");
  EXPECT_EQ(h.rowLook(2), "_ _ _ (-) (4)");

  // A pending total keeps its flag across a refused click.
  h.click(1, 24);
  h.click(1, 1);
  h.answer("37");
  // The cell after the "=" of row 1. The number lands here only if the total flag survived the
  // refused click on column 1; otherwise the answer would be worked as an ordinary step.
  EXPECT_EQ(h.board.cell(1, 25).caption, "37");
  EXPECT_TRUE(h.window.continua);
}

TEST(OperationSelection, ClicksAreIgnoredWhileContinuaShows) {
  ExerciseHarness h;
  loadRow(h, 5, "42 - 12 + 7", 37);
  h.click(5, 4);
  h.answer("37");
  ASSERT_TRUE(h.window.continua);
  ASSERT_EQ(h.rowLook(5), "42 - 12 + 7 = 37");
  // An operand, both operators and the "=". An ignored press is not a refused one: the cell does
  // not even turn red, and clickedColumn keeps the 4 of the step that ended the exercise.
  for (const int c : {1, 2, 4, 6}) {
    SCOPED_TRACE("column " + std::to_string(c));
    h.session.press(5, c);
    EXPECT_EQ(h.board.cell(5, c).colour, clMoneyGreen);
    EXPECT_FALSE(h.window.calc);
    EXPECT_EQ(h.window.label1, "");
    EXPECT_EQ(h.state.clickedColumn, 4);
    EXPECT_FALSE(h.state.totalAsked);
    h.session.release(5, c);
    EXPECT_EQ(h.board.cell(5, c).colour, clMoneyGreen);
  }
}

// ---------------------------------------------------------------------------
// Presses and releases. A press may be held while the board moves on: the
// typed answer is confirmed meanwhile (a finger on the cell and one on the
// pad, a mouse held while typing, a key held down), or "continua" starts
// the next exercise. Its release then ends that press and nothing else.

// A cell's whole look: caption, colour, enabled state and visibility.
std::string cellLook(const BoardCell& cell) {
  std::ostringstream out;
  out << cell.caption << " #" << std::hex << cell.colour << (cell.enabled ? " enabled" : " disabled")
      << (cell.visible ? " shown" : " hidden");
  return out.str();
}

std::vector<std::string> boardLook(const Board& board) {
  // One look per cell, row by row and from left to right. changedCells walks the board in the same
  // order with a running index, so the two loops have to stay alike.
  std::vector<std::string> looks;
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) looks.push_back(cellLook(board.cell(r, c)));
  }
  return looks;
}

// The names of the cells whose look is no longer the one in `before`.
std::vector<std::string> changedCells(const std::vector<std::string>& before, const Board& board) {
  std::vector<std::string> changed;
  std::size_t i = 0;
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c, ++i) {
      if (cellLook(board.cell(r, c)) != before[i]) changed.push_back(Board::cellName(r, c));
    }
  }
  return changed;
}

// A new exercise: row 1 written and live, every other row hidden, every
// cell in its row's start colour and state, whatever was pressed before.
void expectNewExerciseLook(const Board& board) {
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      const BoardCell& cell = board.cell(r, c);
      // Visibility is checked from row 2 down only; colour and enabled state are checked for every
      // cell, hidden ones included.
      if (r > 1) {
        EXPECT_FALSE(cell.visible) << Board::cellName(r, c);
      }
      EXPECT_EQ(cell.colour, Board::startColour(r)) << Board::cellName(r, c);
      EXPECT_EQ(cell.enabled, Board::startEnabled(r)) << Board::cellName(r, c);
    }
  }
}

struct Cell {
  int r = 0;
  int c = 0;
};

// Plays "click r c, press r c, answer text, restart" in turn ("press" holds
// the cell down, "restart" is "continua") and gives the cell pressed last.
Cell act(ExerciseHarness& h, RandomSource& random, const std::string& script) {
  // Holds only the last "press" of the script. A "click" reads into a separate cell and so leaves
  // it alone, and a script without a press gives row 0, column 0, which is no cell of the board.
  Cell pressed;
  std::istringstream actions(script);
  std::string action;
  // Actions are split at commas, and the white space in front of each is skipped. An unknown verb
  // or missing numbers fall through the chain below to the failure at its end, so a typing error
  // in a script cannot pass unnoticed.
  while (std::getline(actions >> std::ws, action, ',')) {
    SCOPED_TRACE(action);
    std::istringstream in(action);
    std::string verb;
    in >> verb;
    Cell cell;
    std::string text;
    if (verb == "click" && in >> cell.r >> cell.c) {
      h.click(cell.r, cell.c);
    } else if (verb == "press" && in >> pressed.r >> pressed.c) {
      h.session.press(pressed.r, pressed.c);
    } else if (verb == "answer" && in >> text) {
      h.answer(text);
    } else if (verb == "restart") {
      // Draws from the caller's source, which therefore has to outlive the script.
      h.restart(random);
    } else {
      ADD_FAILURE() << "not an action";
    }
  }
  return pressed;
}

// How the held cell looks once the press is released.
enum class Released : std::uint8_t {
  Live,    // money green again, and no other cell changed
  Worked,  // cream and disabled as the answer left it: nothing changed
  Hidden,  // the new exercise untouched: nothing changed
};

struct HeldCase {
  const char* name;
  std::vector<std::int32_t> draws;
  std::string script;  // up to the release of its press
  Released released;
};

// Works 20 : 5 and 2 x 3 of the reduction example. That leaves 3 x 4 in column 4 as the last one,
// so its answer 12 is what makes row 2 current.
const std::string kRowOneHalfWorked = "click 1 8, answer 4, click 1 14, answer 6";

// Each script stops with the press still held. In the third, the press on the operand 20 is
// refused, but the question 20 : 5 stays open, so its answer greys the very cell that is held. In
// the last, 18 + 6 - 2 + 7 = 29 opens row 2, whose column 16 is the last operator and ends the
// exercise at 72.
const HeldCase kHeldCases[] = {
    {"AWrongAnswerLeavesTheCellLive", kReductionExample, "press 1 8, answer 5", Released::Live},
    {"TheRightAnswerGreysTheHeldSign", kReductionExample, "press 1 8, answer 4", Released::Worked},
    {"TheRightAnswerGreysTheHeldRefusedCell", kReductionExample, "click 1 8, press 1 7, answer 4",
     Released::Worked},
    {"RowTwoStartsWhileRowOnesSignIsHeld", kReductionExample, kRowOneHalfWorked + ", press 1 4, answer 12",
     Released::Worked},
    {"RowThreeStartsWhileRowTwosSignIsHeld", kReductionExample,
     kRowOneHalfWorked + ", click 1 4, answer 12, press 2 2, answer 29", Released::Worked},
    {"TheTotalEndsTheExerciseWhileTheEqualsIsHeld", kReductionExample, "press 1 24, answer 37",
     Released::Worked},
    // Row 2 is still live at the end; "continua" hides it, cream and
    // disabled as row 2 starts.
    {"ContinuaWhileAPressAfterTheEndIsHeld", kNoMultiplicative,
     "click 1 6, answer 29, click 2 16, answer 72, press 2 1, restart", Released::Hidden},
};

TEST(PressAndRelease, AReleaseRepaintsItsCellOnlyWhileItCanStillBeChosen) {
  for (const HeldCase& hc : kHeldCases) {
    SCOPED_TRACE(hc.name);
    ExerciseHarness h;
    // Kept for the whole case and not only for the start, because "restart" draws from it again.
    ScriptThenLowest random(hc.draws);
    h.start(0, random);
    const Cell held = act(h, random, hc.script);
    const bool live = hc.released == Released::Live;
    // Guards the table itself: if the script did not bring the held cell into the state the case
    // names, the checks after the release would prove nothing.
    ASSERT_EQ(h.live(held.r, held.c), live);
    // Taken while the cell is still held. In the live case the cell is lime at this point, so
    // turning money green counts as its one change; in the other cases the release must change
    // nothing on the whole board.
    const std::vector<std::string> before = boardLook(h.board);

    h.session.release(held.r, held.c);
    const BoardCell& cell = h.board.cell(held.r, held.c);
    EXPECT_EQ(cell.colour, live ? clMoneyGreen : clCream);
    EXPECT_EQ(cell.enabled, live);
    EXPECT_EQ(cell.visible, hc.released != Released::Hidden);
    EXPECT_EQ(changedCells(before, h.board),
              live ? std::vector<std::string>{Board::cellName(held.r, held.c)} : std::vector<std::string>{});
    if (hc.released == Released::Hidden) expectNewExerciseLook(h.board);
    // The release is reported even when it repaints nothing, so a press has its end told whatever
    // became of its cell.
    EXPECT_EQ(h.window.momentTexts().back(), "released");
  }
}

// A refused press held by the mouse and an accepted one by a key: each
// release ends its own press, and a release of no press ends nothing.
TEST(PressAndRelease, AReleaseEndsOnlyThePressOfItsOwnCell) {
  Started s(kReductionExample);
  ExerciseHarness& h = s.h;
  const auto colour = [&h](int c) { return h.board.cell(1, c).colour; };
  // This release, the one of column 3 and the second one of column 1 have no press to end. The
  // list of moments below shows that none of them is reported.
  h.session.release(1, 8);  // nothing was pressed yet
  h.session.press(1, 1);
  h.session.press(1, 8);
  ASSERT_EQ(colour(1), clRed);
  ASSERT_EQ(colour(8), clLime);
  const std::vector<std::string> held = boardLook(h.board);
  h.session.release(1, 3);  // never pressed
  EXPECT_EQ(changedCells(held, h.board), std::vector<std::string>{});

  h.session.release(1, 1);
  // Ending the refused press must not disturb the accepted one, which stays lime until its own
  // release.
  EXPECT_EQ(colour(1), clMoneyGreen);
  EXPECT_EQ(colour(8), clLime);
  h.session.release(1, 1);  // its press is over already
  h.session.release(1, 8);
  EXPECT_EQ(colour(8), clMoneyGreen);
  // The fatal form of the check matters, since the lines below index into this list. Entries 3 and
  // 4 are the two releases, in the order in which they came.
  ASSERT_EQ(h.window.momentTexts(), (std::vector<std::string>{"started", "refused a number", "asked 20 : 5",
                                                              "released", "released"}));
  const std::vector<Moment>& told = h.window.moments;
  EXPECT_EQ(told[3].c, 1);
  EXPECT_EQ(told[4].c, 8);
}

// ---------------------------------------------------------------------------
// The worked example from row 1 to the end, as "click -> rows after".

struct Step {
  int r, c;
  const char* label;
  const char* answer;
  std::vector<std::string> rows;  // looks of rows 1, 2, ... afterwards; every later row shows nothing
  // The row held in the state, which is not always the newest row on the board: it stays row 1
  // until the last x or : of that row is worked, even though results already stand in row 2.
  const char* model;
  int currentRow;
  int opCount;
  bool finished;
};

// Each step a press and a right answer: the question asked, then the rows,
// the model and the counters after it.
void play(ExerciseHarness& h, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE("click " + std::to_string(step.r) + "," + std::to_string(step.c));
    h.click(step.r, step.c);
    EXPECT_EQ(h.window.label1, step.label);
    h.answer(step.answer);
    EXPECT_FALSE(h.window.calc);
    EXPECT_EQ(h.window.label1, "");
    for (int r = 1; r <= Board::kRows; ++r) {
      const std::size_t i = static_cast<std::size_t>(r - 1);
      // Rows that a step does not list must be empty, so a step may leave out trailing rows, but a
      // row it forgets is reported as a failure.
      EXPECT_EQ(h.rowLook(r), i < step.rows.size() ? step.rows[i] : "") << "row " << r;
    }
    EXPECT_EQ(h.modelText(), step.model);
    EXPECT_EQ(h.state.currentRow, step.currentRow);
    EXPECT_EQ(h.state.opCount, step.opCount);
    // The slot after the last operator has to be cleared when a row gets shorter, or signs of the
    // longer row before it would still seem to belong to it.
    EXPECT_EQ(h.state.opKind[h.state.opCount + 1], kNoOperator);
    // The flag is worked out from the expected row and not stored in the table. After 20 : 5 the
    // model is still the whole of row 1, x and : included, so it is true; with row 2 as the model
    // it is false.
    const std::string model = step.model;
    EXPECT_EQ(h.state.mulDivPending,
              model.find(" x ") != std::string::npos || model.find(" : ") != std::string::npos);
    EXPECT_EQ(h.window.continua, step.finished);
  }
}

const char* const kRow1 = "17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 =";
const char* const kRow1Done =
    "(17) (+) (3) (x) (4) (-) (20) (:) (5) (+) (6) (-) (2) (x) (3) (+) (8) (+) (9) (-) (12) (+) (7) (=)";
// Row 1 with 3 x 4, 20 : 5 and 2 x 3 replaced by 12, 4 and 6. The later rows follow from the
// operator chosen: 17 + 12 = 29 opens row 3, and 29 - 4 + 6 - 6 = 25 opens row 4.
const char* const kRow2 = "17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =";
const char* const kRow3 = "29 - 4 + 6 - 6 + 8 + 9 - 12 + 7 =";
const char* const kRow4 = "25 + 8 + 9 - 12 + 7 =";

// Results go straight to their final columns. The 20 stands in column 7, but 3 x 4 to its left
// will shrink by two columns, so the 4 goes into column 5. The "+ 6" after 20 : 5 waits for the
// next x or :, and 2 x 3, being the last in the row, brings everything to its right along. The "="
// appears with the final step.
const std::vector<Step> kRowOnePhase = {
    {1,
     8,
     "20 : 5 =",
     "4",
     {"17 + 3 x 4 (-) (20) (:) (5) + 6 - 2 x 3 + 8 + 9 - 12 + 7 =", "_ _ _ (-) (4)", "", "", ""},
     kRow1,
     1,
     11,
     false},
    {1,
     14,
     "2 x 3 =",
     "6",
     {"17 + 3 x 4 (-) (20) (:) (5) (+) (6) (-) (2) (x) (3) (+) (8) (+) (9) (-) (12) (+) (7) (=)",
      "_ _ _ (-) (4) (+) (6) (-) (6) (+) (8) (+) (9) (-) (12) (+) (7)", "", "", ""},
     kRow1,
     1,
     11,
     false},
    {1, 4, "3 x 4 =", "12", {kRow1Done, kRow2, "", "", ""}, kRow2, 2, 8, false},
};

// Working operator k replaces the first k + 1 operands by one, so row 3 goes from 7 operators to 4
// when its third is worked. The last operator opens no new row: its result goes after the "=" of
// the same row and the count stays at 2. An empty text for a row above the current one is a gap
// that withGreyRows fills.
const std::vector<Step> kLaterRows = {
    {2, 2, "17 + 12 =", "29", {kRow1Done, "", kRow3, "", ""}, kRow3, 3, 7, false},
    {3, 6, "... - 6 =", "25", {kRow1Done, "", "", kRow4, ""}, kRow4, 4, 4, false},
    {4, 4, "... + 9 =", "42", {kRow1Done, "", "", "", "42 - 12 + 7 ="}, "42 - 12 + 7 =", 5, 2, false},
    {5, 4, "... + 7 =", "37", {kRow1Done, "", "", "", "42 - 12 + 7 = 37"}, "42 - 12 + 7 =", 5, 2, true},
};

// Rows above the current one are all grey, compared through the text they keep.
std::vector<Step> withGreyRows(std::vector<Step> steps) {
  for (Step& step : steps) {
    for (int r = 2; r <= 4; ++r) {
      const char* text = r == 2 ? kRow2 : r == 3 ? kRow3 : kRow4;
      // Only gaps are filled, so a row already written out, such as row 3 just after it was
      // opened, keeps its text. The entry is looked at before the row number is compared, so each
      // step passed in must list at least four rows.
      if (step.rows[r - 1].empty() && r < step.currentRow) step.rows[r - 1] = greyed(text);
    }
  }
  return steps;
}

TEST(WorkedExample, RowsOneToFivePlayedToTheEnd) {
  Started s(kReductionExample);
  ExerciseHarness& h = s.h;
  ASSERT_EQ(h.rowLook(1), kRow1);
  // The value of the whole row is known from the start: 17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 = 37.
  // It is also what the last step must reach.
  ASSERT_EQ(h.state.runningTotal, 37);

  play(h, kRowOnePhase);
  // Each of the three operations shortens the row by one sign and one operand, so the "=" moves
  // from column 24 to 24 - 2 x 3 = 18.
  EXPECT_EQ(h.state.equalsColumn, 18);
  EXPECT_FALSE(h.state.mulDivPending);
  EXPECT_FALSE(h.board.cell(1, 25).visible);
  for (int c = 1; c <= Board::cellsInRow(2); ++c) {
    EXPECT_TRUE(h.board.cell(2, c).enabled) << "column " << c;
  }

  play(h, withGreyRows(kLaterRows));
  EXPECT_TRUE(h.window.continua);
  EXPECT_EQ(h.rowText(6), "");
}

// ---------------------------------------------------------------------------
// Row 1: the multiplications and divisions in every order

// The answer to the operation in column c, as the tests' reference reads it
// off row r: that operation alone, whichever row.
std::string rightAnswer(const ExerciseHarness& h, int r, int c) {
  Expression row;
  std::string why;
  if (!readRow(h.board, r, row, why)) ADD_FAILURE() << "row " << r << ": " << why;
  // Half the column is the number of the operator: column 8 of the reduction example is operator
  // 4, which is 20 : 5, so the answer is "4".
  return std::to_string(questionFor(row, static_cast<std::size_t>(c / 2), true).value);
}

struct OrderCase {
  const char* name;
  std::vector<std::int32_t> draws;
  const char* row2;
};

class RowOneOrder : public ::testing::TestWithParam<OrderCase> {};

// Plays the x and : signs of row 1 in every possible order and expects the same row 2 each time.
// Counting the board's events for row 2 also shows that no cell is written twice along the way.
TEST_P(RowOneOrder, EveryOrderGivesTheStagedRowWritingEachCellOnce) {
  const OrderCase& oc = GetParam();
  std::vector<int> columns;
  {
    // This exercise serves only to find the columns. Scanning from left to right gives them in
    // rising order, which next_permutation needs as its starting point to reach every order.
    Started s(oc.draws);
    for (int c = 2; c <= 22; c += 2) {
      const std::string& sign = s.h.board.cell(1, c).caption;
      if (sign == "x" || sign == ":") columns.push_back(c);
    }
  }
  const int M = static_cast<int>(columns.size());
  int orders = 0;
  do {
    ++orders;
    std::string order;
    for (const int c : columns) order += " " + std::to_string(c);
    SCOPED_TRACE("columns" + order);
    // Each order starts from an untouched row 1, as the order before it has used up all the
    // operations.
    Started s(oc.draws);
    ExerciseHarness& h = s.h;
    const std::string row1 = h.rowText(1);
    // Indexed by column, with slot 0 unused. The listener is set after the start of the exercise,
    // so whatever the start does to row 2 is not counted.
    std::array<int, 24> events{};
    h.board.setListener([&](int r, int c) {
      if (r == 2) ++events[c];
    });
    for (int k = 0; k < M; ++k) {
      const int c = columns[k];
      ASSERT_TRUE(h.live(1, c));
      h.click(1, c);
      h.answer(rightAnswer(h, 1, c));
      EXPECT_EQ(h.state.stepsInRow, k + 1);
      // Until the last operation each cell of row 2 may have been written once at most, and row 1
      // stays the current row. The last step is left out because it also activates row 2, which
      // adds an event to each cell.
      if (k < M - 1) {
        for (int col = 1; col <= 23; ++col) ASSERT_LE(events[col], 1) << "row 2, column " << col;
        EXPECT_EQ(h.state.currentRow, 1);
      }
    }
    // One write per cell up to the "=", then the activation of the row.
    const int equals = 24 - 2 * M;
    for (int col = 1; col <= 23; ++col) {
      // With three operations the "=" stands in column 18. Columns 1 to 18 count one write and one
      // activation; columns 19 to 23 are never written and count the activation alone.
      EXPECT_EQ(events[col], col <= equals ? 2 : 1) << "row 2, column " << col;
    }
    EXPECT_EQ(h.rowLook(2), oc.row2);
    EXPECT_EQ(h.modelText(), oc.row2);
    EXPECT_EQ(h.rowLook(1), greyed(row1));
    EXPECT_FALSE(h.board.cell(1, 25).visible);
    for (int col = 1; col <= Board::cellsInRow(2); ++col) {
      EXPECT_TRUE(h.board.cell(2, col).enabled);
      EXPECT_EQ(h.board.cell(2, col).colour, clMoneyGreen);
    }
    EXPECT_EQ(h.state.currentRow, 2);
    // Row 1 has 11 operators and each operation worked takes one away, so three of them leave 8.
    EXPECT_EQ(h.state.opCount, 11 - M);
    EXPECT_EQ(h.state.equalsColumn, equals);
    EXPECT_EQ(h.state.opKind[h.state.opCount + 1], kNoOperator);
    EXPECT_FALSE(h.state.mulDivPending);
    EXPECT_FALSE(h.window.continua);
  } while (std::next_permutation(columns.begin(), columns.end()));
  // Every order was played: M! of them, the columns having been found in order.
  int all = 1;
  for (int k = 2; k <= M; ++k) all *= k;
  EXPECT_EQ(orders, all);
}

// The exercises hold between one and six x or : signs, which makes from 1 to 720 orders. The ones
// with a sign at either end cover the cases with nothing to copy on one side. The names become
// parts of test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Exercises, RowOneOrder,
    ::testing::Values(
        OrderCase{"ReductionExample", kReductionExample, "17 + 12 - 4 + 6 - 6 + 8 + 9 - 12 + 7 ="},
        OrderCase{"GeneratorExample",
                  drawsFor(operatorDraws("- x + - : + - + x - +"), {2, 3, 4, 7, 2, 3, 4, 18, 2, 1, 9, 9}),
                  "17 - 16 + 12 - 5 + 9 - 17 + 6 - 6 + 14 ="},
        OrderCase{"SixMultiplicative", kSixMultiplicative, "12 + 10 - 4 + 4 - 20 + 6 ="},
        OrderCase{"OperatorOneAlone", kLongestRows, "12 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 ="},
        OrderCase{"OperatorElevenAlone",
                  drawsFor(operatorDraws("+ + + + + + + + + + :"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3}),
                  "15 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 + 5 ="},
        OrderCase{"FirstAndLast",
                  drawsFor(operatorDraws("x + - + - + - + - + x"), {1, 1, 9, 0, 9, 0, 9, 0, 9, 0, 4, 4}),
                  "4 + 14 - 2 + 14 - 2 + 14 - 2 + 14 - 2 + 25 ="}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Short games, each step checked as the worked example is.

std::vector<Step> then(std::vector<Step> first, const std::vector<Step>& second) {
  // The first list is taken by value, so the shared tables such as kRowOnePhase are extended in a
  // copy and stay as they are.
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

struct GameCase {
  const char* name;
  std::vector<std::int32_t> draws;
  std::vector<Step> steps;
};

class Game : public ::testing::TestWithParam<GameCase> {};

TEST_P(Game, EveryStepLeavesTheRowsItShould) {
  Started s(GetParam().draws);
  play(s.h, GetParam().steps);
}

// Has no x or :, so its signs are open from the start. Columns 2 to 6 give 18 + 6 - 2 + 7 = 29,
// the first number of the row below, and the whole row gives 72.
const char* const kNoMulRow1 = "18 + 6 - 2 + 7 - 2 + 8 - 2 + 9 - 2 + 10 - 2 + 24 =";
const char* const kNoMulRow2 = "29 - 2 + 8 - 2 + 9 - 2 + 10 - 2 + 24 =";
const char* const kSixRow1 = "4 x 3 + 2 x 5 - 12 : 3 + 1 x 4 - 5 x 4 + 12 : 2 =";
const char* const kShiftRow1 = "15 + 2 x 3 - 6 : 2 + 5 - 2 + 2 x 3 + 5 - 2 + 5 =";

// These two copy from tables built when the program starts. Such objects are initialised in the
// order they stand in the file, so the definitions must stay below kRowOnePhase and kLaterRows.
const Step kTwentyByFive = kRowOnePhase[0];
const Step kSeventeenPlusTwelve = withGreyRows(kLaterRows)[0];

// A result lands in the column of its left operand, less two for each x or : before it. In the
// first case 2 x 3 starts in column 15 with two of them to its left, so the 6 goes into column 11;
// in the third, 12 : 2 starts in column 21 with five, which gives 11 as well. Asking for a total
// ends the exercise and leaves the rows below as they are.
INSTANTIATE_TEST_SUITE_P(
    Steps, Game,
    ::testing::Values(
        // Row 1: each result lands in row 2 where its left operand moves.
        GameCase{"ResultsLandWhereTheirLeftOperandMoves",
                 drawsFor(operatorDraws("+ x - : + - + x + - +"), {0, 1, 2, 0, 1, 0, 0, 1, 2, 0, 0, 0}),
                 {{1,
                   8,
                   "6 : 2 =",
                   "3",
                   {"15 + 2 x 3 (-) (6) (:) (2) + 5 - 2 + 2 x 3 + 5 - 2 + 5 =", "_ _ _ (-) (3)"},
                   kShiftRow1,
                   1,
                   11,
                   false},
                  {1,
                   16,
                   "2 x 3 =",
                   "6",
                   {"15 + 2 x 3 (-) (6) (:) (2) (+) (5) (-) (2) (+) (2) (x) (3) (+) (5) (-) (2) (+) (5) (=)",
                    "_ _ _ (-) (3) (+) (5) (-) (2) (+) (6) (+) (5) (-) (2) (+) (5)"},
                   kShiftRow1,
                   1,
                   11,
                   false}}},
        GameCase{"OperatorOneFirstCopiesNothingToItsLeft",
                 kSixMultiplicative,
                 {{1,
                   2,
                   "4 x 3 =",
                   "12",
                   {"(4) (x) (3) + 2 x 5 - 12 : 3 + 1 x 4 - 5 x 4 + 12 : 2 =", "(12)"},
                   kSixRow1,
                   1,
                   11,
                   false},
                  {1,
                   6,
                   "2 x 5 =",
                   "10",
                   {"(4) (x) (3) (+) (2) (x) (5) - 12 : 3 + 1 x 4 - 5 x 4 + 12 : 2 =", "(12) (+) (10)"},
                   kSixRow1,
                   1,
                   11,
                   false}}},
        GameCase{
            "OperatorElevenGreysTheEqualsAndCopiesNothingRight",
            kSixMultiplicative,
            {{1,
              22,
              "12 : 2 =",
              "6",
              {"4 x 3 + 2 x 5 - 12 : 3 + 1 x 4 - 5 x 4 (+) (12) (:) (2) (=)", "_ _ _ _ _ _ _ _ _ (+) (6)"},
              kSixRow1,
              1,
              11,
              false}}},
        // The total, asked at once: written after the "=", leading zeros allowed.
        GameCase{"TotalOfRowOneBeforeAnyStep",
                 kReductionExample,
                 {{1, 24, "totale =", "0037", {greyed(std::string(kRow1) + " 37")}, kRow1, 1, 11, true}}},
        GameCase{"TotalOfAHalfWorkedRowOneLeavesRowTwoAsItIs",
                 kReductionExample,
                 {kTwentyByFive,
                  {1,
                   24,
                   "totale =",
                   "37",
                   {greyed(std::string(kRow1) + " 37"), "_ _ _ (-) (4)"},
                   kRow1,
                   1,
                   11,
                   true}}},
        GameCase{"TotalOfAMiddleRowLeavesTheRowsAboveAlone", kReductionExample,
                 then(kRowOnePhase, {kSeventeenPlusTwelve,
                                     {3,
                                      16,
                                      "totale =",
                                      "37",
                                      {kRow1Done, greyed(kRow2), greyed(std::string(kRow3) + " 37")},
                                      kRow3,
                                      3,
                                      7,
                                      true}})},
        GameCase{"OperatorOneOfRowFiveOpensRowSix", kReductionExample,
                 then(then(kRowOnePhase, withGreyRows({kLaterRows.begin(), kLaterRows.end() - 1})),
                      {{5,
                        2,
                        "42 - 12 =",
                        "30",
                        {kRow1Done, greyed(kRow2), greyed(kRow3), greyed(kRow4), "(42) (-) (12) (+) (7) (=)",
                         "30 + 7 ="},
                        "30 + 7 =",
                        6,
                        1,
                        false},
                       {6,
                        2,
                        "30 + 7 =",
                        "37",
                        {kRow1Done, greyed(kRow2), greyed(kRow3), greyed(kRow4), "(42) (-) (12) (+) (7) (=)",
                         "30 + 7 = 37"},
                        "30 + 7 =",
                        6,
                        1,
                        true}})},
        // A row 1 without x or : is worked like any later row.
        GameCase{
            "RowOneWithoutMultiplicationsTotalInLa25",
            kNoMultiplicative,
            {{1, 24, "totale =", "72", {greyed(std::string(kNoMulRow1) + " 72")}, kNoMulRow1, 1, 11, true}}},
        GameCase{"RowOneWithoutMultiplicationsLastOperatorFinishesInRowOne",
                 kNoMultiplicative,
                 {{1, 22, "... + 24 =", "72", {std::string(kNoMulRow1) + " 72"}, kNoMulRow1, 1, 11, true}}},
        GameCase{"RowOneWithoutMultiplicationsAnotherOperatorOpensRowTwo",
                 kNoMultiplicative,
                 {{1, 6, "... + 7 =", "29", {greyed(kNoMulRow1), kNoMulRow2}, kNoMulRow2, 2, 8, false},
                  {2,
                   2,
                   "29 - 2 =",
                   "27",
                   {greyed(kNoMulRow1), greyed(kNoMulRow2), "27 + 8 - 2 + 9 - 2 + 10 - 2 + 24 ="},
                   "27 + 8 - 2 + 9 - 2 + 10 - 2 + 24 =",
                   3,
                   7,
                   false}}}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The final total

// Row r of the longest chain: "V + 5 + ... + 5 =" with 12 - r operators.
class LongestRow : public ::testing::TestWithParam<int> {
 protected:
  // Works operator 1 of every row until row r is current.
  void reachRow(ExerciseHarness& h, int r) {
    // Operator 1 of row 1 is 3 x 4, the only multiplication there, so the answer 12 makes row 2
    // current at once.
    h.click(1, 2);
    h.answer("12");
    for (int row = 2; row < r; ++row) {
      h.click(row, 2);
      h.answer(rightAnswer(h, row, 2));
    }
    // A fatal check in a helper leaves only the helper, not the test that called it, so the tests
    // go on to check the row's look themselves.
    ASSERT_EQ(h.state.currentRow, r);
  }
  // Each row above has added one 5 to the first number. Row 4 is thus "22" followed by eight times
  // "+ 5", and 22 + 40 gives the 62 that every row must total.
  static std::string rowText(int r) {
    std::string text = std::to_string(12 + 5 * (r - 2));
    for (int i = 1; i <= 12 - r; ++i) text += " + 5";
    return text + " =";
  }
};

TEST_P(LongestRow, TheTotalGoesIntoTheCellAfterTheEquals) {
  const int r = GetParam();
  Started s(kLongestRows);
  ExerciseHarness& h = s.h;
  reachRow(h, r);
  ASSERT_EQ(h.rowLook(r), rowText(r));
  // Row r has 12 - r operators, so its "=" stands in column 2 x (12 - r) + 2: column 22 in row 2
  // and column 4 in row 11.
  const int equals = r == 11 ? 4 : 26 - 2 * r;
  ASSERT_EQ(h.board.cell(r, equals).caption, "=");
  h.click(r, equals);
  h.answer("62");
  EXPECT_EQ(h.rowLook(r), greyed(rowText(r) + " 62"));
  EXPECT_TRUE(h.window.continua);
  // Skipped for row 11, the last row these tests reach.
  if (r < 11) {
    EXPECT_EQ(h.rowText(r + 1), "");
  }
}

TEST_P(LongestRow, TheLastOperatorPutsTheResultAfterTheEquals) {
  const int r = GetParam();
  Started s(kLongestRows);
  ExerciseHarness& h = s.h;
  reachRow(h, r);
  // The last operator stands two columns before the "=": column 20 in row 2 and column 2 in row
  // 11.
  const int last = r == 11 ? 2 : 24 - 2 * r;
  h.click(r, last);
  h.answer("62");
  // Unlike a total asked through the "=", which greys the whole row, finishing by the last
  // operator leaves the row in its live look with the 62 added.
  EXPECT_EQ(h.rowLook(r), rowText(r) + " 62");
  EXPECT_TRUE(h.window.continua);
  EXPECT_EQ(h.state.currentRow, r);
  if (r < 11) {
    EXPECT_EQ(h.rowText(r + 1), "");
  }
}

// The upper end of the range is not included, so the rows run from 2 to 11.
INSTANTIATE_TEST_SUITE_P(Rows, LongestRow, ::testing::Range(2, 12));

// ---------------------------------------------------------------------------
// Answers, the "NO!" panel and the timer

class Answers : public ::testing::Test {
 protected:
  void SetUp() override {
    h.window.tick();  // the timer running since start-up has stopped
    h.click(1, 8);    // 20 : 5 =
    ASSERT_EQ(h.state.expected, 4);
  }
  // Must stay above the reference below it: members are initialised in the order they are
  // declared, and h refers into s.
  Started s{kReductionExample};
  ExerciseHarness& h = s.h;
};

TEST_F(Answers, TwoWrongAnswersWithinOneTickStartTheTimerOnce) {
  h.answer("5");
  EXPECT_TRUE(h.window.panel2);
  EXPECT_TRUE(h.window.timer1);
  EXPECT_EQ(h.window.timerStarts, 1);
  EXPECT_EQ(h.window.edit1, "");
  EXPECT_EQ(h.window.label1, "20 : 5 =");
  EXPECT_TRUE(h.window.calc);
  h.answer("3");
  // The timer is already running from the first wrong answer, so the second one keeps the panel up
  // without a new start. The tick then hides the panel and leaves the question open, with nothing
  // written into row 2.
  EXPECT_EQ(h.window.timerStarts, 1);
  EXPECT_TRUE(h.window.panel2);
  h.window.tick();
  EXPECT_FALSE(h.window.panel2);
  EXPECT_EQ(h.rowText(2), "");
  EXPECT_EQ(h.state.expected, 4);
  EXPECT_EQ(h.state.clickedOp, 4);
}

TEST_F(Answers, ARightAnswerWhileNoShowsClosesTheQuestionAtOnce) {
  h.answer("5");
  h.answer("4");
  EXPECT_FALSE(h.window.calc);
  EXPECT_EQ(h.window.label1, "");
  EXPECT_EQ(h.rowLook(2), "_ _ _ (-) (4)");
  // The right answer closes the question but does not take the "NO!" away. The panel stays until
  // the tick, and the timer already running is not started again.
  EXPECT_TRUE(h.window.panel2);
  EXPECT_EQ(h.window.timerStarts, 1);
  h.window.tick();
  EXPECT_FALSE(h.window.panel2);
}

TEST_F(Answers, ARightAnswerAloneEnablesTheTimer) {
  h.answer("4");
  EXPECT_FALSE(h.window.panel2);
  // The timer is enabled after a right answer too, although there is no panel to hide.
  EXPECT_TRUE(h.window.timer1);
  EXPECT_EQ(h.window.edit1, "");
}

TEST_F(Answers, TextsThatAreNoNumberNeverCount) {
  struct Case {
    const char* text;
    const char* left;  // Edit1 afterwards
    bool errorBox;
  };
  // A text that does not begin with a digit is dropped without a message. One that begins with a
  // digit but is no plain whole number stays in the field and raises the error box. Several would
  // pass for the right answer 4 if read loosely: "0x04" as hexadecimal, "4a" up to its first
  // letter, and 4294967300, which is 2 to the power 32 plus 4, if it wrapped round in 32 bits.
  const Case cases[] = {
      {"", "", false},        {"a", "", false},
      {" 4", "", false},      {"-4", "", false},
      {"4 ", "4 ", true},     {"4a", "4a", true},
      {"0x04", "0x04", true}, {"4.0", "4.0", true},
      {"4,0", "4,0", true},   {"4294967300", "4294967300", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    // All cases share one harness and one open question, so the messages of the case before have
    // to go first.
    h.window.errors.clear();
    h.answer(c.text);
    EXPECT_EQ(h.window.edit1, c.left);
    EXPECT_EQ(h.window.errors, c.errorBox ? std::vector<std::string>{std::string("'") + c.text +
                                                                     "' is not a valid integer value."}
                                          : std::vector<std::string>{});
    EXPECT_FALSE(h.window.panel2);
    EXPECT_TRUE(h.window.calc);
    EXPECT_EQ(h.window.label1, "20 : 5 =");
    // None of these texts counts as a wrong answer either: no panel, no timer start, and the
    // question stays open.
    EXPECT_EQ(h.window.timerStarts, 0);
    EXPECT_EQ(h.rowText(2), "");
  }
  // The question has outlived every case above and still takes its answer, with leading zeros
  // allowed.
  h.answer("004");
  EXPECT_EQ(h.rowLook(2), "_ _ _ (-) (4)");
}

}  // namespace
}  // namespace quorvi::testing
