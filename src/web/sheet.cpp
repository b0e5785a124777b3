// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's printed sheet as the core makes it: the request its address
// makes, judged as the desktop judges --foglio's options, and every
// exercise drawn from the name and worked in the key's order by the
// session itself. Marshalling only: the sheet's page lays out what it is
// given.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercise_name.h"
#include "model/exercise_state.h"
#include "model/texts.h"
#include "session/worked_exercise.h"
#include "web/browser_random.h"
#include "web/marshal.h"

namespace quorvi::web {
namespace {

// The address's value of `key` ("livello" for livello=), when it has one.
std::optional<std::string> given(const val& address, const char* key) {
  const val value = address[key];
  if (value.typeOf().as<std::string>() != "string") return std::nullopt;
  return value.as<std::string>();
}

val faultValue(const std::string& line) {
  val out = val::object();
  out.set("fault", line);
  return out;
}

// The numbers of the sheet's address, each within its bounds; the line that
// says what to change for the first that is not.
std::optional<std::string> judgeNumbers(const val& address, ExerciseSeries& series) {
  int level = kSheetLevel;
  struct Bound {
    const char* key;
    int high;
    std::string_view wants;
    int* value;
  };
  const Bound bounds[] = {
      {"numero", kMaxExerciseNumber, texts::kWantsNumber, &series.first},
      {"livello", static_cast<int>(kLevelPresets.size()), texts::kWantsLevel, &level},
      {"esercizi", kMaxSheetExercises, texts::kWantsCount, &series.count},
  };
  for (const Bound& bound : bounds) {
    const std::optional<std::string> value = given(address, bound.key);
    if (!value) continue;
    const std::optional<int> number = boundedNumber(*value, 1, bound.high);
    if (!number) return texts::sheetBadValue(bound.key, bound.wants, *value);
    *bound.value = *number;
  }
  series.level = level - 1;
  return std::nullopt;
}

// `folder`: the address of the page's folder, which opens the exercises
// with the name's query after it.
val seriesValue(const ExerciseSeries& series, bool drawn, const std::string& folder) {
  val out = val::object();
  out.set("name", series.name);
  out.set("drawn", drawn);
  out.set("level", series.level + 1);
  out.set("first", series.first);
  out.set("count", series.count);
  out.set("kind", static_cast<int>(series.kind));
  out.set("heading", texts::sheetHeading(series.name, series.level + 1, series.kind));
  out.set("howToOpen", texts::sheetHowToOpen(series.name, series.first, series.level + 1, series.kind));
  out.set("address",
          texts::sheetAddress(folder + texts::exerciseQuery(series.name, series.first, series.kind)));
  out.set("pupil", text(texts::kSheetPupil));
  out.set("date", text(texts::kSheetDate));
  out.set("print", text(texts::kPrint));
  out.set("keyHeading", texts::keyHeading(series.name, series.level + 1, series.kind));
  return out;
}

// The sheet an address asks for ({esercizio, numero, livello, esercizi,
// parentesi}, each a string or missing): the series with the sheet's texts, a new name
// drawn when none is given; or {fault}, the line that says what to change.
val sheetRequest(const val& address, const std::string& folder) {
  ExerciseSeries series{{}, kSheetLevel - 1, 1, kSheetExercises};
  // "?parentesi", with or without a value, as the page's own address takes it.
  if (given(address, "parentesi")) series.kind = ExerciseKind::Brackets;
  const std::optional<std::string> name = given(address, "esercizio");
  if (name) {
    if (const NameFault fault = nameFault(*name); fault != NameFault::None) {
      return faultValue(texts::sheetBadName(*name, fault));
    }
    series.name = normalisedName(*name);
  } else {
    CryptoRandom draws;
    series.name = newExerciseName(draws);
  }
  if (const std::optional<std::string> fault = judgeNumbers(address, series)) return faultValue(*fault);
  return seriesValue(series, !name, folder);
}

val workedValue(const WorkedExercise& worked) {
  val rows = val::array();
  for (const ShownRow& row : worked.rows) {
    val captions = val::array();
    for (const std::string& caption : row) captions.call<void>("push", caption);
    rows.call<void>("push", captions);
  }
  val out = val::object();
  out.set("number", worked.number);
  out.set("title", texts::sheetExercise(worked.number));
  out.set("rows", rows);
  out.set("result", worked.result);
  out.set("resultText", texts::keyResult(worked.result));
  return out;
}

// {name, level, first, count, kind}: the name normalised, the level 1 to 3
// as the sheet says it, the kind 0 for the classic exercise, 1 with brackets. Every exercise
// as workSeries works it: row 1 as drawn, each row as worked, the result.
val workedSeries(const val& request) {
  ExerciseSeries series;
  series.name = normalisedName(request["name"].as<std::string>());
  series.level = request["level"].as<int>() - 1;
  series.first = request["first"].as<int>();
  series.count = request["count"].as<int>();
  series.kind = numberOr(request["kind"], 0) == static_cast<int>(ExerciseKind::Brackets)
                    ? ExerciseKind::Brackets
                    : ExerciseKind::Classic;
  val out = val::array();
  for (const WorkedExercise& worked : workSeries(series)) out.call<void>("push", workedValue(worked));
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvi_sheet) {
  emscripten::function("sheetRequest", &sheetRequest);
  emscripten::function("workedSeries", &workedSeries);
}

}  // namespace quorvi::web
