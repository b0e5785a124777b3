// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the page sees it: marshalling only. The page draws what the
// board holds and hands presses, releases, answers and keys to the session;
// every rule of the exercise, its guards, its keyboard frame and what each
// moment sounds like stay in the session, the same code the desktop window
// runs.
//
// One JavaScript function hears everything, in the order it happens: a
// changed cell ("cell", with all a view draws of it), what is heard of a
// moment ("heard", the sentence the session's one `say` hands the desktop's
// speech too), and every moment of the exercise, in the engine's words, with
// what a view needs to show it (the question's caption, the refusal's
// reason, the error's text).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/exercise_name.h"
#include "model/random_source.h"
#include "model/texts.h"
#include "session/exercise_session.h"
#include "session/keyboard_frame.h"
#include "session/narration.h"
#include "session/spoken.h"
#include "web/browser_random.h"
#include "web/marshal.h"
#include "web/moment_relay.h"

namespace quorvi::web {
namespace {

BoardKey boardKey(const std::string& key) {
  static constexpr std::pair<std::string_view, BoardKey> kKeys[] = {
      {"ArrowLeft", BoardKey::Left}, {"ArrowRight", BoardKey::Right}, {"Home", BoardKey::Home},
      {"End", BoardKey::End},        {" ", BoardKey::Space},          {"Enter", BoardKey::Return},
  };
  for (const auto& [name, boardKey] : kKeys) {
    if (name == key) return boardKey;
  }
  return BoardKey::Other;
}

std::string_view effectName(KeyEffect effect) {
  switch (effect) {
    case KeyEffect::Ignored:
      return "ignored";
    case KeyEffect::Taken:
      return "taken";
    case KeyEffect::FrameMoved:
      return "frameMoved";
    case KeyEffect::HeldKeyRepeat:
      return "heldKeyRepeat";
  }
  return "ignored";
}

// The draws a page asked for: a function's (the tests' script), a class's
// exercises by name ({name, first}, the name already normalised: each kind
// of exercise draws its own under one name), or none.
std::unique_ptr<RandomSource> drawsAskedFor(const val& draw, ExerciseKind kind) {
  const std::string type = draw.typeOf().as<std::string>();
  if (type == "function") return std::make_unique<FunctionRandom>(draw);
  if (type == "object" && !draw.isNull() && draw["name"].typeOf().as<std::string>() == "string") {
    return std::make_unique<NamedRandom>(normalisedName(draw["name"].as<std::string>()),
                                         static_cast<std::uint8_t>(kind));
  }
  return nullptr;
}

int firstAskedFor(const val& draw) {
  if (draw.typeOf().as<std::string>() != "object" || draw.isNull()) return 1;
  return numberOr(draw["first"], 1);
}

// A name from the address: {name} in small letters when it can be used,
// else {reason}, to follow "il nome «...» ".
val exerciseName(const std::string& given) {
  val out = val::object();
  const NameFault fault = nameFault(given);
  if (fault == NameFault::None) {
    out.set("name", normalisedName(given));
  } else {
    out.set("reason", text(texts::nameFaultReason(fault)));
  }
  return out;
}

// The exercise number of an address ("&numero=K"): 1 to 9999, or null.
val exerciseNumber(const std::string& given) {
  const std::optional<int> number = boundedNumber(given, 1, kMaxExerciseNumber);
  return number ? val(*number) : val::null();
}

std::string namedCaption(const std::string& name, int number) { return texts::namedCaption(name, number); }

}  // namespace

// One exercise session, as a window holds it.
class Exercise {
 public:
  // `listener(name, detail)` hears every change; `draw`, when a function,
  // gives the draws instead of the cryptographic source, and when {name,
  // first} draws a class's exercises from that name, from exercise `first`;
  // `kind`, a kind's name ("parentesi"), chooses the kind of exercise, the
  // classic one when it names none.
  Exercise(val listener, const val& draw) : Exercise(std::move(listener), draw, std::string()) {}
  Exercise(val listener, const val& draw, const std::string& kind)
      : Exercise(std::move(listener), draw, exerciseKindNamed(kind).value_or(ExerciseKind::Classic)) {}
  Exercise(val listener, const val& draw, ExerciseKind kind)
      : scripted_(drawsAskedFor(draw, kind)),
        session_(scripted_ ? *scripted_ : static_cast<RandomSource&>(crypto_), kind),
        relay_(std::move(listener), session_) {
    session_.startAt(firstAskedFor(draw));
    session_.watchBoard([this](int r, int c) { relay_.cellChanged(r, c); });
    session_.setSay([this](const Heard& heard) { relay_.heard(heard); });
    session_.subscribe(relay_);
  }
  Exercise(const Exercise&) = delete;
  Exercise& operator=(const Exercise&) = delete;
  ~Exercise() {
    session_.watchBoard({});
    session_.setSay({});
    session_.unsubscribe(relay_);
  }

