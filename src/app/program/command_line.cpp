// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program/command_line.h"

#include <cstdint>
#include <string_view>

#include "model/texts.h"

namespace quorvi {
namespace {

// From the project's version in CMake (src/app/CMakeLists.txt).
constexpr std::string_view kVersion = QUORVI_VERSION;

// The kind with brackets, as a menu's action of the desktop file asks for it.
constexpr std::string_view kBracketsOption = "--parentesi";

// The exit code of a refused command line, as for a usage error elsewhere.
constexpr int kUsageError = 2;

// How one of Qt's options takes its value: none, the next argument, joined
// to its name by '=' ("-style=fusion"), or either way.
enum class Takes : std::uint8_t { Nothing, Next, Joined, NextOrJoined };

struct QtOption {
  std::string_view name;  // without its dash
  Takes takes;
};

// The options QGuiApplication and QApplication take off the command line
// before the program would see them, as documented for every Qt program: a
// session manager restarts a program with -session, a desktop or a teacher
// may pass -platform, -style, -reverse or -display. The last two of the first
// group are the X server's own (Qt's X11 platform reads them).
constexpr QtOption kQtOptions[] = {
    {"platform", Takes::Next},        {"platformpluginpath", Takes::Next},
    {"platformtheme", Takes::Next},   {"plugin", Takes::Next},
    {"qmljsdebugger", Takes::Joined}, {"qwindowgeometry", Takes::Next},
    {"qwindowicon", Takes::Next},     {"qwindowtitle", Takes::Next},
    {"reverse", Takes::Nothing},      {"session", Takes::Next},
    {"display", Takes::Next},         {"geometry", Takes::Next},
    {"style", Takes::NextOrJoined},   {"stylesheet", Takes::NextOrJoined},
    {"widgetcount", Takes::Nothing},
};

// How many arguments from the first of `rest` on make one of Qt's options,
// with one dash or two, as Qt reads them; 0 when they make none.
std::size_t qtOptionLength(std::span<const char* const> rest) {
  std::string_view given = rest.front();
  if (given.starts_with("--")) given.remove_prefix(1);
  if (!given.starts_with('-')) return 0;
  given.remove_prefix(1);
  const std::size_t equals = given.find('=');
  const bool joined = equals != std::string_view::npos;
  for (const QtOption& option : kQtOptions) {
    if (option.name != given.substr(0, equals)) continue;
    switch (option.takes) {
      case Takes::Nothing:
        return joined ? 0 : 1;
      case Takes::Joined:
        return joined ? 1 : 0;
      case Takes::NextOrJoined:
        if (joined) return 1;
        [[fallthrough]];
      case Takes::Next:
        return !joined && rest.size() > 1 ? 2 : 0;
    }
  }
  return 0;
}

int answer(std::string_view option, std::ostream& out) {
  if (option == "--help") {
    out << texts::kUsage;
  } else {
    out << texts::kVersionPrefix << kVersion << '\n';
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace

std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err, ExerciseKind& kind) {
  std::string_view first;  // the first of --help and --version, which answers
  for (auto rest = arguments.subspan(1); !rest.empty();) {
    const std::string_view given = rest.front();
    if (given == "--help" || given == "--version") {
      if (first.empty()) first = given;
      rest = rest.subspan(1);
    } else if (const std::size_t length = qtOptionLength(rest); length > 0) {
      rest = rest.subspan(length);  // Qt takes it when it starts
    } else if (given == kBracketsOption) {
      kind = ExerciseKind::Brackets;
      rest = rest.subspan(1);
    } else {
      err << texts::kUnknownOptionPrefix << given << texts::kUnknownOptionSuffix << texts::kUsage;
      return kUsageError;
    }
  }
  if (first.empty()) return std::nullopt;
  return answer(first, out);
}

}  // namespace quorvi
