// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session as every face holds it: its guards, its keyboard frame, the
// release of a press however it was made, and what each moment sounds like.
// Everything goes through the session's own calls, as the window's and the
// page's inputs make them.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "session/exercise_session.h"
#include "support/examples.h"
#include "support/exercise_harness.h"
#include "support/fake_window.h"

namespace quorvi::testing {
namespace {

// Row 1 of the worked example, by column:
//   17 + 3 x 4 - 20 : 5 + 6 - 2 x 3 + 8 + 9 - 12 + 7 =
//    1 2 3 4 5 6  7 8 9 ...                           24
constexpr int kTimes = 4;    // 3 x 4
constexpr int kDivide = 8;   // 20 : 5
constexpr int kEquals = 24;  // the total: 37

// A session waiting at its start panel with the draws of an exercise (the
// worked example unless told), and a view that logs every moment.
struct Session {
  ScriptThenLowest random;
  ExerciseSession session{random};
  FakeWindow view;

  explicit Session(std::vector<std::int32_t> draws = kReductionExample) : random(std::move(draws)) {
    session.subscribe(view);
  }
  ~Session() { session.unsubscribe(view); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  const BoardCell& cell(int r, int c) const { return session.board().cell(r, c); }
  KeyboardCursor frame() const { return session.frame().cursor(); }
};

// ---------------------------------------------------------------------------
// The start guard: a level in range, at the start panel only.

struct StartCase {
  const char* name;
  int level;
  bool starts;
};

class StartGuard : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartGuard, OnlyOneOfTheThreeLevelsStartsAndOnlyOnce) {
  Session s;
  s.session.next();  // "continua" before any level: nothing
  EXPECT_EQ(s.session.phase(), Phase::ChoosingLevel);

  EXPECT_EQ(s.session.start(GetParam().level), GetParam().starts);
  EXPECT_EQ(s.session.phase(), GetParam().starts ? Phase::Working : Phase::ChoosingLevel);
  EXPECT_EQ(s.view.momentTexts(),
            GetParam().starts ? std::vector<std::string>{"started"} : std::vector<std::string>{});
  if (!GetParam().starts) return;

