// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/class_options.h"

#include "model/exercise_name.h"
#include "model/exercise_state.h"
#include "model/texts.h"

namespace quorvi {
namespace {

// Arguments become a request in two steps. take stores each raw value in given_, indexed by
// option, as a view into the argument strings, so those must outlive the call to judge. judge then
// checks the file, the name and the numbers in that order and stops at the first fault. Fields
// filled before a fault stay filled, so the request counts only when judge returns true.
constexpr int kMaxLevel = static_cast<int>(kLevelPresets.size());

}  // namespace

std::optional<std::size_t> ClassOptions::take(std::span<const char* const> rest, std::ostream& err) {
  const std::string_view given = rest.front();
  for (std::size_t option = 0; option < kOptions; ++option) {
    const std::string_view name = kNames[option];
    if (!given.starts_with(name)) continue;
    const std::string_view after = given.substr(name.size());
    // A longer word is no match: "--livello3" leaves "3" and is passed over, while "--livello=3"
    // leaves "=3".
    if (!after.empty() && after.front() != '=') continue;
    if (given_[option]) {
      err << texts::givenTwice(name);
      return std::nullopt;
    }
    if (!after.empty()) {
      // "--foglio=" stores an empty value, which still counts as given, so a second --foglio is
      // refused.
      given_[option] = after.substr(1);
      return 1;
    }
    if (rest.size() < 2) {
      err << texts::missingValue(name);
      return std::nullopt;
    }
    given_[option] = rest[1];
    return 2;
  }
  return 0;
}

bool ClassOptions::judge(ProgramRequest& request, std::ostream& err) const {
  if (given_[Sheet]) {
    const std::string_view file = *given_[Sheet];
    // take accepts whatever follows as the value, so "--foglio --livello" arrives here with
    // "--livello" as the file; the leading dash refuses it.
    if (file.empty() || file.front() == '-') {
      err << texts::badValue(kNames[Sheet], texts::kWantsFile, file);
      return false;
    }
    request.sheet = file;
  }
  return judgeName(request, err) && judgeNumbers(request, err);
}

bool ClassOptions::judgeName(ProgramRequest& request, std::ostream& err) const {
  if (!given_[Name]) return true;
  const std::string_view name = *given_[Name];
  if (const NameFault fault = nameFault(name); fault != NameFault::None) {
    err << texts::badName(name, fault);
    return false;
  }
  request.name = normalisedName(name);
  return true;
}

bool ClassOptions::judgeNumbers(ProgramRequest& request, std::ostream& err) const {
  struct Bound {
    Option option;
    int high;
    std::string_view wants;
    Option needs;
    int* value;
  };
  const Bound bounds[] = {
      {Number, kMaxExerciseNumber, texts::kWantsNumber, Name, &request.first},
      {Level, kMaxLevel, texts::kWantsLevel, Sheet, &request.level},
      {Count, kMaxSheetExercises, texts::kWantsCount, Sheet, &request.count},
  };
  for (const Bound& bound : bounds) {
    if (!given_[bound.option]) continue;
    // --numero 5 without --esercizio stops here, before its value is read.
    if (!given_[bound.needs]) {
      err << texts::onlyWith(kNames[bound.option], kNames[bound.needs]);
      return false;
    }
    const std::optional<int> value = boundedNumber(*given_[bound.option], 1, bound.high);
    if (!value) {
      err << texts::badValue(kNames[bound.option], bound.wants, *given_[bound.option]);
      return false;
    }
    *bound.value = *value;
  }
  return true;
}

}  // namespace quorvi
