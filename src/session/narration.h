// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "board/board.h"
#include "steps/exercise_events.h"

namespace quorvi {

// What a listener who cannot see the board hears of one moment.
struct Heard {
  enum class How : std::uint8_t {
    Nothing,    // the moment's controls speak for themselves, or nothing shows
    Announced,  // said at once: a live region, the screen reader's announcement
    Question,   // the open question: the answer box's description, read with
                // the box as it takes the keyboard
  };
  How how = How::Nothing;
  std::string sentence;
  friend bool operator==(const Heard&, const Heard&) = default;
};

// The one table from moments to sentences, which the desktop's screen-reader
// speech and the page's live region both say. It hears every moment and
// keeps what is heard of the latest one, and hands each sentence to `say`
// as it comes. Subscribed before every view, so each view reads the moment's
// sentence while the moment is told, and a speech hears the question before
// anything moves the keyboard to the answer box.
class Narration final : public ExerciseEvents {
 public:
  using Say = std::function<void(const Heard&)>;

  explicit Narration(const Board& board) : board_(board) {}

  // What is heard of the moment being told, or of the last one told.
  const Heard& heard() const { return heard_; }
  void setSay(Say say) { say_ = std::move(say); }

  void exerciseStarted() override;
  void questionAsked(const Question& question) override;
  void wrongAnswer() override;
  void rightAnswer() override { silence(); }
  void answerDiscarded() override { silence(); }
  // The error box says it.
  void answerNotANumber(const std::string& /*typed*/) override { silence(); }
  void choiceRefused(Refusal why, int r, int c) override;
  void cellReleased(int /*r*/, int /*c*/) override { silence(); }
  void rowStarted(int row) override;
  void choiceAwaited() override { silence(); }
  void exerciseFinished(std::int32_t result) override;
  // The message box says it.
  void internalFault(const std::string& /*message*/) override { silence(); }

 private:
  void hear(Heard::How how, std::string sentence);
  void silence() { heard_ = {}; }

  const Board& board_;
  Heard heard_;
  Say say_;
};

}  // namespace quorvi
