// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fake_window.h"

#include "model/texts.h"

namespace quorvi::testing {

// Keeps a plain-field picture of the window and a log of what the engine announced. A handler that
// changes fields does so before it hands its Moment to told(), which logs it and then runs the
// onMoment hook, so the hook sees the new look; only the focus after a question is set later. The
// log starts afresh with each exercise, and momentTexts() puts it into words through describe().
std::string describe(const Moment& moment) {
  switch (moment.kind) {
    case Moment::Kind::Started:
      return "started";
    case Moment::Kind::Asked: {
      const std::string caption = texts::questionCaption(moment.question);
      return "asked " + caption.substr(0, caption.size() - 2);  // without " ="
    }
    case Moment::Kind::Wrong:
      return "wrong";
    case Moment::Kind::Right:
      return "right";
    case Moment::Kind::Discarded:
      return "discarded";
    case Moment::Kind::NotANumber:
      return "not a number " + moment.typed;
    case Moment::Kind::Refused:
      return moment.why == Refusal::MulDivFirst ? "refused x or : first" : "refused a number";
    case Moment::Kind::Released:
      return "released";
    case Moment::Kind::RowStarted:
      return "row " + std::to_string(moment.number);
    case Moment::Kind::Awaited:
      return "awaited";
    case Moment::Kind::Finished:
      return "finished " + std::to_string(moment.number);
  }
  // Reached only if kind holds a value outside the enumerators, since every case above returns.
  return "?";
}

void FakeWindow::exerciseStarted() {
  startPanel = false;
  continua = false;
  // The log is emptied before told() runs, so that "started" is its first entry.
  moments.clear();
  told({Moment::Kind::Started});
}

// The focus goes to the answer box once every listener has heard the question.
void FakeWindow::questionAsked(const Question& question) {
  calc = true;
  label1 = texts::questionCaption(question);
  told({Moment::Kind::Asked, question});
  edit1Focused = true;
}

void FakeWindow::wrongAnswer() {
  panel2 = true;
  // A second wrong answer before the next tick finds the timer running, so timerStarts does not
  // rise again.
  enableTimer1();
  edit1.clear();
  told({Moment::Kind::Wrong});
}

// A "NO!" still shown from an earlier try goes at the next tick.
void FakeWindow::rightAnswer() {
  enableTimer1();
  edit1.clear();
  label1.clear();
  calc = false;
  told({Moment::Kind::Right});
}

void FakeWindow::answerDiscarded() {
  edit1.clear();
  told({Moment::Kind::Discarded});
}

void FakeWindow::answerNotANumber(const std::string& typed) {
  // The typed text stays in edit1 here, unlike after a wrong or right answer.
  errors.push_back(texts::conversionError(typed));
  Moment m{Moment::Kind::NotANumber};
  m.typed = typed;
  told(m);
}

void FakeWindow::choiceRefused(Refusal why, int r, int c) {
  Moment m{Moment::Kind::Refused};
  m.why = why;
  m.r = r;
  m.c = c;
  told(m);
}

void FakeWindow::cellReleased(int r, int c) {
  Moment m{Moment::Kind::Released};
  m.r = r;
  m.c = c;
  told(m);
}

// The empty braces fill question and why, so that the row lands in number, where describe() reads
// it.
void FakeWindow::rowStarted(int row) { told({Moment::Kind::RowStarted, {}, {}, row}); }

void FakeWindow::choiceAwaited() { told({Moment::Kind::Awaited}); }

void FakeWindow::exerciseFinished(std::int32_t result) {
  continua = true;
  told({Moment::Kind::Finished, {}, {}, result});
}

std::vector<std::string> FakeWindow::momentTexts() const {
  std::vector<std::string> out;
  out.reserve(moments.size());
  for (const Moment& m : moments) out.push_back(describe(m));
  return out;
}

}  // namespace quorvi::testing