  // A second OK, whatever its level, neither restarts nor changes the level.
  const std::string row1 = s.cell(1, 1).caption;
  const int addRange = s.session.state().addRange;
  for (int again : {0, 1, 2}) EXPECT_FALSE(s.session.start(again));
  EXPECT_EQ(s.session.state().addRange, addRange);
  EXPECT_EQ(s.cell(1, 1).caption, row1);
  EXPECT_EQ(s.view.momentTexts(), std::vector<std::string>{"started"});
}

INSTANTIATE_TEST_SUITE_P(Levels, StartGuard,
                         ::testing::Values(StartCase{"BelowTheFirst", -1, false}, StartCase{"One", 0, true},
                                           StartCase{"Two", 1, true}, StartCase{"Three", 2, true},
                                           StartCase{"PastTheLast", 3, false},
                                           StartCase{"FarPast", 99, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Only a shown cell that can be chosen takes a press.

struct PressCase {
  const char* name;
  int r;
  int c;
  bool pressed;
};

class PressGuard : public ::testing::TestWithParam<PressCase> {};

// With 20 : 5 worked: row 1 from "-" to "5" is cream, row 2 holds "4" and
// its other cells are hidden.
TEST_P(PressGuard, AHiddenGreyedOrMissingCellTakesNoPress) {
  Session s;
  s.session.start(0);
  ASSERT_TRUE(s.session.press(1, kDivide));
  s.session.release(1, kDivide);
  s.session.answer("4");
  const std::vector<std::string> before = s.view.momentTexts();

  const PressCase& p = GetParam();
  EXPECT_EQ(s.session.press(p.r, p.c), p.pressed);
  s.session.release(p.r, p.c);
  const std::vector<std::string> after = s.view.momentTexts();
  EXPECT_EQ(after.size() > before.size(), p.pressed);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PressGuard,
    ::testing::Values(PressCase{"ALiveOperator", 1, kTimes, true}, PressCase{"ALiveNumber", 1, 1, true},
                      PressCase{"TheEquals", 1, kEquals, true}, PressCase{"AWorkedSign", 1, kDivide, false},
                      PressCase{"AWorkedNumber", 1, kDivide - 1, false},
                      PressCase{"TheWrittenResultInRowTwo", 2, 4, false},
                      PressCase{"AHiddenCellOfRowTwo", 2, 1, false}, PressCase{"AHiddenRow", 11, 1, false},
                      PressCase{"RowZero", 0, 1, false}, PressCase{"ColumnZero", 1, 0, false},
                      PressCase{"PastTheRow", 1, 26, false}, PressCase{"PastTheBoard", 12, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PressGuard, NothingIsPressedBeforeALevelIsChosen) {
  Session s;
  EXPECT_FALSE(s.session.press(1, 1));
  EXPECT_EQ(s.view.momentTexts(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// A held press ends by its own release, however it was made: a pointer, a
// key, or a pointer or a key whose release nobody will hear (the window lost
// the mouse or the keyboard, a box opened). Once its question is answered, or "continua" has started
// the next exercise, the release leaves the board as the answer left it.

enum class Hand : std::uint8_t { Pointer, PointerEndedUnheard, Key, KeyEndedUnheard };

void pressWith(Session& s, Hand hand, int r, int c) {
  if (hand == Hand::Pointer || hand == Hand::PointerEndedUnheard) {
    ASSERT_TRUE(s.session.press(r, c));
  } else {
    ASSERT_EQ(s.session.frame().keyDown(r, c, BoardKey::Space, false, true), KeyEffect::Taken);
  }
}

void releaseWith(Session& s, Hand hand, int r, int c) {
  switch (hand) {
    case Hand::Pointer:
      s.session.release(r, c);
      return;
    case Hand::PointerEndedUnheard: {
      s.session.endPress();
      const std::size_t told = s.view.moments.size();
      s.session.release(r, c);
      EXPECT_EQ(s.view.moments.size(), told) << "its press is over";
      return;
    }
    case Hand::Key:
      EXPECT_TRUE(s.session.frame().keyUp(BoardKey::Space, false));
      return;
    case Hand::KeyEndedUnheard:
      s.session.frame().endHeldKey();
      EXPECT_FALSE(s.session.frame().keyUp(BoardKey::Space, false)) << "its press is over";
      return;
  }
}

class HeldPress : public ::testing::TestWithParam<Hand> {};

TEST_P(HeldPress, TheAnsweredSignStaysWorked) {
  Session s;
  s.session.start(0);
  pressWith(s, GetParam(), 1, kDivide);
  ASSERT_EQ(s.cell(1, kDivide).colour, clLime);
  s.session.answer("4");
  releaseWith(s, GetParam(), 1, kDivide);
  EXPECT_EQ(s.cell(1, kDivide).colour, clCream);
  EXPECT_FALSE(s.cell(1, kDivide).enabled);
  EXPECT_EQ(s.view.momentTexts().back(), "released");
}

TEST_P(HeldPress, AWrongAnswerLeavesTheSignLive) {
  Session s;
  s.session.start(0);
  pressWith(s, GetParam(), 1, kDivide);
  s.session.answer("5");
  releaseWith(s, GetParam(), 1, kDivide);
  EXPECT_EQ(s.cell(1, kDivide).colour, clMoneyGreen);
  EXPECT_TRUE(s.cell(1, kDivide).enabled);
}

// The last operator held while its answer ends the exercise and "continua"
// starts the next one: its cell is hidden by then, and the next exercise
// shows every cell as a new exercise does.
TEST_P(HeldPress, ContinuaKeepsTheNextExercisesLook) {
  Session s(kNoMultiplicative);  // 18 + 6 - 2 + 7 - 2 + ... = 72
  s.session.start(0);
  ASSERT_TRUE(s.session.press(1, 6));  // 18 + 6 - 2 + 7, the running value
  s.session.release(1, 6);
  s.session.answer("29");
  pressWith(s, GetParam(), 2, 16);  // the row's last operator: the total
  s.session.answer("72");
  ASSERT_EQ(s.session.phase(), Phase::Finished);
  s.session.next();
  releaseWith(s, GetParam(), 2, 16);
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      const BoardCell& cell = s.cell(r, c);
      SCOPED_TRACE(Board::cellName(r, c));
      EXPECT_EQ(cell.colour, Board::startColour(r));
      EXPECT_EQ(cell.enabled, Board::startEnabled(r));
      if (r > 1) {
        EXPECT_FALSE(cell.visible);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, HeldPress,
                         ::testing::Values(Hand::Pointer, Hand::PointerEndedUnheard, Hand::Key,
                                           Hand::KeyEndedUnheard),
                         [](const auto& info) {
                           switch (info.param) {
                             case Hand::Pointer:
                               return std::string("Pointer");
                             case Hand::PointerEndedUnheard:
                               return std::string("PointerEndedUnheard");
                             case Hand::Key:
                               return std::string("Key");
                             case Hand::KeyEndedUnheard:
                               return std::string("KeyEndedUnheard");
                           }
                           return std::string();
                         });

// A press whose release is lost ends alone: the pointer's leaves the key's
// held, and the other way round.
TEST(HeldPress, EachHandEndsOnlyItsOwn) {
  Session s;
  s.session.start(0);
  ASSERT_TRUE(s.session.press(1, 1));  // a number: refused, red
  ASSERT_EQ(s.session.frame().keyDown(1, kDivide, BoardKey::Space, false, true), KeyEffect::Taken);
  ASSERT_EQ(s.cell(1, 1).colour, clRed);
  ASSERT_EQ(s.cell(1, kDivide).colour, clLime);
  s.session.endPress();
  EXPECT_EQ(s.cell(1, 1).colour, clMoneyGreen);
  EXPECT_EQ(s.cell(1, kDivide).colour, clLime);
  s.session.frame().endHeldKey();
  EXPECT_EQ(s.cell(1, kDivide).colour, clMoneyGreen);
  EXPECT_EQ(s.view.momentTexts(), (std::vector<std::string>{"started", "refused a number", "asked 20 : 5",
                                                            "released", "released"}));
}

// ---------------------------------------------------------------------------
// The keyboard frame, key by key: where the key lands, what it does, where
// the frame is after it.

struct KeyStep {
  const char* what;
  int r, c;  // the cell with the keyboard; (0, 0) for none
  BoardKey key;
  bool repeat;
  bool plain;
  KeyEffect effect;
  int frameAfter;  // the frame's column in row 1
};

constexpr bool kPlain = true;
constexpr bool kRepeat = true;

const KeyStep kKeySteps[] = {
    {"Right to the next cell", 1, 1, BoardKey::Right, false, kPlain, KeyEffect::FrameMoved, 2},
    {"End to the row's last", 1, 2, BoardKey::End, false, kPlain, KeyEffect::FrameMoved, kEquals},
    {"Right stays at the end", 1, kEquals, BoardKey::Right, false, kPlain, KeyEffect::FrameMoved, kEquals},
    {"Home to the first", 1, kEquals, BoardKey::Home, false, kPlain, KeyEffect::FrameMoved, 1},
    {"Left stays at the start", 1, 1, BoardKey::Left, false, kPlain, KeyEffect::FrameMoved, 1},
    {"Shift+Right is not the board's", 1, 1, BoardKey::Right, false, !kPlain, KeyEffect::Ignored, 1},
    {"a digit is not the board's", 1, 1, BoardKey::Other, false, kPlain, KeyEffect::Ignored, 1},
    {"a key off the board", 0, 0, BoardKey::Right, false, kPlain, KeyEffect::Ignored, 1},
    {"a key on a hidden cell", 2, 1, BoardKey::Right, false, kPlain, KeyEffect::Ignored, 1},
    {"a key on another cell puts the frame there", 1, 7, BoardKey::Right, false, kPlain,
     KeyEffect::FrameMoved, kDivide},
    {"a repeat with no press held", 1, kDivide, BoardKey::Space, kRepeat, kPlain, KeyEffect::Taken, kDivide},
    {"Space presses the framed sign", 1, kDivide, BoardKey::Space, false, kPlain, KeyEffect::Taken, kDivide},
    {"its repeat is its press's", 0, 0, BoardKey::Space, kRepeat, kPlain, KeyEffect::HeldKeyRepeat, kDivide},
    {"and so is its key again, with Shift", 0, 0, BoardKey::Space, false, !kPlain, KeyEffect::HeldKeyRepeat,
     kDivide},
    {"a question is open: the cells take no key", 1, kDivide, BoardKey::Right, false, kPlain,
     KeyEffect::Ignored, kDivide},
};

TEST(KeyboardFrame, EachKeyDoesWhatItShould) {
  Session s;
  s.session.start(0);
  ASSERT_EQ(s.frame(), (KeyboardCursor{1, 1}));
  for (const KeyStep& step : kKeySteps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(s.session.frame().keyDown(step.r, step.c, step.key, step.repeat, step.plain), step.effect);
    EXPECT_EQ(s.frame(), (KeyboardCursor{1, step.frameAfter}));
  }
  EXPECT_EQ(s.session.phase(), Phase::Asking);
  EXPECT_EQ(s.cell(1, kDivide).colour, clLime);
}

// The held key comes up: its auto-repeat's release is no release, another
// key's is not its, and Return and the keypad's Enter are two keys.
TEST(KeyboardFrame, OnlyTheHeldKeysOwnReleaseEndsItsPress) {
  Session s;
  s.session.start(0);
  ASSERT_EQ(s.session.frame().keyDown(1, 1, BoardKey::Return, false, kPlain), KeyEffect::Taken);
  ASSERT_EQ(s.cell(1, 1).colour, clRed);
  EXPECT_EQ(s.session.frame().keyDown(0, 0, BoardKey::KeypadEnter, false, kPlain), KeyEffect::Ignored);
  EXPECT_TRUE(s.session.frame().keyUp(BoardKey::Return, kRepeat));
  EXPECT_EQ(s.cell(1, 1).colour, clRed);
  EXPECT_FALSE(s.session.frame().keyUp(BoardKey::KeypadEnter, false));
  EXPECT_FALSE(s.session.frame().keyUp(BoardKey::Space, false));
  EXPECT_EQ(s.cell(1, 1).colour, clRed);
  EXPECT_TRUE(s.session.frame().keyUp(BoardKey::Return, false));
  EXPECT_EQ(s.cell(1, 1).colour, clMoneyGreen);
  EXPECT_FALSE(s.session.frame().keyUp(BoardKey::Return, false)) << "its press is over";
  EXPECT_EQ(s.view.momentTexts(), (std::vector<std::string>{"started", "refused a number", "released"}));
}

// Every view reads the frame already where the moment put it: after 20 : 5
// the cells from "-" to "5" are worked, and the nearest live one to the
// right of ":" is "+".
TEST(KeyboardFrame, SettlesBeforeAnyViewHearsTheMoment) {
  Session s;
  std::vector<KeyboardCursor> seen;
  s.view.onMoment = [&](const Moment& moment) {
    if (moment.kind == Moment::Kind::Started || moment.kind == Moment::Kind::Awaited)
      seen.push_back(s.frame());
  };
  s.session.start(0);
  s.session.frame().keyDown(1, 1, BoardKey::End, false, kPlain);
  // A key on a cell that took the keyboard by other means (a screen
  // reader's own navigation) puts the frame there, if a press could reach it.
  s.session.frame().keyDown(1, kDivide, BoardKey::Other, false, kPlain);
  s.session.frame().keyDown(2, 1, BoardKey::Other, false, kPlain);  // hidden: the frame stays
  ASSERT_EQ(s.frame(), (KeyboardCursor{1, kDivide}));
  s.session.frame().keyDown(1, kDivide, BoardKey::Space, false, kPlain);
  s.session.answer("4");
  EXPECT_EQ(seen, (std::vector<KeyboardCursor>{{1, 1}, {1, kDivide + 2}}));
}

// ---------------------------------------------------------------------------
// What each moment sounds like: the one table both faces say. The view reads
// the sentence while the moment is told, the same one the session said
// before it.

struct Told {
  std::string moment;
  Heard heard;
  friend bool operator==(const Told&, const Told&) = default;
};

std::ostream& operator<<(std::ostream& out, const Told& told) {
  return out << told.moment << " " << static_cast<int>(told.heard.how) << " '" << told.heard.sentence << "'";
}

TEST(Narration, EveryMomentHasItsSentenceOrNone) {
  Session s;
  std::vector<Heard> said;
  std::vector<Told> told;
  s.session.setSay([&](const Heard& heard) { said.push_back(heard); });
  s.view.onMoment = [&](const Moment& moment) { told.push_back({describe(moment), s.session.heard()}); };

  s.session.start(0);
  s.session.press(1, 1);
  s.session.release(1, 1);
  s.session.press(1, 2);  // "+" while x and : wait
  s.session.release(1, 2);
  s.session.press(1, kDivide);
  s.session.answer("5");
  s.session.answer("x");
  s.session.answer("4x");
  s.session.answer("4");
  s.session.release(1, kDivide);
  s.session.press(1, kEquals);
  s.session.answer("37");

  using How = Heard::How;
  const std::string row1 =
      "17 più 3 per 4 meno 20 diviso 5 più 6 meno 2 per 3 più 8 più 9 meno 12 più 7 uguale";
  const Heard number{How::Announced, "Questo è un numero. Scegli un'operazione."};
  const Heard first{How::Announced, "Prima le moltiplicazioni e le divisioni."};
  const std::vector<Told> expected = {
      {"started", {How::Announced, "Nuovo esercizio. Riga 1, " + row1}},
      {"refused a number", number},
      {"released", {}},
      {"refused x or : first", first},
      {"released", {}},
      {"asked 20 : 5", {How::Question, "20 diviso 5 uguale"}},
      {"wrong", {How::Announced, "NO! Riprova."}},
      {"discarded", {}},
      {"not a number 4x", {}},
      {"right", {}},
      {"awaited", {}},
      {"released", {}},
      {"asked totale", {How::Question, "totale uguale"}},
      {"right", {}},
      {"finished 37", {How::Announced, "Esercizio finito, il risultato è 37. Premi Invio su continua."}},
  };
  EXPECT_EQ(told, expected);
  std::vector<Heard> spoken;
  for (const Told& t : expected) {
    if (t.heard.how != How::Nothing) spoken.push_back(t.heard);
  }
  EXPECT_EQ(said, spoken);
}

TEST(Narration, ANewRowIsReadWhole) {
  Session s(kNoMultiplicative);
  std::vector<Heard> said;
  s.session.setSay([&](const Heard& heard) { said.push_back(heard); });
  s.session.start(0);
  s.session.press(1, 6);  // 18 + 6 - 2 + 7: the running value so far
  s.session.answer("29");
  ASSERT_EQ(said.size(), 3U);
  EXPECT_EQ(said[2], (Heard{Heard::How::Announced,
                            "Riga 2, 29 meno 2 più 8 meno 2 più 9 meno 2 più 10 meno 2 più 24 uguale"}));
}

}  // namespace
}  // namespace quorvi::testing
