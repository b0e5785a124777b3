// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fake_window.h"

#include "model/exercise_state.h"

namespace quorvi::testing {

std::string describe(const Moment& moment) {
  const Question& q = moment.question;
  switch (moment.kind) {
    case Moment::Kind::Started:
      return "started";
    case Moment::Kind::Asked:
      switch (q.kind) {
        case Question::Kind::Operation:
          return "asked " + std::to_string(q.a) + " " + opSymbol(q.op, {}) + " " + std::to_string(q.b);
        case Question::Kind::RunningValue:
          return "asked ... " + opSymbol(q.op, {}) + " " + std::to_string(q.b);
        case Question::Kind::Total:
          return "asked totale";
      }
      break;
    case Moment::Kind::Wrong:
      return "wrong";
    case Moment::Kind::Refused:
      return moment.why == Refusal::MulDivFirst ? "refused x or : first" : "refused a number";
    case Moment::Kind::RowStarted:
      return "row " + std::to_string(moment.number);
    case Moment::Kind::Finished:
      return "finished " + std::to_string(moment.number);
  }
  return "?";
}

std::vector<std::string> FakeWindow::momentTexts() const {
  std::vector<std::string> texts;
  texts.reserve(moments.size());
  for (const Moment& m : moments) texts.push_back(describe(m));
  return texts;
}

}  // namespace quorvi::testing
