// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every word the program shows or speaks, in Italian, in one place: the
// board's captions, the window's controls and messages, and what a screen
// reader hears. UTF-8, plain C++, so the core, the window and the tests read
// the same table. A sentence with a number in it is a function.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/bracket.h"
#include "model/exercise_kind.h"
#include "model/exercise_name.h"
#include "model/operator_kind.h"
#include "model/question.h"

namespace quorvi::texts {

// An operator kind as the board shows it, as its mathematical sign (what a
// screen reader and a braille display are given: the captions' "-", "x" and
// ":" would be read as a dash, a letter and a colon) and as a spoken word.
// Kind 0 is the slot after a row's last operator, where "=" stands.
struct OperatorText {
  OperatorKind kind;
  std::string_view caption;
  std::string_view sign;
  std::string_view word;
};
inline constexpr std::array<OperatorText, 5> kOperators{{
    {kNoOperator, "=", "=", "uguale"},
    {kPlus, "+", "+", "più"},
    {kMinus, "-", "\u2212", "meno"},
    {kTimes, "x", "\u00d7", "per"},
    {kDivide, ":", "\u00f7", "diviso"},
}};
// nullptr for a kind outside the table.
constexpr const OperatorText* operatorText(OperatorKind kind) {
  return kind < kOperators.size() ? &kOperators[kind] : nullptr;
}

// A bracket as the board shows it (also its sign for braille) and as a
// word, in the order of bracketText.
struct BracketText {
  Bracket bracket;
  std::string_view caption;
  std::string_view word;
};
inline constexpr std::array<BracketText, 6> kBrackets{{
    {{BracketShape::Round, true}, "(", "parentesi tonda aperta"},
    {{BracketShape::Round, false}, ")", "parentesi tonda chiusa"},
    {{BracketShape::Square, true}, "[", "parentesi quadra aperta"},
    {{BracketShape::Square, false}, "]", "parentesi quadra chiusa"},
    {{BracketShape::Curly, true}, "{", "parentesi graffa aperta"},
    {{BracketShape::Curly, false}, "}", "parentesi graffa chiusa"},
}};
constexpr const BracketText& bracketText(Bracket bracket) {
  return kBrackets[2 * static_cast<std::size_t>(bracket.shape) + (bracket.open ? 0 : 1)];
}

// The window.
inline constexpr std::string_view kCaption = "Quorvi";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kContinua = "continua";
inline constexpr std::string_view kStartHint = "Dopo aver scelto il grado di difficoltà...";
inline constexpr std::string_view kClickHint = "Clicca col mouse sull'operazione da eseguire";
inline constexpr std::string_view kLevelTitle = "Grado di difficoltà";
inline constexpr std::string_view kMenuItem = "Informazioni";
// The information message, one line each.
inline constexpr std::array<std::string_view, 6> kInformation{
    "Programma in versione sperimentale. -  ver. 0.1",
    "Nel primo rigo bisogna cliccare sul simbolo di una moltiplicazione o divisione",
    "Poi si decide se eseguire la prima addizione o sottrazione o anche se farne più di una",
    "E'sempre possibile scegliere di calcolare il risultato finale",
    "- - - - - - - - - - - - - - - - - - - - - ",
    "Quorvi - esercizio di aritmetica",
};
// The same message for the expressions with brackets: lines 2 and 3 tell
// their order.
inline constexpr std::array<std::string_view, 6> kBracketInformation{
    kInformation[0],
    "Prima si calcolano le operazioni nelle parentesi tonde, poi nelle quadre, poi nelle graffe",
    "Dentro le parentesi: prima moltiplicazioni e divisioni, poi addizioni e sottrazioni",
    kInformation[3],
    kInformation[4],
    kInformation[5],
};
constexpr const std::array<std::string_view, 6>& information(ExerciseKind kind) {
  return kind == ExerciseKind::Brackets ? kBracketInformation : kInformation;
}
// The number pad of a touch screen: its key that deletes the last digit,
// and what a screen reader calls that key and the pad.
inline constexpr std::string_view kDeleteKey = "\u232b";  // ⌫
inline constexpr std::string_view kDeleteKeyName = "cancella";
inline constexpr std::string_view kNumberPadName = "tastierino numerico";
// The one message of the program's own for an internal fault.
inline constexpr std::string_view kInternalFault = "errore 02";
// The page on a screen held upright that is too narrow for cells a finger
// can choose.
inline constexpr std::string_view kTurnTheDevice = "Gira lo schermo in orizzontale per giocare.";

// The command line: Quorvi --help, --version, --parentesi, a class's
// exercises and its sheet, and any other argument.
inline constexpr std::string_view kUsage =
    "Uso: Quorvi [--help | --version] [opzioni di Qt]\n"
    "     Quorvi --parentesi [opzioni di Qt]\n"
    "     Quorvi --esercizio NOME [--numero K] [--parentesi] [opzioni di Qt]\n"
    "     Quorvi --foglio FILE.pdf [--esercizio NOME] [--numero K] [--livello 1|2|3]\n"
    "            [--esercizi N] [--parentesi]\n"
    "Esercizio di aritmetica per la scuola primaria: un'espressione da risolvere\n"
    "passo dopo passo. Senza opzioni apre la finestra dell'esercizio.\n"
    "\n"
    "  --help         mostra questo aiuto ed esce\n"
    "  --version      mostra la versione ed esce\n"
    "  --parentesi    apre gli esercizi sulle espressioni con le parentesi; con\n"
    "                 --esercizio e --foglio, quelli con le parentesi di quel nome\n"
    "  --esercizio NOME  gli esercizi di quel nome, gli stessi su ogni computer e\n"
    "                 nella pagina (?esercizio=NOME): lettere e cifre, con \"-\" in\n"
    "                 mezzo, fino a 24 caratteri; maiuscole e minuscole sono uguali\n"
    "  --numero K     comincia dall'esercizio K (da 1 a 9999; senza, dal primo)\n"
    "  --foglio FILE.pdf  scrive un foglio A4 da stampare con gli esercizi e, nelle\n"
    "                 pagine dopo, le soluzioni; poi esce senza aprire la finestra.\n"
    "                 Senza --esercizio sceglie un nome nuovo e lo scrive sul foglio\n"
    "  --livello L    il grado di difficoltà del foglio: 1, 2 o 3 (senza, 1)\n"
    "  --esercizi N   quanti esercizi ha il foglio: da 1 a 8 (senza, 4)\n"
    "\n"
    "Accetta le opzioni di ogni programma Qt, come -platform, -style, -session,\n"
    "-reverse, -qwindowgeometry e -display.\n";
inline constexpr std::string_view kVersionPrefix = "Quorvi ";  // followed by the version and a line feed
// The refused argument stands between the two.
inline constexpr std::string_view kUnknownOptionPrefix = "Quorvi: opzione non riconosciuta: «";
inline constexpr std::string_view kUnknownOptionSuffix = "»\n";

// A class's exercises, drawn from a name (model/exercise_name.h).
// "Quorvi - 3b-martedi, esercizio 2": the window's title while a name is in use.
std::string namedCaption(std::string_view name, int number);
// Why a name was not used, to follow "il nome «...» ".
std::string_view nameFaultReason(NameFault fault);
// What the command line says of a value it cannot use, a line each.
std::string badName(std::string_view given, NameFault fault);
std::string badValue(std::string_view option, std::string_view wants, std::string_view given);
std::string missingValue(std::string_view option);
std::string givenTwice(std::string_view option);
std::string onlyWith(std::string_view option, std::string_view with);
std::string unwritableSheet(std::string_view file, std::string_view why);
inline constexpr std::string_view kWantsNumber = "un numero da 1 a 9999";
inline constexpr std::string_view kWantsLevel = "1, 2 o 3";
inline constexpr std::string_view kWantsCount = "un numero da 1 a 8";
inline constexpr std::string_view kWantsFile = "il nome di un file";
// The page opened with a name or a number in its address that it cannot
// use: one line on the start panel, and the exercises are drawn as without.
inline constexpr std::string_view kNameNotUsed = "Il nome dell'esercizio non è valido: si gioca senza nome.";
inline constexpr std::string_view kNumberNotUsed =
    "Il numero dell'esercizio non è valido: si gioca senza nome.";
// Why a sheet could not be written, to follow unwritableSheet's colon.
inline constexpr std::string_view kNoSuchFolder = "la cartella non esiste";
inline constexpr std::string_view kIsAFolder = "è una cartella";
inline constexpr std::string_view kCannotWrite = "la cartella non si può scrivere o il disco è pieno";

// The printed sheet and its key.
// "Esercizi «3b-martedi» · livello 2", and "Esercizi con le parentesi
// «3b-martedi» · livello 2" for the expressions with brackets.
std::string sheetHeading(std::string_view name, int level, ExerciseKind kind = ExerciseKind::Classic);
// How to open the same exercises on a computer and in the browser, a line
// each, so that no address is cut; the kind's option and query with them.
std::string sheetHowToOpen(std::string_view name, int first, int level,
                           ExerciseKind kind = ExerciseKind::Classic);
inline constexpr std::string_view kSheetPupil = "Nome";
inline constexpr std::string_view kSheetDate = "Data";
// "Esercizio 3"
std::string sheetExercise(int number);
// "Soluzioni · esercizi «3b-martedi» · livello 2"
std::string keyHeading(std::string_view name, int level, ExerciseKind kind = ExerciseKind::Classic);
// "Risultato: 37"
std::string keyResult(std::int32_t result);
// "pagina 2 di 3"
std::string sheetPage(int page, int pages);
// What the page's address adds to open a name's exercises:
// "?esercizio=3b-martedi", and "&numero=K" from any but the first; for the
// expressions with brackets "?parentesi&esercizio=3b-martedi".
std::string exerciseQuery(std::string_view name, int first, ExerciseKind kind = ExerciseKind::Classic);
// The page's own sheet: the address that opens the same exercises, the
// button that opens the browser's print, and what to change in the sheet's
// address when a value cannot be used ("livello" for the parameter
// livello=), a line each.
std::string sheetAddress(std::string_view address);
inline constexpr std::string_view kPrint = "Stampa";
std::string sheetBadName(std::string_view given, NameFault fault);
std::string sheetBadValue(std::string_view parameter, std::string_view wants, std::string_view given);

// The question panel's caption: "20 : 5 =", "... + 7 =", "totale =".
std::string questionCaption(const Question& question);
// The platform's conversion error for a typed answer that is no whole number.
std::string conversionError(std::string_view typed);

// What a screen reader hears beyond the controls' own names.
inline constexpr std::string_view kAnswerBoxName = "risposta";
// The board as one group of controls, where a screen reader in a browser
// hands the arrow keys to the page.
inline constexpr std::string_view kBoardName = "esercizio";
inline constexpr std::string_view kNoPanelName = "NO!";
inline constexpr std::string_view kKeyboardInstructions =
    "Scegli il grado di difficoltà con le frecce e premi Invio. Poi le frecce sinistra e destra "
    "spostano il riquadro sulle celle, Spazio o Invio sceglie un'operazione. Scrivi il risultato e "
    "premi Invio.";
inline constexpr std::string_view kWrongAnswer = "NO! Riprova.";
// "Riga 3": a row of cells, as a container.
std::string rowName(int r);
// "riga 3, colonna 5": where a cell stands.
std::string cellPlace(int r, int c);
// "colonna 5": where a cell stands in its row.
std::string columnPlace(int c);
// A question in words: "18 diviso 3 uguale", "dall'inizio più 7 uguale",
// "dall'inizio della parentesi meno 4 uguale", "totale uguale".
std::string spokenQuestion(const Question& question);
// Why a press was refused, as the child reads and hears it.
std::string_view refusalReason(Refusal why);
// "Nuovo esercizio. Riga 1, " and "Riga 3, ", each followed by the row in words.
std::string newExerciseIntro();
std::string newRowIntro(int r);
std::string exerciseFinished(std::int32_t result);

}  // namespace quorvi::texts
