// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/texts.h"

namespace quorvi::texts {
namespace {

std::string number(std::int32_t value) { return std::to_string(value); }

// The question's operators are always one of the four kinds: the engine asks
// only for operators the generator wrote.
std::string_view caption(OperatorKind kind) { return operatorText(kind)->caption; }
std::string_view word(OperatorKind kind) { return operatorText(kind)->word; }

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) {
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

// A question with its operators and its "=" named by `name`; `running`
// stands for the value of the row so far.
std::string questionIn(const Question& question, std::string_view (*name)(OperatorKind),
                       std::string_view running) {
  const std::string_view equals = name(kNoOperator);
  switch (question.kind) {
    case Question::Kind::Operation:
      return joined({number(question.a), name(question.op), number(question.b), equals});
    case Question::Kind::RunningValue:
      return joined({running, name(question.op), number(question.b), equals});
    case Question::Kind::Total:
      return joined({"totale", equals});
  }
  return {};
}

}  // namespace

std::string questionCaption(const Question& question) { return questionIn(question, caption, "..."); }

std::string conversionError(std::string_view typed) {
  std::string message = "'";
  message += typed;
  message += "' is not a valid integer value.";
  return message;
}

std::string rowName(int r) { return "Riga " + std::to_string(r); }

std::string cellPlace(int r, int c) { return "riga " + std::to_string(r) + ", " + columnPlace(c); }

std::string columnPlace(int c) { return "colonna " + std::to_string(c); }

std::string spokenQuestion(const Question& question) {
  return questionIn(question, word, question.fromBracket ? "dall'inizio della parentesi" : "dall'inizio");
}

std::string_view refusalReason(Refusal why) {
  switch (why) {
    case Refusal::MulDivFirst:
      return "Prima le moltiplicazioni e le divisioni.";
    case Refusal::NotAnOperation:
      return "Questo è un numero. Scegli un'operazione.";
    case Refusal::BracketNotAnOperation:
      return "Questa è una parentesi. Scegli un'operazione.";
    case Refusal::RoundFirst:
      return "Prima le parentesi tonde.";
    case Refusal::SquareFirst:
      return "Prima le parentesi quadre.";
    case Refusal::CurlyFirst:
      return "Prima le parentesi graffe.";
  }
  return {};
}

std::string newExerciseIntro() { return "Nuovo esercizio. " + newRowIntro(1); }

std::string newRowIntro(int r) { return rowName(r) + ", "; }

std::string exerciseFinished(std::int32_t result) {
  return "Esercizio finito, il risultato è " + number(result) + ". Premi Invio su continua.";
}

}  // namespace quorvi::texts