  // The start panel's OK: level 0, 1 or 2 (the items "1", "2", "3").
  void startExercise(int level) { session_.start(level); }
  void nextExercise() { session_.next(); }
  // Which exercise is on the board: 1, or the first asked for, and one more
  // at each "continua".
  int exerciseNumber() const { return session_.exerciseNumber(); }
  // Presses and releases of any button or a finger: true when the press went
  // down, and is then held until its release.
  bool press(int r, int c) { return session_.press(r, c); }
  void release(int r, int c) { session_.release(r, c); }
  // The pointer's press ends where nobody hears its release.
  void endPress() { session_.endPress(); }
  void answer(const std::string& typed) { session_.answer(typed); }

  std::string phase() const { return std::string(phaseName(session_.phase())); }
  // The kind's name: "classica" or "parentesi".
  std::string kind() const { return std::string(exerciseKindName(session_.kind())); }
  int currentRow() const { return session_.state().currentRow; }
  // Row r's expression in words, up to its "=", as a listener hears it.
  std::string rowInWords(int r) const {
    return Board::contains(r, 1) ? quorvi::rowInWords(session_.board(), r) : "";
  }
  val cell(int r, int c) const {
    return Board::contains(r, c) ? cellValue(session_.board(), r, c) : val::null();
  }

  val frame() const { return place(session_.frame().cursor().row, session_.frame().cursor().column); }
  // A key going down (its `key` as the browser names it) on cell (r, c), or
  // on (0, 0), no cell: what it did, and where the frame is after it.
  val keyDown(int r, int c, const std::string& key, bool repeat, bool plain) {
    const KeyEffect effect = session_.frame().keyDown(r, c, boardKey(key), repeat, plain);
    val out = frame();
    out.set("effect", text(effectName(effect)));
    return out;
  }
  // A key coming up anywhere: true when it was the held press's.
  bool keyUp(const std::string& key, bool repeat) { return session_.frame().keyUp(boardKey(key), repeat); }
  void endHeldKey() { session_.frame().endHeldKey(); }

 private:
  CryptoRandom crypto_;
  std::unique_ptr<RandomSource> scripted_;
  ExerciseSession session_;
  MomentRelay relay_;
};

EMSCRIPTEN_BINDINGS(quorvi) {
  emscripten::class_<Exercise>("Exercise")
      .constructor<val, val>()
      .constructor<val, val, std::string>()
      .function("startExercise", &Exercise::startExercise)
      .function("nextExercise", &Exercise::nextExercise)
      .function("press", &Exercise::press)
      .function("release", &Exercise::release)
      .function("endPress", &Exercise::endPress)
      .function("answer", &Exercise::answer)
      .function("phase", &Exercise::phase)
      .function("kind", &Exercise::kind)
      .function("currentRow", &Exercise::currentRow)
      .function("rowInWords", &Exercise::rowInWords)
      .function("cell", &Exercise::cell)
      .function("frame", &Exercise::frame)
      .function("keyDown", &Exercise::keyDown)
      .function("keyUp", &Exercise::keyUp)
      .function("endHeldKey", &Exercise::endHeldKey)
      .function("exerciseNumber", &Exercise::exerciseNumber);
  emscripten::function("exerciseName", &exerciseName);
  emscripten::function("exerciseNumber", &exerciseNumber);
  emscripten::function("namedCaption", &namedCaption);
}

}  // namespace quorvi::web
