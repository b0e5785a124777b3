// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps/exercise_rules.h"

#include <algorithm>

#include "steps/answer.h"
#include "steps/bracket_engine.h"
#include "steps/step_engine.h"

namespace quorvi {

void ExerciseRules::unsubscribe(const ExerciseEvents& listener) { std::erase(listeners_, &listener); }

// The colour goes back whatever the phase, but only to a cell that can still
// be chosen: a worked cell stays cream, and a hidden one keeps its row's start
// look for the exercise that shows it next. Before a level is chosen there is
// no exercise to tell of.
void ExerciseRules::La01MouseUp(int r, int c) {
  const BoardCell& cell = board_.cell(r, c);
  if (cell.visible && cell.enabled) board_.setCellColor(r, c, clMoneyGreen);
  if (phase_ != Phase::ChoosingLevel) tell([&](ExerciseEvents& l) { l.cellReleased(r, c); });
}

void ExerciseRules::answer(const std::string& typed) {
  if (phase_ != Phase::Asking) return;
  const ParsedAnswer parsed = parseAnswer(typed);
  switch (parsed.kind) {
    case AnswerKind::Empty:
      return;
    case AnswerKind::NotADigit:
      tell([](ExerciseEvents& l) { l.answerDiscarded(); });
      return;
    case AnswerKind::NotAnInteger:
      tell([&](ExerciseEvents& l) { l.answerNotANumber(typed); });
      return;
    case AnswerKind::Number:
      if (parsed.value == s_.expected) {
        onCorrectAnswer();
      } else {
        tell([](ExerciseEvents& l) { l.wrongAnswer(); });
      }
      return;
  }
}

std::unique_ptr<ExerciseRules> makeRules(ExerciseKind kind, ExerciseState& state, Board& board) {
  switch (kind) {
    case ExerciseKind::Brackets:
      return std::make_unique<BracketEngine>(state, board);
    case ExerciseKind::Classic:
      break;
  }
  return std::make_unique<StepEngine>(state, board);
}

}  // namespace quorvi
