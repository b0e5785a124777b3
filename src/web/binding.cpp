// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the page sees it. The page draws what the board holds and
// hands presses, releases, answers and keys to the engine; everything the
// exercise decides stays here, in the same code the desktop window runs.
//
// One JavaScript function hears everything, in the order it happens: a
// changed cell ("cell", as the board tells it) and every moment of the
// exercise, in the engine's words, with what a view needs to show it
// (the question's caption, the refusal's reason, the error's text).

#include <emscripten/bind.h>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "board/board.h"
#include "board/colour.h"
#include "board/layout.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "model/texts.h"
#include "steps/exercise_events.h"
#include "steps/keyboard_cursor.h"
#include "steps/spoken.h"
#include "steps/step_engine.h"

using emscripten::val;

// One 32-bit word from the browser's (or node's) cryptographic source.
EM_JS(std::uint32_t, cryptoWord, (), {
  const word = new Uint32Array(1);
  crypto.getRandomValues(word);
  return word[0];
});

namespace quorvi::web {
namespace {

// embind hands a std::string to JavaScript as UTF-8.
val text(std::string_view s) { return val(std::string(s)); }

// R(n) without the bias of a plain modulo: words past the last whole
// multiple of n are drawn again.
class CryptoRandom final : public RandomSource {
 public:
  std::int32_t R(std::int32_t n) override {
    if (n <= 1) return 0;
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % range;
    std::uint64_t word = cryptoWord();
    while (word >= limit) word = cryptoWord();
    return static_cast<std::int32_t>(word % range);
  }
};

// Draws from a JavaScript function n => whole number in [0, n): how a test
// plays an exact exercise.
class FunctionRandom final : public RandomSource {
 public:
  explicit FunctionRandom(val draw) : draw_(std::move(draw)) {}
  std::int32_t R(std::int32_t n) override { return draw_(n).as<std::int32_t>(); }

 private:
  val draw_;
};

std::string colourText(TColor colour) {
  static constexpr char kHex[] = "0123456789abcdef";
  const Rgb rgb = toRgb(colour);
  std::string css = "#";
  for (std::uint8_t part : {rgb.red, rgb.green, rgb.blue}) {
    css += kHex[part >> 4];
    css += kHex[part & 0xF];
  }
  return css;
}

std::string_view kindName(CellKind kind) {
  switch (kind) {
    case CellKind::Number:
      return "number";
    case CellKind::Operator:
      return "operator";
    case CellKind::Equals:
      return "equals";
    case CellKind::Result:
      return "result";
  }
  return "number";
}

std::string_view phaseName(Phase phase) {
  switch (phase) {
    case Phase::ChoosingLevel:
      return "choosingLevel";
    case Phase::Working:
      return "working";
    case Phase::Asking:
      return "asking";
    case Phase::Finished:
      return "finished";
  }
  return "choosingLevel";
}

// The operator table's row for a cell: "=" for the row's "=", the cell's own
// kind for an operator, none for a number.
const texts::OperatorText* operatorOf(const BoardCell& cell) {
  if (cell.kind == CellKind::Equals) return texts::operatorText(kNoOperator);
  if (cell.kind == CellKind::Operator) return texts::operatorText(cell.op);
  return nullptr;
}

val cellValue(const Board& board, int r, int c) {
  const BoardCell& cell = board.cell(r, c);
  val out = val::object();
  out.set("r", r);
  out.set("c", c);
  out.set("caption", text(cell.caption));
  out.set("kind", text(kindName(cell.kind)));
  const texts::OperatorText* op = operatorOf(cell);
  out.set("sign", op ? text(op->sign) : text(cell.caption));
  out.set("word", op ? text(op->word) : text(cell.caption));
  out.set("place", text(texts::cellPlace(r, c)));
  out.set("colour", text(colourText(cell.colour)));
  out.set("visible", cell.visible);
  out.set("enabled", cell.enabled);
  out.set("tag", cell.tag);
  out.set("name", text(Board::cellName(r, c)));
  return out;
}

val rectValue(const layout::Rect& rect) {
  val out = val::object();
  out.set("left", rect.left);
  out.set("top", rect.top);
  out.set("width", rect.width);
  out.set("height", rect.height);
  return out;
}

layout::Rect rectOf(const val& rect) {
  return {rect["left"].as<int>(), rect["top"].as<int>(), rect["width"].as<int>(), rect["height"].as<int>()};
}

// Every moment goes to one JavaScript function as (name, detail), in the
// order the engine tells them.
class MomentRelay final : public ExerciseEvents {
 public:
  MomentRelay(val listener, const Board& board) : listener_(std::move(listener)), board_(board) {}

