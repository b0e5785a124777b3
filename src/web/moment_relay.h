// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "model/texts.h"
#include "session/exercise_session.h"
#include "session/narration.h"
#include "steps/exercise_events.h"
#include "web/marshal.h"

namespace quorvi::web {

// Every moment goes to one JavaScript function as (name, detail), in the
// order the engine tells them; and what the session's narration hears of a
// moment, before any view hears the moment, as ("heard", { how, sentence }):
// how is "announced" or "question", as the desktop's speech takes them.
class MomentRelay final : public ExerciseEvents {
 public:
  // Takes over the listener handle but only refers to the session, which must therefore outlive
  // the relay.
  MomentRelay(emscripten::val listener, const ExerciseSession& session)
      : listener_(std::move(listener)), session_(session) {}

  // Reads the cell from the session's board at the moment of the call, so it has to be called
  // after the board has changed; called earlier, it would send the old state.
  void cellChanged(int r, int c) const { listener_(text("cell"), cellValue(session_.board(), r, c)); }
  void heard(const Heard& heard) const {
    // Nothing to say means no call at all. With this case gone, whatever is not a question goes
    // out as "announced" below.
    if (heard.how == Heard::How::Nothing) return;
    emscripten::val detail = emscripten::val::object();
    detail.set("how", text(heard.how == Heard::How::Question ? "question" : "announced"));
    detail.set("sentence", text(heard.sentence));
    listener_(text("heard"), detail);
  }

  void exerciseStarted() override { tell("exerciseStarted"); }
  void questionAsked(const Question& question) override {
    emscripten::val detail = emscripten::val::object();
    detail.set("caption", text(texts::questionCaption(question)));
    tell("questionAsked", detail);
  }
  void wrongAnswer() override { tell("wrongAnswer"); }
  void rightAnswer() override { tell("rightAnswer"); }
  void answerDiscarded() override { tell("answerDiscarded"); }
  void answerNotANumber(const std::string& typed) override {
    tell("answerNotANumber", message(texts::conversionError(typed)));
  }
  void choiceRefused(Refusal why, int r, int c) override {
    // Starts from the cell's { r, c } and adds to it, so the listener gets one flat object: a
    // refusal at row 1, column 4 arrives as { r: 1, c: 4, reason }.
    emscripten::val detail = place(r, c);
    detail.set("reason", text(texts::refusalReason(why)));
    tell("choiceRefused", detail);
  }
  void cellReleased(int r, int c) override { tell("cellReleased", place(r, c)); }
  void rowStarted(int row) override {
    emscripten::val detail = emscripten::val::object();
    detail.set("row", row);
    tell("rowStarted", detail);
  }
  void choiceAwaited() override { tell("choiceAwaited"); }
  void exerciseFinished(std::int32_t result) override {
    emscripten::val detail = emscripten::val::object();
    detail.set("result", result);
    tell("exerciseFinished", detail);
  }
  void internalFault(const std::string& fault) override { tell("internalFault", message(fault)); }

 private:
  // The detail shared by the moments that carry a single sentence, so the page reads `message` for
  // either of them.
  static emscripten::val message(std::string_view sentence) {
    emscripten::val detail = emscripten::val::object();
    detail.set("message", text(sentence));
    return detail;
  }

  // The default argument is evaluated afresh at each call, so a moment without details still hands
  // over its own empty object, and the listener never has to check for a missing detail. The
  // listener runs before this returns, which keeps the moments in the engine's order.
  void tell(std::string_view name, emscripten::val detail = emscripten::val::object()) const {
    listener_(text(name), detail);
  }

  emscripten::val listener_;
  // Not owned; cellChanged reads the current board through it.
  const ExerciseSession& session_;
};

}  // namespace quorvi::web
