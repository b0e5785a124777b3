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

// The space goes in only once there is text before it, so the result has no space at either end as
// long as the parts are not empty. The parts are views, copied into `out` before the caller's
// temporaries end.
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
  // Kind 0 has its own entry in the operator table, so the same naming function yields "=" for the
  // panel and "uguale" for speech.
  const std::string_view equals = name(kNoOperator);
  switch (question.kind) {
    case Question::Kind::Operation:
      // With a = 20, kDivide and b = 5 this gives "20 : 5 =" under caption and "20 diviso 5
      // uguale" under word. The strings from number live until joined has returned.
      return joined({number(question.a), name(question.op), number(question.b), equals});
    case Question::Kind::RunningValue:
      // Here a is not read: the running text takes the left number's place.
      return joined({running, name(question.op), number(question.b), equals});
    case Question::Kind::Total:
      return joined({"totale", equals});
  }
  // Reached only by a value that is none of the enumerators; the result is then an empty string.
  return {};
}

}  // namespace

std::string questionCaption(const Question& question) { return questionIn(question, caption, "..."); }

// The typed text is repeated exactly as given, so an empty answer shows as two apostrophes with
// nothing between them.
std::string conversionError(std::string_view typed) {
  std::string message = "'";
  message += typed;
  message += "' is not a valid integer value.";
  return message;
}

std::string rowName(int r) { return "Riga " + std::to_string(r); }

// The row is spelt here in lower case instead of through rowName, whose capital suits the start of
// a phrase.
std::string cellPlace(int r, int c) { return "riga " + std::to_string(r) + ", " + columnPlace(c); }

std::string columnPlace(int c) { return "colonna " + std::to_string(c); }

std::string spokenQuestion(const Question& question) {
  // The bracket wording has an effect for RunningValue alone; the other kinds ignore the running
  // text, whatever fromBracket holds.
  return questionIn(question, word, question.fromBracket ? "dall'inizio della parentesi" : "dall'inizio");
}

// The views point at string literals, so they stay valid for the whole run and a caller may keep
// them.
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
  // No enumerator gets here; a new Refusal without its own case would be shown and spoken as an
  // empty reason.
  return {};
}

std::string newExerciseIntro() { return "Nuovo esercizio. " + newRowIntro(1); }

// The trailing comma and space are part of the text, since the row in words is appended straight
// after it.
std::string newRowIntro(int r) { return rowName(r) + ", "; }

std::string exerciseFinished(std::int32_t result) {
  return "Esercizio finito, il risultato è " + number(result) + ". Premi Invio su continua.";
}

// A string_view cannot be added to a std::string with +, so each view is turned into a string
// first, here and in the messages below.
std::string namedCaption(std::string_view name, int number) {
  return std::string(kCaption) + " - " + std::string(name) + ", esercizio " + std::to_string(number);
}

std::string_view nameFaultReason(NameFault fault) {
  switch (fault) {
    // None has no reason to give, so it leaves the switch and shares the empty result at the end.
    case NameFault::None:
      break;
    case NameFault::Empty:
      return "è vuoto";
    case NameFault::TooLong:
      // The limit is written out in words here and again in kUsage; a change of the name rule has
      // to reach both.
      return "ha più di 24 caratteri";
    case NameFault::Character:
      return "può avere solo lettere senza accenti, cifre e \"-\"";
    case NameFault::Dash:
      return "può avere \"-\" solo tra due lettere o cifre";
  }
  return {};
}

std::string badName(std::string_view given, NameFault fault) {
  // The reason is a predicate without a full stop, as in "è vuoto"; the sentence around it
  // supplies the subject, the stop and the line feed. sheetBadName relies on the same form.
  return "Quorvi: il nome «" + std::string(given) + "» " + std::string(nameFaultReason(fault)) + ".\n";
}

std::string badValue(std::string_view option, std::string_view wants, std::string_view given) {
  // For "--livello", kWantsLevel and "7" the line reads: Quorvi: --livello vuole 1, 2 o 3, non
  // «7».
  return "Quorvi: " + std::string(option) + " vuole " + std::string(wants) + ", non «" + std::string(given) +
         "».\n";
}