  void tell(std::string_view name, const val& detail = val::object()) const { listener_(text(name), detail); }

  // A moment with an announcement carries it: the sentence the desktop's
  // screen-reader speech says at that moment.
  void exerciseStarted() override { tell("exerciseStarted", announced(exerciseStartedAnnouncement(board_))); }
  void questionAsked(const Question& question) override {
    val detail = val::object();
    detail.set("caption", text(texts::questionCaption(question)));
    detail.set("spoken", text(texts::spokenQuestion(question)));
    tell("questionAsked", detail);
  }
  void wrongAnswer() override { tell("wrongAnswer", announced(texts::kWrongAnswer)); }
  void rightAnswer() override { tell("rightAnswer"); }
  void answerDiscarded() override { tell("answerDiscarded"); }
  void answerNotANumber(const std::string& typed) override {
    val detail = val::object();
    detail.set("message", text(texts::conversionError(typed)));
    tell("answerNotANumber", detail);
  }
  void choiceRefused(Refusal why, int r, int c) override {
    val detail = announced(texts::refusalReason(why));
    detail.set("reason", text(texts::refusalReason(why)));
    detail.set("r", r);
    detail.set("c", c);
    tell("choiceRefused", detail);
  }
  void cellReleased(int r, int c) override { tell("cellReleased", place(r, c)); }
  void rowStarted(int row) override {
    val detail = announced(rowStartedAnnouncement(board_, row));
    detail.set("row", row);
    tell("rowStarted", detail);
  }
  void choiceAwaited() override { tell("choiceAwaited"); }
  void exerciseFinished(std::int32_t result) override {
    val detail = announced(texts::exerciseFinished(result));
    detail.set("result", result);
    tell("exerciseFinished", detail);
  }

  static val place(int r, int c) {
    val detail = val::object();
    detail.set("r", r);
    detail.set("c", c);
    return detail;
  }

 private:
  static val announced(std::string_view sentence) {
    val detail = val::object();
    detail.set("announcement", text(sentence));
    return detail;
  }

  val listener_;
  const Board& board_;
};

// Where the keyboard frame stands, kept as the engine moves on: a new
// exercise puts it on row 1, each new choice back on the current row as near
// as can be to where it was. Subscribed before the page, so the page reads
// the frame already settled.
class Frame final : public ExerciseEvents {
 public:
  Frame(const StepEngine& engine, const Board& board) : engine_(engine), board_(board) {}

  void exerciseStarted() override {
    cursor_ = {};
    settle();
  }
  void choiceAwaited() override { settle(); }

  KeyboardCursor cursor() const { return cursor_; }
  void move(FrameMove how) {
    if (cursor_.column != 0) cursor_.column = moveFrame(board_, cursor_, how);
  }
  void put(int r, int c) {
    if (isChoosable(board_, r, c)) cursor_ = {r, c};
  }

 private:
  void settle() { cursor_ = settleCursor(board_, engine_.state().currentRow, cursor_); }

  const StepEngine& engine_;
  const Board& board_;
  KeyboardCursor cursor_;
};

}  // namespace

// One exercise on one board, as a window holds it.
class Exercise {
 public:
  // `listener(name, detail)` hears every change; `draw`, when a function,
  // gives the draws instead of the cryptographic source.
  Exercise(val listener, val draw) : relay_(std::move(listener), board_), frame_(engine_, board_) {
    if (draw.typeOf().as<std::string>() == "function")
      scripted_ = std::make_unique<FunctionRandom>(std::move(draw));
    board_.setListener([this](int r, int c) { relay_.tell("cell", MomentRelay::place(r, c)); });
    engine_.subscribe(frame_);
    engine_.subscribe(relay_);
  }
  Exercise(const Exercise&) = delete;
  Exercise& operator=(const Exercise&) = delete;
  ~Exercise() {
    board_.setListener({});
    engine_.unsubscribe(relay_);
    engine_.unsubscribe(frame_);
  }

