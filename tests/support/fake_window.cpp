// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fake_window.h"

#include "model/texts.h"

namespace quorvi::testing {
namespace {

// Plays the window's part as a listener to the session, with plain fields in place of widgets.
// Each event handler updates the fields it concerns, if any, and hands a Moment to told; describe
// turns a Moment into a short phrase, and momentTexts does so for the whole list. The list is
// emptied when an exercise starts, so a test reads one exercise at a time.
std::string refusalName(Refusal why) {
  switch (why) {
    case Refusal::MulDivFirst:
      return "x or : first";
    case Refusal::NotAnOperation:
      return "a number";
    case Refusal::BracketNotAnOperation:
      return "a bracket";
    case Refusal::RoundFirst:
      return "round first";
    case Refusal::SquareFirst:
      return "square first";
    case Refusal::CurlyFirst:
      return "curly first";
  }
  // Reached only by a value without a case; leaving out a default lets the compiler warn about an
  // enumerator not handled.
  return "?";
}

}  // namespace

std::string describe(const Moment& moment) {
  switch (moment.kind) {
    case Moment::Kind::Started:
      return "started";
    case Moment::Kind::Asked: {
      const std::string caption = texts::questionCaption(moment.question);
      // "20 : 5 =" loses its last two characters and reads "asked 20 : 5".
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
      return "refused " + refusalName(moment.why);
    case Moment::Kind::Released:
      return "released";
    case Moment::Kind::RowStarted:
      return "row " + std::to_string(moment.number);
    case Moment::Kind::Awaited:
      return "awaited";
    case Moment::Kind::Finished:
      return "finished " + std::to_string(moment.number);
  }
  return "?";
}

namespace {

// Sets the kind alone; a handler adds the fields that belong to its event, and the others keep
// their defaults.
Moment moment(Moment::Kind kind) {
  Moment m;
  m.kind = kind;
  return m;
}

}  // namespace

void FakeWindow::exerciseStarted() {
  startPanel = false;
  continua = false;
  // Cleared before told, so that "started" opens the new list instead of being wiped with the old
  // one.
  moments.clear();
  told(moment(Moment::Kind::Started));
}

// The focus goes to the answer box once every listener has heard the question.
void FakeWindow::questionAsked(const Question& question) {
  // Stays true through wrong, discarded and non-numeric answers, since the question is still open;
  // rightAnswer ends it.
  calc = true;
  label1 = texts::questionCaption(question);
  Moment m = moment(Moment::Kind::Asked);
  m.question = question;
  told(m);
  edit1Focused = true;
}

// The label and calc are left alone, so the same question can be tried again with an empty box.
void FakeWindow::wrongAnswer() {
  panel2 = true;
  enableTimer1();
  edit1.clear();
  told(moment(Moment::Kind::Wrong));
}

// A "NO!" still shown from an earlier try goes at the next tick.
void FakeWindow::rightAnswer() {
  enableTimer1();
  edit1.clear();
  label1.clear();
  calc = false;
  told(moment(Moment::Kind::Right));
}

void FakeWindow::answerDiscarded() {
  edit1.clear();
  told(moment(Moment::Kind::Discarded));
}

// Unlike the other answers, this one leaves edit1 as typed and records the conversion error.
void FakeWindow::answerNotANumber(const std::string& typed) {
  errors.push_back(texts::conversionError(typed));
  Moment m = moment(Moment::Kind::NotANumber);
  m.typed = typed;
  told(m);
}

// No field changes. The cell is kept in the Moment only, as describe leaves r and c out of its
// phrase.
void FakeWindow::choiceRefused(Refusal why, int r, int c) {
  Moment m = moment(Moment::Kind::Refused);
  m.why = why;
  m.r = r;
  m.c = c;
  told(m);
}

void FakeWindow::cellReleased(int r, int c) {
  Moment m = moment(Moment::Kind::Released);
  m.r = r;
  m.c = c;
  told(m);
}

void FakeWindow::rowStarted(int row) {
  Moment m = moment(Moment::Kind::RowStarted);
  m.number = row;
  told(m);
}

void FakeWindow::choiceAwaited() { told(moment(Moment::Kind::Awaited)); }

void FakeWindow::exerciseFinished(std::int32_t result) {
  continua = true;
  Moment m = moment(Moment::Kind::Finished);
  // `number` is shared: the result here, the row in rowStarted. The kind tells which, so 37 reads
  // "finished 37" or "row 37".
  m.number = result;
  told(m);
}

std::vector<std::string> FakeWindow::momentTexts() const {
  std::vector<std::string> out;
  out.reserve(moments.size());
  for (const Moment& m : moments) out.push_back(describe(m));
  return out;
}

}  // namespace quorvi::testing
