// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "board/board.h"
#include "model/exercise_kind.h"
#include "model/exercise_state.h"
#include "model/random_source.h"
#include "session/held_presses.h"
#include "session/keyboard_frame.h"
#include "session/narration.h"
#include "steps/exercise_events.h"
#include "steps/exercise_rules.h"

namespace quorvi {

// One exercise as every face of the program holds it: the window and the
// page only connect it to their views. It owns the state, the board and the
// step engine, draws every exercise from the random source it is given, and
// keeps the rules that no face may write again: which level can start and
// when, which cell a press can reach, the keyboard frame, how long "NO!" and
// the refusal note stay, and what each moment sounds like. Its kind of
// exercise, fixed when it is made, picks the rules; everything else serves
// every kind alike.
//
// Its own listeners hear each moment first, in this order: the keyboard
// frame settles, then the narration finds the moment's sentence; the views
// hear it after them, in the order they subscribed, and can read both.
class ExerciseSession {
 public:
  // How long a wrong answer's "NO!" shows at most: Timer1's interval.
  static constexpr int kNoPanelMs = 1000;
  // How long the reason of a refused press stays after its release.
  static constexpr int kRefusalNoteMs = 2000;

  // Not owned: `random` outlives the session.
  explicit ExerciseSession(RandomSource& random, ExerciseKind kind = ExerciseKind::Classic);
  ~ExerciseSession();
  ExerciseSession(const ExerciseSession&) = delete;
  ExerciseSession& operator=(const ExerciseSession&) = delete;

  // Views hear every moment in the order they subscribe; not owned: a view
  // unsubscribes before it goes.
  void subscribe(ExerciseEvents& view) { engine_->subscribe(view); }
  void unsubscribe(const ExerciseEvents& view) { engine_->unsubscribe(view); }
  // Called after every change of a cell, before the moment that changed it
  // is told; empty stops it.
  void watchBoard(Board::Listener listener) { board_.setListener(std::move(listener)); }

  const ExerciseState& state() const { return state_; }
  const Board& board() const { return board_; }
  Phase phase() const { return engine_->phase(); }
  ExerciseKind kind() const { return kind_; }

  // The start panel's OK: level 0, 1 or 2 (the items "1", "2", "3") starts
  // the first exercise. Counts once, at the start panel: any other number is
  // no level, and a second OK starts nothing. True when it started.
  bool start(int level);
  // "continua": a new exercise at the level chosen at start; nothing before.
  void next();

  // A press of any button or a finger on cell (r, c), and its end: the
  // session holds every press (HeldPresses), the keyboard frame's too.
  bool press(int r, int c) { return presses_.press(r, c, Presser::Pointer); }
  void release(int r, int c) { presses_.release(r, c); }
  // The pointer's press ends as its release would: that release will come
  // where nobody hears it (a box opened under it, the window lost the mouse).
  void endPress() { presses_.end(Presser::Pointer); }
  // The text in Edit1, confirmed with OK or Enter.
  void answer(const std::string& typed) { engine_->answer(typed); }

  KeyboardFrame& frame() { return frame_; }
  const KeyboardFrame& frame() const { return frame_; }

  // What is heard of the moment being told (of the last one, between them).
  const Heard& heard() const { return narration_.heard(); }
  // Hears each sentence as its moment is told, before any view does.
  void setSay(Narration::Say say) { narration_.setSay(std::move(say)); }

 private:
  RandomSource& random_;
  ExerciseKind kind_;
  ExerciseState state_;
  Board board_;
  std::unique_ptr<ExerciseRules> engine_;
  HeldPresses presses_{*engine_, board_};
  KeyboardFrame frame_{*engine_, presses_, board_};
  Narration narration_{board_};
};

}  // namespace quorvi