  // The start panel's OK: level 0, 1 or 2 (the items "1", "2", "3"); any
  // other number is no level, and nothing starts.
  void startExercise(int level) {
    if (level < 0 || level >= static_cast<int>(kLevelPresets.size())) return;
    if (engine_.phase() != Phase::ChoosingLevel) return;
    engine_.startExercise(level, random());
  }
  void nextExercise() { engine_.nextExercise(random()); }
  // Presses and releases of any button, a finger or a key; a cell outside
  // the board is no cell and does nothing.
  void press(int r, int c) {
    if (Board::contains(r, c)) engine_.La01MouseDown(r, c);
  }
  void release(int r, int c) {
    if (Board::contains(r, c)) engine_.La01MouseUp(r, c);
  }
  void answer(const std::string& typed) { engine_.answer(typed); }

  std::string phase() const { return std::string(phaseName(engine_.phase())); }
  int currentRow() const { return engine_.state().currentRow; }
  val cell(int r, int c) const { return Board::contains(r, c) ? cellValue(board_, r, c) : val::null(); }

  val frame() const { return MomentRelay::place(frame_.cursor().row, frame_.cursor().column); }
  // "Left", "Right", "Home" or "End".
  void moveFrame(const std::string& how) {
    if (how == "Left") frame_.move(FrameMove::Left);
    if (how == "Right") frame_.move(FrameMove::Right);
    if (how == "Home") frame_.move(FrameMove::Home);
    if (how == "End") frame_.move(FrameMove::End);
  }
  // The child put the frame on a cell by other means (a screen reader's
  // own navigation): a cell a press could reach, or nothing changes.
  void putFrame(int r, int c) { frame_.put(r, c); }

 private:
  RandomSource& random() { return scripted_ ? static_cast<RandomSource&>(*scripted_) : crypto_; }