std::string missingValue(std::string_view option) {
  return "Quorvi: manca il valore di " + std::string(option) + ".\n";
}

std::string givenTwice(std::string_view option) {
  return "Quorvi: " + std::string(option) + " è dato due volte.\n";
}

std::string onlyWith(std::string_view option, std::string_view with) {
  return "Quorvi: " + std::string(option) + " vale solo insieme a " + std::string(with) + ".\n";
}

std::string unwritableSheet(std::string_view file, std::string_view why) {
  // `why` comes in without a full stop, as kNoSuchFolder and its neighbours are written; the stop
  // is added here.
  return "Quorvi: non riesco a scrivere il foglio «" + std::string(file) + "»: " + std::string(why) + ".\n";
}

std::string sheetHeading(std::string_view name, int level, ExerciseKind kind) {
  // Each variant already ends with the opening «, and the line below closes it after the name.
  const std::string_view what = kind == ExerciseKind::Brackets ? "Esercizi con le parentesi «" : "Esercizi «";
  return std::string(what) + std::string(name) + "» \u00b7 livello " + std::to_string(level);
}

std::string exerciseQuery(std::string_view name, int first, ExerciseKind kind) {
  // The first exercise is the default, so its number is left out. This local string hides the
  // function number within this body.
  const std::string number = first == 1 ? "" : "&numero=" + std::to_string(first);
  // Brackets take the "?" for their own parameter, and the name follows after "&": name "3b" from
  // exercise 2 gives "?parentesi&esercizio=3b&numero=2". The name goes in unescaped, which suits
  // letters, digits and "-".
  const std::string_view kindPart = kind == ExerciseKind::Brackets ? "?parentesi&" : "?";
  return std::string(kindPart) + "esercizio=" + std::string(name) + number;
}

std::string sheetHowToOpen(std::string_view name, int first, int level, ExerciseKind kind) {
  // Follows the same rule as exerciseQuery, so the command and the page address both leave out the
  // number 1; the leading space separates the option from the name.
  const std::string number = first == 1 ? "" : " --numero " + std::to_string(first);
  const std::string_view command =
      kind == ExerciseKind::Brackets ? "Quorvi --parentesi --esercizio " : "Quorvi --esercizio ";
  // The result is three lines with no line feed at the end: the sentence with the level, the
  // command, and the page's query. The level is in the sentence because neither the command nor
  // the query carries it.
  return "Gli stessi esercizi sullo schermo, scegliendo il livello " + std::to_string(level) + ":\n" +
         std::string(command) + std::string(name) + number + "\noppure la pagina di Quorvi con " +
         exerciseQuery(name, first, kind) + " in fondo all'indirizzo";
}

std::string sheetExercise(int number) { return "Esercizio " + std::to_string(number); }

std::string keyHeading(std::string_view name, int level, ExerciseKind kind) {
  return "Soluzioni \u00b7 " + sheetHeading(name, level, kind);
}

std::string keyResult(std::int32_t result) { return "Risultato: " + number(result); }

std::string sheetPage(int page, int pages) {
  return "pagina " + std::to_string(page) + " di " + std::to_string(pages);
}

std::string sheetAddress(std::string_view address) { return "Nel browser: " + std::string(address); }

std::string sheetBadName(std::string_view given, NameFault fault) {
  return "Cambia l'indirizzo del foglio: il nome «" + std::string(given) + "» " +
         std::string(nameFaultReason(fault)) + ".";
}

std::string sheetBadValue(std::string_view parameter, std::string_view wants, std::string_view given) {
  // The "=" is added here, so `parameter` is the bare name: "livello" becomes "livello=".
  return "Cambia l'indirizzo del foglio: " + std::string(parameter) + "= vuole " + std::string(wants) +
         ", non «" + std::string(given) + "».";
}

}  // namespace quorvi::texts
