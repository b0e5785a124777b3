// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/texts.h"
#include "session/exercise_session.h"
#include "session/spoken.h"
#include "support/bracket_reference.h"
#include "support/exercise_harness.h"
#include "support/fake_window.h"
#include "support/scripted_random.h"

namespace quorvi::testing {
namespace {

// A session of the kind with brackets and a fake window listening to it.
class BracketPlay {
 public:
  // The window is declared above the session, so it is built before the session that tells it and
  // destroyed after it. Every test declares the random source before the play object, so it is
  // still alive whenever the session draws from it.
  explicit BracketPlay(RandomSource& random) : session_(random, ExerciseKind::Brackets) {
    session_.subscribe(window);
  }
  // The session listens through this very object's window. The destructor takes that same window
  // off again, so a copy would upset the pairing of subscribe and unsubscribe.
  BracketPlay(const BracketPlay&) = delete;
  BracketPlay& operator=(const BracketPlay&) = delete;
  ~BracketPlay() { session_.unsubscribe(window); }

  ExerciseSession& session() { return session_; }
  const Board& board() const { return session_.board(); }
  int row() const { return session_.state().currentRow; }
  std::string shown() const { return shownRow(board(), row()); }

  // The column of the n-th cell of the current row with this caption.
  int column(const std::string& caption, int n) const {
    // Columns count from 1. The count n goes down only at a visible cell with the right caption,
    // because && stops earlier otherwise. In "59 - [ ( 48 - 17 ) x 3 + 13 ] : 2 =", the second "-"
    // is column 6.
    for (int c = 1; c <= Board::cellsInRow(row()); ++c) {
      if (board().cell(row(), c).visible && board().cell(row(), c).caption == caption && --n == 0) return c;
    }
    ADD_FAILURE() << caption << " not in row " << row() << ": " << shown();
    // The failure above does not stop the test, so the caller still needs a real column to go on
    // with.
    return 1;
  }
  // The release follows at once on the same cell, so in the log the question or the refusal comes
  // first and "released" last. Tests that look at the held cell call press and release themselves.
  void click(int c) {
    session_.press(row(), c);
    session_.release(row(), c);
  }
  void answer(const std::string& typed) {
    window.edit1 = typed;
    session_.answer(typed);
  }
  // The moments told since the last call, joined.
  std::string told() {
    std::string out;
    // Starts where the last call stopped, so each expectation covers just the moments caused since
    // then. The position counts within one exercise's list; the random play, which runs through
    // many, reads window.moments itself.
    for (std::size_t i = seen_; i < window.moments.size(); ++i) {
      if (!out.empty()) out += ", ";
      out += describe(window.moments[i]);
    }
    seen_ = window.moments.size();
    return out;
  }

  FakeWindow window;