  ExerciseState state_;
  Board board_;
  MomentRelay relay_;
  // "errore 02", should the generator ever meet an unknown operator kind.
  StepEngine engine_{state_, board_, [this](const std::string& message) {
                       val detail = val::object();
                       detail.set("message", text(message));
                       relay_.tell("internalFault", detail);
                     }};
  Frame frame_;
  CryptoRandom crypto_;
  std::unique_ptr<FunctionRandom> scripted_;
};

namespace {

val textsValue() {
  val out = val::object();
  out.set("caption", text(texts::kCaption));
  out.set("ok", text(texts::kOk));
  out.set("continua", text(texts::kContinua));
  out.set("startHint", text(texts::kStartHint));
  out.set("clickHint", text(texts::kClickHint));
  out.set("levelTitle", text(texts::kLevelTitle));
  out.set("menuItem", text(texts::kMenuItem));
  out.set("deleteKey", text(texts::kDeleteKey));
  out.set("deleteKeyName", text(texts::kDeleteKeyName));
  out.set("numberPadName", text(texts::kNumberPadName));
  out.set("internalFault", text(texts::kInternalFault));
  out.set("turnTheDevice", text(texts::kTurnTheDevice));
  out.set("answerBoxName", text(texts::kAnswerBoxName));
  out.set("boardName", text(texts::kBoardName));
  out.set("noPanelName", text(texts::kNoPanelName));
  out.set("keyboardInstructions", text(texts::kKeyboardInstructions));
  out.set("wrongAnswer", text(texts::kWrongAnswer));
  val levels = val::array();
  for (const LevelPreset& level : kLevelPresets) levels.call<void>("push", text(level.caption));
  out.set("levels", levels);
  out.set("startLevel", static_cast<int>(kStartLevel));
  val information = val::array();
  for (std::string_view line : texts::kInformation) information.call<void>("push", text(line));
  out.set("information", information);
  return out;
}

// One arrangement's table: the window, every control's place, the pad's
// keys and how far the board moves from its design places.
template <std::size_t N>
void setArrangement(val& out, const layout::Rect& window, const std::array<layout::Placement, N>& table,
                    layout::Rect (*padKey)(int, int), int boardShift) {
  out.set("window", rectValue(window));
  val placements = val::object();
  for (const layout::Placement& p : table) placements.set(text(p.name), rectValue(p.design));
  out.set("placements", placements);
  val padKeys = val::array();
  for (int row = 0; row < layout::kPadRows; ++row) {
    for (int column = 0; column < layout::kPadColumns; ++column)
      padKeys.call<void>("push", rectValue(padKey(row, column)));
  }
  out.set("padKeys", padKeys);
  out.set("boardShift", boardShift);
}

// The first arrangement's table, and the upright one's as `upright`.
val layoutValue() {
  val out = val::object();
  out.set("designHeight", layout::kDesignHeight);
  out.set("fontPoints", layout::kFontPoints);
  setArrangement(out, layout::kWindow, layout::kPlacements, &layout::padKey, 0);
  val upright = val::object();
  setArrangement(upright, layout::kUprightWindow, layout::kUprightPlacements, &layout::uprightPadKey,
                 layout::kUprightBoardShift);
  out.set("upright", upright);
  val rows = val::array();
  for (int r = 1; r <= Board::kRows; ++r) rows.call<void>("push", Board::cellsInRow(r));
  out.set("cellsInRow", rows);
  return out;
}

val cellDesign(int r, int c) {
  if (!Board::contains(r, c)) return val::null();
  const CellGeometry g = Board::designGeometry(r, c);
  return rectValue({g.left, g.top, g.width, g.height});
}

val scaledRect(const val& design, int m) { return rectValue(layout::scaledRect(rectOf(design), m)); }

int scaledPoints(int points, int m) { return layout::scaledPoints(points, m); }

int fittedScale(int screenHeight, int roomWidth, int roomHeight) {
  return layout::fittedScale(screenHeight, roomWidth, roomHeight);
}

int uprightScale(int screenHeight, int roomWidth, int roomHeight) {
  return layout::uprightScale(screenHeight, roomWidth, roomHeight);
}

std::string arrangement(int width, int height, int roomHeight) {
  switch (layout::arrangementFor(width, height, roomHeight)) {
    case layout::Arrangement::kUpright:
      return "upright";
    case layout::Arrangement::kTurnTheDevice:
      return "turnTheDevice";
    case layout::Arrangement::kLandscape:
      break;
  }
  return "landscape";
}

std::string colourOf(const std::string& name) {
  static constexpr std::pair<std::string_view, TColor> kColours[] = {
      {"moneyGreen", clMoneyGreen},
      {"cream", clCream},
      {"lime", clLime},
      {"red", clRed},
      {"blue", clBlue},
      {"teal", clTeal},
      {"skyBlue", clSkyBlue},
      {"silver", clSilver},
      {"black", clBlack},
  };
  for (const auto& [key, colour] : kColours) {
    if (key == name) return colourText(colour);
  }
  return {};
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvi) {
  emscripten::class_<Exercise>("Exercise")
      .constructor<val, val>()
      .function("startExercise", &Exercise::startExercise)
      .function("nextExercise", &Exercise::nextExercise)
      .function("press", &Exercise::press)
      .function("release", &Exercise::release)
      .function("answer", &Exercise::answer)
      .function("phase", &Exercise::phase)
      .function("currentRow", &Exercise::currentRow)
      .function("cell", &Exercise::cell)
      .function("frame", &Exercise::frame)
      .function("moveFrame", &Exercise::moveFrame)
      .function("putFrame", &Exercise::putFrame);
  emscripten::function("texts", &textsValue);
  emscripten::function("layout", &layoutValue);
  emscripten::function("cellDesign", &cellDesign);
  emscripten::function("scaledRect", &scaledRect);
  emscripten::function("scaledPoints", &scaledPoints);
  emscripten::function("fittedScale", &fittedScale);
  emscripten::function("uprightScale", &uprightScale);
  emscripten::function("arrangement", &arrangement);
  emscripten::function("colour", &colourOf);
}

}  // namespace quorvi::web
