// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/narration.h"

#include "model/texts.h"
#include "session/spoken.h"

namespace quorvi {

// Moments that have a sentence go through hear, which stores it in heard_ and then passes it to
// say_; the silent ones only empty heard_, without a call to say_.
void Narration::exerciseStarted() { hear(Heard::How::Announced, exerciseStartedAnnouncement(board_)); }

void Narration::questionAsked(const Question& question) {
  hear(Heard::How::Question, texts::spokenQuestion(question));
}

void Narration::wrongAnswer() { hear(Heard::How::Announced, std::string(texts::kWrongAnswer)); }

void Narration::choiceRefused(Refusal why, int /*r*/, int /*c*/) {
  hear(Heard::How::Announced, std::string(texts::refusalReason(why)));
}

void Narration::rowStarted(int row) { hear(Heard::How::Announced, rowStartedAnnouncement(board_, row)); }

void Narration::exerciseFinished(std::int32_t result) {
  hear(Heard::How::Announced, texts::exerciseFinished(result));
}

void Narration::hear(Heard::How how, std::string sentence) {
  // Stored before the call, so a callback that reads heard() finds this same sentence. It gets a
  // reference to heard_, which the next moment overwrites.
  heard_ = {how, std::move(sentence)};
  // Until setSay gives a callback, say_ is empty, and calling an empty std::function throws.
  if (say_) say_(heard_);
}

}  // namespace quorvi