 private:
  ExerciseSession session_;
  std::size_t seen_ = 0;
};

// One press on the n-th cell with this caption (none when caption is ""),
// then an answer if there is one, with what each tells and the row after.
struct Press {
  // An empty caption means no press: the answer goes to the question still open, as after a wrong
  // one. An empty answer means the press is all there is, and then onAnswer and rowAfter are not
  // read.
  const char* caption;
  int n;
  const char* onPress;
  const char* answer;
  const char* onAnswer;
  const char* rowAfter;
};

// The level counts from 0, so the example named Level1 has level 0. The draws must be exactly
// those the generator takes, in its order, and row1 is the row they must produce.
struct WorkedExample {
  const char* name;
  int level;
  std::vector<std::int32_t> draws;
  const char* row1;
  std::vector<Press> presses;
};

// Grey means disabled and cream, both at once. The walk ends at the first hidden cell or at the
// end of the row, so a row with no visible cell passes too.
bool greyUpToEquals(const Board& board, int r) {
  for (int c = 1; c <= Board::cellsInRow(r) && board.cell(r, c).visible; ++c) {
    if (board.cell(r, c).enabled || board.cell(r, c).colour != clCream) return false;
  }
  return true;
}

// The opposite state, with the same walk: each visible cell takes presses and has the money green
// colour. One cell of either wrong kind fails the row.
bool allLive(const Board& board, int r) {
  for (int c = 1; c <= Board::cellsInRow(r) && board.cell(r, c).visible; ++c) {
    if (!board.cell(r, c).enabled || board.cell(r, c).colour != clMoneyGreen) return false;
  }
  return true;
}

class BracketWorkedExample : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(BracketWorkedExample, PlayedRowByRowToItsResult) {
  const WorkedExample& example = GetParam();
  ScriptedRandom random(example.draws);
  BracketPlay play(random);
  ASSERT_TRUE(play.session().start(example.level));
  // A draw too many would already have thrown in ScriptedRandom; this catches the other case, a
  // generator that took fewer draws than the script holds.
  EXPECT_TRUE(random.exhausted());
  // This call also moves the log past "started", so the first press is compared with its own
  // moments alone.
  EXPECT_EQ(play.told(), "started");
  EXPECT_EQ(play.shown(), example.row1);
  for (const Press& press : example.presses) {
    // The text is built before the press, so a failure names the row the child was looking at and
    // not the one that came after.
    SCOPED_TRACE(std::string(press.caption) + " " + std::to_string(press.n) + " in " + play.shown());
    // Kept before answering, because a right answer moves the current row on and the old one must
    // still be checked.
    const int rowBefore = play.row();
    if (*press.caption != '\0') {
      play.click(play.column(press.caption, press.n));
      EXPECT_EQ(play.told(), press.onPress);
    }
    // A refused press opens no question, so there is nothing to answer and the next press is made
    // on the same row.
    if (*press.answer == '\0') continue;
    play.answer(press.answer);
    EXPECT_EQ(play.told(), press.onAnswer);
    EXPECT_EQ(play.shown(), press.rowAfter);
    // A wrong answer keeps the row, and so does the one that finishes the exercise. Only when a
    // new row was written must the old one be grey and the new one live.
    if (play.row() != rowBefore) {
      EXPECT_TRUE(greyUpToEquals(play.board(), rowBefore));
      EXPECT_TRUE(allLive(play.board(), play.row()));
    }
  }
  EXPECT_EQ(play.session().phase(), Phase::Finished);
  EXPECT_TRUE(allLive(play.board(), play.row())) << "the last row keeps its colours";
  EXPECT_TRUE(play.window.continua);
}

// What told() gives after a refused click: the refusal comes from the press, and "released" from
// the release that click() always adds.
const char* const kRefusedNumber = "refused a number, released";
const char* const kRefusedBracket = "refused a bracket, released";
const char* const kRoundFirst = "refused round first, released";
const char* const kSquareFirst = "refused square first, released";
const char* const kCurlyFirst = "refused curly first, released";
const char* const kMulDivFirst = "refused x or : first, released";

// Each example also presses cells that must be refused, which fixes the order of the reasons. In
// level 1, the "+" outside the pair gets "round first" although an x follows it, and the "-"
// inside gets "x or : first" because of 20 : 5. The sum then runs 20 : 5 = 4, 33 - 4 = 29, 3 x 29
// = 87, 7 + 87 = 94.
INSTANTIATE_TEST_SUITE_P(
    Levels, BracketWorkedExample,
    ::testing::Values(
        WorkedExample{"Level1RoundBrackets",
                      0,
                      {1, 1, 0, 0, 2, 0, 32, 1, 3, 2, 3, 1, 1, 0, 1, 1, 0, 6, 0, 1, 1},
                      "7 + 3 x ( 33 - 20 : 5 ) =",
                      {{"7", 1, kRefusedNumber, "", "", ""},
                       {"(", 1, kRefusedBracket, "", "", ""},
                       {"+", 1, kRoundFirst, "", "", ""},
                       {"x", 1, kRoundFirst, "", "", ""},
                       {"-", 1, kMulDivFirst, "", "", ""},
                       {":", 1, "asked 20 : 5, released", "5", "wrong", "7 + 3 x ( 33 - 20 : 5 ) ="},
                       {"", 0, "", "4", "right, row 2, awaited", "7 + 3 x ( 33 - 4 ) ="},
                       {"-", 1, "asked 33 - 4, released", "29", "right, row 3, awaited", "7 + 3 x 29 ="},
                       {"+", 1, kMulDivFirst, "", "", ""},
                       {"x", 1, "asked 3 x 29, released", "87", "right, row 4, awaited", "7 + 87 ="},
                       {"+", 1, "asked 7 + 87, released", "94", "right, finished 94", "7 + 87 = 94"}}},
        WorkedExample{
            "Level2SquareBrackets",
            1,
            {1, 2, 2, 3, 0, 1, 1, 47, 16, 1, 1, 0, 0, 1, 1, 1, 12, 0, 1, 0, 0, 1, 1, 0, 58, 1, 0, 2},
            "59 - [ ( 48 - 17 ) x 3 + 13 ] : 2 =",
            {{"59", 1, kRefusedNumber, "", "", ""},
             {"[", 1, kRefusedBracket, "", "", ""},
             {"-", 1, kRoundFirst, "", "", ""},
             {"x", 1, kRoundFirst, "", "", ""},
             {"-", 2, "asked 48 - 17, released", "31", "right, row 2, awaited", "59 - [ 31 x 3 + 13 ] : 2 ="},
             {":", 1, kSquareFirst, "", "", ""},
             {"+", 1, kMulDivFirst, "", "", ""},
             {"x", 1, "asked 31 x 3, released", "93", "right, row 3, awaited", "59 - [ 93 + 13 ] : 2 ="},
             {"+", 1, "asked 93 + 13, released", "106", "right, row 4, awaited", "59 - 106 : 2 ="},
             {"-", 1, kMulDivFirst, "", "", ""},
             {":", 1, "asked 106 : 2, released", "53", "right, row 5, awaited", "59 - 53 ="},
             {"-", 1, "asked 59 - 53, released", "6", "right, finished 6", "59 - 53 = 6"}}},
        WorkedExample{
            "Level3CurlyBrackets",
            2,
            {3, 0, 2, 1, 13, 81, 1, 1, 1, 0, 0, 3, 0, 104, 0, 5,
             0, 3, 1, 0, 0,  1,  1, 1, 6, 7, 3, 3, 0, 0,   0, 0},
            "{ 3 x [ 105 + ( 14 - 2 ) x 7 ] - 72 : 8 } : 2 =",
            {{":", 2, kRoundFirst, "", "", ""},
             {"{", 1, kRefusedBracket, "", "", ""},
             {"105", 1, kRefusedNumber, "", "", ""},
             {"x", 1, kRoundFirst, "", "", ""},
             {"-", 1, "asked 14 - 2, released", "12", "right, row 2, awaited",
              "{ 3 x [ 105 + 12 x 7 ] - 72 : 8 } : 2 ="},
             {"-", 1, kSquareFirst, "", "", ""},
             {"+", 1, kMulDivFirst, "", "", ""},
             {"x", 2, "asked 12 x 7, released", "84", "right, row 3, awaited",
              "{ 3 x [ 105 + 84 ] - 72 : 8 } : 2 ="},
             {"+", 1, "asked 105 + 84, released", "189", "right, row 4, awaited",
              "{ 3 x 189 - 72 : 8 } : 2 ="},
             {":", 2, kCurlyFirst, "", "", ""},
             {"-", 1, kMulDivFirst, "", "", ""},
             {":", 1, "asked 72 : 8, released", "9", "right, row 5, awaited", "{ 3 x 189 - 9 } : 2 ="},
             {"x", 1, "asked 3 x 189, released", "567", "right, row 6, awaited", "{ 567 - 9 } : 2 ="},
             {"-", 1, "asked 567 - 9, released", "558", "right, row 7, awaited", "558 : 2 ="},
             {":", 1, "asked 558 : 2, released", "279", "right, finished 279", "558 : 2 = 279"}}}),
    [](const ::testing::TestParamInfo<WorkedExample>& info) { return std::string(info.param.name); });

// Level "2": 59 - [ ( 48 - 17 ) x 3 + 13 ] : 2 = (6)
const std::vector<std::int32_t> kLevel2Draws{1, 2, 2,  3, 0, 1, 1, 47, 16, 1, 1,  0, 0, 1,
                                             1, 1, 12, 0, 1, 0, 0, 1,  1,  0, 58, 1, 0, 2};
// Level "1": ( 1 x 3 - 1 + 25 ) : 3 = (9)
const std::vector<std::int32_t> kRunningInRound{1,  0, 0, 0,  1, 1, 1, 2, 0, 0, 2,
                                                33, 1, 0, 24, 0, 3, 0, 0, 0, 1, 0};

TEST(BracketSession, EveryMomentIsHeardEachNewRowWhole) {
  ScriptedRandom random(kRunningInRound);
  BracketPlay play(random);
  play.session().start(0);
  // One sentence holds both the start of the exercise and the whole row, brackets spoken by shape
  // and side.
  EXPECT_EQ(
      play.session().heard().sentence,
      "Nuovo esercizio. Riga 1, parentesi tonda aperta 1 per 3 meno 1 più 25 parentesi tonda chiusa diviso 3 "
      "uguale");
  const int divide = play.column(":", 1);
  // Press and release are apart here, because the refusal is heard only while the cell is held and
  // the release empties it.
  play.session().press(1, divide);
  EXPECT_EQ(play.session().heard().sentence, "Prima le parentesi tonde.");
  play.session().release(1, divide);
  EXPECT_EQ(play.session().heard().sentence, "");
  play.session().press(1, 1);
  EXPECT_EQ(play.session().heard().sentence, "Questa è una parentesi. Scegli un'operazione.");
  EXPECT_EQ(play.board().cell(1, 1).colour, clRed) << "red while held";
  play.session().release(1, 1);
  EXPECT_EQ(play.board().cell(1, 1).colour, clMoneyGreen);
  play.click(play.column("x", 1));
  play.answer("3");
  EXPECT_EQ(play.shown(), "( 3 - 1 + 25 ) : 3 =");
  // The "+" is the second operator of its pair, so it asks the running value: 3 - 1 + 25 = 27.
  // Both operations are worked at once, the brackets go, and row 3 is 27 : 3.
  const int plus = play.column("+", 1);
  play.session().press(2, plus);
  EXPECT_EQ(play.session().heard().how, Heard::How::Question);
  EXPECT_EQ(play.session().heard().sentence, "dall'inizio della parentesi più 25 uguale");
  play.session().release(2, plus);
  std::vector<std::string> said;
  // Set after the release, so the list holds only what the answer causes. The right answer, the
  // new row and the wait for a choice must come out as a single sentence.
  play.session().setSay([&said](const Heard& heard) { said.push_back(heard.sentence); });
  play.answer("27");
  EXPECT_EQ(said, (std::vector<std::string>{"Riga 3, 27 diviso 3 uguale"}));
}

TEST(BracketSession, EqualsAsksTheTotalAtAnyMoment) {
  ScriptedRandom random(kLevel2Draws);
  BracketPlay play(random);
  play.session().start(1);
  // The round pair is still unworked, yet "=" is not refused. The total is 48 - 17 = 31, 31 x 3 =
  // 93, 93 + 13 = 106, 106 : 2 = 53, 59 - 53 = 6.
  play.click(play.column("=", 1));
  EXPECT_EQ(play.told(), "started, asked totale, released");
  play.answer("5");
  play.answer("6");
  // No "row 2" is told: the exercise ends on row 1 and the result stands beside its "=".
  EXPECT_EQ(play.told(), "wrong, right, finished 6");
  EXPECT_EQ(play.shown(), "59 - [ ( 48 - 17 ) x 3 + 13 ] : 2 = 6");
  // Ending by "=" greys the row, whereas an exercise ended by its last operation leaves the last
  // row live.
  EXPECT_TRUE(greyUpToEquals(play.board(), 1));
  EXPECT_FALSE(play.session().press(1, 1)) << "a finished row takes no press";
}

TEST(BracketSession, BracketCellsKnowWhatTheyAre) {
  ScriptedRandom random(kLevel2Draws);
  BracketPlay play(random);
  play.session().start(1);
  const BoardCell& square = play.board().cell(1, play.column("[", 1));
  EXPECT_EQ(square.kind, CellKind::Bracket);
  // The flag is true for the opening bracket, which is the side the spoken words call "aperta".
  EXPECT_EQ(square.bracket, (Bracket{BracketShape::Square, true}));
  EXPECT_EQ(cellInWords(square), "parentesi quadra aperta");
  EXPECT_EQ(cellSign(square), "[");
  const BoardCell& round = play.board().cell(1, play.column(")", 1));
  EXPECT_EQ(round.kind, CellKind::Bracket);
  EXPECT_EQ(cellInWords(round), "parentesi tonda chiusa");
  EXPECT_EQ(play.session().kind(), ExerciseKind::Brackets);
}

TEST(BracketSession, TheKeyboardFrameWalksABracketRow) {
  ScriptedRandom random(kLevel2Draws);
  BracketPlay play(random);
  play.session().start(1);
  KeyboardFrame& frame = play.session().frame();
  EXPECT_EQ(frame.cursor(), (KeyboardCursor{1, 1}));
  // End takes the frame to the "=" and presses nothing, so it leaves no moment in the log checked
  // at the end.
  EXPECT_EQ(frame.keyDown(1, 1, BoardKey::End, false, true), KeyEffect::FrameMoved);
  EXPECT_EQ(frame.cursor().column, play.column("=", 1));
  // The keyboard taken to another cell (a screen reader's own navigation):
  // a key there frames it and presses it.
  const int minus = play.column("-", 2);
  EXPECT_EQ(frame.keyDown(1, minus, BoardKey::Space, false, true), KeyEffect::Taken);
  EXPECT_EQ(frame.cursor(), (KeyboardCursor{1, minus}));
  // The key's release names no cell: it lets go of the one the key pressed, and "released" is
  // told.
  EXPECT_TRUE(frame.keyUp(BoardKey::Space, false));
  EXPECT_EQ(play.told(), "started, asked 48 - 17, released");
}

// Random ways through many exercises, by the session: at each row every
// operator the rules allow asks what the tests' reference expects, one
// they do not allow is refused, and every way ends on row 1's value.
class BracketRandomOrders : public ::testing::TestWithParam<int> {};

// Needs an exercise just started, since the total is taken from row 1 before anything is pressed.
// Each right answer leads to a row with fewer operators or to the end, so the loop stops.
void playRandomWay(BracketPlay& play, SeededRandom& choose) {
  const Ratio total = referenceValue(rowCaptions(play.board(), 1));
  while (play.session().phase() == Phase::Working) {
    const std::vector<std::string> row = rowCaptions(play.board(), play.row());
    const std::vector<Allowed> allowed = allowedOperators(row);
    // A fatal failure leaves only this function, so the caller has to look for it.
    ASSERT_FALSE(allowed.empty()) << play.shown();
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
      const bool isAllowed =
          std::any_of(allowed.begin(), allowed.end(), [i](const Allowed& a) { return a.index == i; });
      if (!isOperatorCaption(row[i]) || isAllowed) continue;
      // Captions count from 0 and columns from 1. One forbidden operator is tried in each row, and
      // as a refusal leaves the row as it was, the list of allowed ones still holds for the real
      // press below.
      play.click(i + 1);
      // The last moment is the release, so the refusal is the one before it.
      ASSERT_EQ(play.window.moments.at(play.window.moments.size() - 2).kind, Moment::Kind::Refused)
          << play.shown();
      break;
    }
    const Allowed& step = allowed[static_cast<std::size_t>(choose.R(static_cast<int>(allowed.size())))];
    play.click(step.index + 1);
    // Compared before answering, so a wrong question is caught here and not later as an answer
    // that was refused.
    ASSERT_EQ(play.session().state().expected, step.expected) << play.shown();
    play.answer(std::to_string(step.expected));
  }
  ASSERT_EQ(play.session().phase(), Phase::Finished);
  ASSERT_EQ(play.window.moments.back().number, total.num);
}

TEST_P(BracketRandomOrders, EveryOrderTheRulesAllowReachesTheSameTotal) {
  const int count = longRun() ? 100'000 : 10'000;
  // Fixed seeds, a different one for each level, make a failing run repeat itself.
  SeededRandom random(0x0bde0000u + static_cast<unsigned>(GetParam()));
  // The choices have their own source, so the number of choices made does not change which
  // exercises are generated.
  SeededRandom choose(5);
  BracketPlay play(random);
  play.session().start(GetParam());
  for (int e = 0; e < count; ++e) {
    // start() already gave the first exercise, so next() is called from the second on.
    if (e > 0) play.session().next();
    playRandomWay(play, choose);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BracketRandomOrders, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The parameter counts from 0, the names from 1, like those of the
                           // worked examples.
                           return "Level" + std::to_string(info.param + 1);
                         });

}  // namespace
}  // namespace quorvi::testing
