// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's tables as the page reads them: every text, the panels'
// durations, the layout in both arrangements with its scaling, and the
// design's colours. The start panel reads a snapshot of the same answers,
// taken from the built core when the edition is built.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "board/board.h"
#include "board/colour.h"
#include "layout/layout.h"
#include "model/exercise_kind.h"
#include "model/exercise_state.h"
#include "model/texts.h"
#include "session/exercise_session.h"
#include "web/marshal.h"

namespace quorvi::web {
namespace {

// How long the panels that go by themselves stay, in milliseconds.
val durationsValue() {
  val out = val::object();
  out.set("noPanelMs", ExerciseSession::kNoPanelMs);
  out.set("refusalNoteMs", ExerciseSession::kRefusalNoteMs);
  return out;
}

val informationValue(ExerciseKind kind) {
  val lines = val::array();
  for (std::string_view line : texts::information(kind)) lines.call<void>("push", text(line));
  return lines;
}

val textsValue() {
  val out = val::object();
  out.set("caption", text(texts::kCaption));
  out.set("ok", text(texts::kOk));
  out.set("continua", text(texts::kContinua));
  out.set("startHint", text(texts::kStartHint));
  out.set("clickHint", text(texts::kClickHint));
  out.set("levelTitle", text(texts::kLevelTitle));
  out.set("menuItem", text(texts::kMenuItem));
  out.set("deleteKey", text(texts::kDeleteKey));
  out.set("deleteKeyName", text(texts::kDeleteKeyName));
  out.set("numberPadName", text(texts::kNumberPadName));
  out.set("internalFault", text(texts::kInternalFault));
  out.set("turnTheDevice", text(texts::kTurnTheDevice));
  out.set("answerBoxName", text(texts::kAnswerBoxName));
  out.set("boardName", text(texts::kBoardName));
  out.set("noPanelName", text(texts::kNoPanelName));
  out.set("keyboardInstructions", text(texts::kKeyboardInstructions));
  out.set("wrongAnswer", text(texts::kWrongAnswer));
  val levels = val::array();
  for (const LevelPreset& level : kLevelPresets) levels.call<void>("push", text(level.caption));
  out.set("levels", levels);
  out.set("startLevel", static_cast<int>(kStartLevel));
  out.set("information", informationValue(ExerciseKind::Classic));
  // Each kind's information message, by the kind's name.
  val byKind = val::object();
  for (const ExerciseKindName& kind : kExerciseKinds)
    byKind.set(text(kind.name), informationValue(kind.kind));
  out.set("informationOf", byKind);
  return out;
}

std::string_view padFaceKind(layout::PadKeyFace::Kind kind) {
  switch (kind) {
    case layout::PadKeyFace::Kind::Digit:
      return "digit";
    case layout::PadKeyFace::Kind::Delete:
      return "delete";
    case layout::PadKeyFace::Kind::Ok:
      return "ok";
  }
  return "digit";
}

// What each key of the number pad types, in reading order: { kind, digit },
// kind "digit", "delete" or "ok".
val padFacesValue() {
  val faces = val::array();
  for (const layout::PadKeyFace& face : layout::kPadKeys) {
    val out = val::object();
    out.set("kind", text(padFaceKind(face.kind)));
    if (face.kind == layout::PadKeyFace::Kind::Digit) out.set("digit", face.digit);
    faces.call<void>("push", out);
  }
  return faces;
}

// One arrangement's table: the window, every control's place, the pad's
// keys and how far the board moves from its design places.
template <std::size_t N>
void setArrangement(val& out, const layout::Rect& window, const std::array<layout::Placement, N>& table,
                    layout::Rect (*padKey)(int, int), int boardShift) {
  out.set("window", rectValue(window));
  val placements = val::object();
  for (const layout::Placement& p : table) placements.set(text(p.name), rectValue(p.design));
  out.set("placements", placements);
  val padKeys = val::array();
  for (int row = 0; row < layout::kPadRows; ++row) {
    for (int column = 0; column < layout::kPadColumns; ++column)
      padKeys.call<void>("push", rectValue(padKey(row, column)));
  }
  out.set("padKeys", padKeys);
  out.set("boardShift", boardShift);
}

// The first arrangement's table, and the upright one's as `upright`; the
// arrangements' names by their numbers, as the scaling module gives them.
val layoutValue() {
  val out = val::object();
  out.set("designHeight", layout::kDesignHeight);
  out.set("fontPoints", layout::kFontPoints);
  val arrangements = val::array();
  for (std::string_view name : layout::kArrangementNames) arrangements.call<void>("push", text(name));
  out.set("arrangements", arrangements);
  out.set("padFaces", padFacesValue());
  setArrangement(out, layout::kWindow, layout::kPlacements, &layout::padKey, 0);
  val upright = val::object();
  setArrangement(upright, layout::kUprightWindow, layout::kUprightPlacements, &layout::uprightPadKey,
                 layout::kUprightBoardShift);
  out.set("upright", upright);
  val rows = val::array();
  for (int r = 1; r <= Board::kRows; ++r) rows.call<void>("push", Board::cellsInRow(r));
  out.set("cellsInRow", rows);
  return out;
}

val cellDesign(int r, int c) {
  if (!Board::contains(r, c)) return val::null();
  const CellGeometry g = Board::designGeometry(r, c);
  return rectValue({g.left, g.top, g.width, g.height});
}

val scaledRect(const val& design, int m) { return rectValue(layout::scaledRect(rectOf(design), m)); }

int scaledPoints(int points, int m) { return layout::scaledPoints(points, m); }

int fittedScale(int screenHeight, int roomWidth, int roomHeight) {
  return layout::fittedScale(screenHeight, roomWidth, roomHeight);
}

int uprightScale(int screenHeight, int roomWidth, int roomHeight) {
  return layout::uprightScale(screenHeight, roomWidth, roomHeight);
}

std::string arrangement(int width, int height, int roomHeight) {
  return std::string(layout::arrangementName(layout::arrangementFor(width, height, roomHeight)));
}

std::string colourOf(const std::string& name) {
  for (const auto& [key, colour] : kNamedColours) {
    if (key == name) return colourText(colour);
  }
  return {};
}

// Every colour of the design by its name, as CSS writes it.
val coloursValue() {
  val out = val::object();
  for (const auto& [name, colour] : kNamedColours) out.set(text(name), colourText(colour));
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvi_tables) {
  emscripten::function("texts", &textsValue);
  emscripten::function("durations", &durationsValue);
  emscripten::function("layout", &layoutValue);
  emscripten::function("cellDesign", &cellDesign);
  emscripten::function("scaledRect", &scaledRect);
  emscripten::function("scaledPoints", &scaledPoints);
  emscripten::function("fittedScale", &fittedScale);
  emscripten::function("uprightScale", &uprightScale);
  emscripten::function("arrangement", &arrangement);
  emscripten::function("colour", &colourOf);
  emscripten::function("colours", &coloursValue);
}

}  // namespace quorvi::web
