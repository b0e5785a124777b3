// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where every control of the window stands, in design pixels at 96 dpi, and
// the one scaling that takes the design to a real screen. Plain data and
// arithmetic, so the desktop window and the page lay out the same board from
// the same numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace quorvi::layout {

struct Rect {
  int left;
  int top;
  int width;
  int height;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The layout is drawn for a screen this many pixels high.
inline constexpr int kDesignHeight = 500;
// The window's client area, below the menu bar, where it first opens.
inline constexpr Rect kWindow{174, 116, 680, 442};
// The font of the window and of every control that has one of its own.
inline constexpr int kFontPoints = 12;

// Each control relative to its parent: the panels and the buttons on the
// window, the question label, answer box and OK inside `calc`, the picture
// inside `Panel2`, the start panel's texts, levels and OK inside `Panel1`.
struct Placement {
  std::string_view name;
  Rect design;
};
inline constexpr std::array<Placement, 14> kPlacements{{
    {"calc", {400, 160, 217, 41}},
    {"Label1", {4, 10, 73, 20}},
    {"Edit1", {88, 10, 49, 28}},
    {"BitBtn1", {152, 8, 57, 25}},
    {"Panel2", {551, 72, 121, 121}},
    {"Image1", {4, 4, 112, 112}},
    {"continua", {432, 256, 75, 25}},
    {"Panel1", {216, 199, 390, 218}},
    {"Label3", {36, 50, 265, 20}},
    {"Label2", {36, 72, 314, 20}},
    {"livello", {36, 94, 185, 57}},
    {"BitBtn2", {256, 120, 97, 33}},
    // Below the last row, at the left: free whichever row is worked.
    {"refusalNote", {32, 388, 380, 24}},
    // Right of the question panel's column and below "NO!", clear of every
    // cell of every row, so no row is ever covered by a finger's keys.
    {"numberPad", {524, 210, 148, 164}},
}};

// nullptr for a name the table does not hold.
constexpr const Placement* placement(std::string_view name) {
  for (const Placement& p : kPlacements) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The number pad's keys, 1 2 3 / 4 5 6 / 7 8 9 / ⌫ 0 OK as on a telephone,
// each 44 x 36 with 4 between them and round the edge; relative to the pad.
inline constexpr int kPadRows = 4;
inline constexpr int kPadColumns = 3;
// What each key of the pad types, in reading order: key i stands in row
// i / kPadColumns, column i % kPadColumns.
struct PadKeyFace {
  enum class Kind : std::uint8_t { Digit, Delete, Ok };
  Kind kind;
  int digit = 0;  // Digit
};
inline constexpr std::array<PadKeyFace, std::size_t{kPadRows} * kPadColumns> kPadKeys{{
    {PadKeyFace::Kind::Digit, 1},
    {PadKeyFace::Kind::Digit, 2},
    {PadKeyFace::Kind::Digit, 3},
    {PadKeyFace::Kind::Digit, 4},
    {PadKeyFace::Kind::Digit, 5},
    {PadKeyFace::Kind::Digit, 6},
    {PadKeyFace::Kind::Digit, 7},
    {PadKeyFace::Kind::Digit, 8},
    {PadKeyFace::Kind::Digit, 9},
    {PadKeyFace::Kind::Delete},
    {PadKeyFace::Kind::Digit, 0},
    {PadKeyFace::Kind::Ok},
}};
// A key `width` x `height` of a pad whose keys stand 4 apart and 4 from its
// edge.
constexpr Rect keyOfPad(int row, int column, int width, int height) {
  constexpr int gap = 4;
  return {gap + column * (width + gap), gap + row * (height + gap), width, height};
}
constexpr Rect padKey(int row, int column) { return keyOfPad(row, column, 44, 36); }

// A cell's design size; every row lays its cells out one step apart.
inline constexpr int kCellWidth = 22;
inline constexpr int kCellHeight = 20;
inline constexpr int kCellStep = 24;

// The second arrangement, for a screen held upright (a tablet, a portrait
// monitor): the board across the screen's whole width, and the question
// panel, "NO!", "continua" and a larger number pad in the room below it, so
// that the board gets the cells the width allows and the pad a finger's
// keys. The board keeps its design places, moved up and left by
// kUprightBoardShift to a margin of 8 all round; the controls inside the
// panels stand where they do in the first arrangement.
inline constexpr int kUprightBoardShift = 24;
inline constexpr Rect kUprightWindow{0, 0, 614, 612};
// The controls that stand elsewhere upright; every other keeps its place
// in kPlacements.
inline constexpr Placement kUprightMoves[] = {
    {"calc", {8, 392, 217, 41}},
    {"Panel2", {233, 392, 121, 121}},
    // Where the question panel stood: the exercise is over, it is gone.
    {"continua", {79, 400, 75, 25}},
    {"Panel1", {112, 150, 390, 218}},
    {"refusalNote", {8, 356, 380, 24}},
    {"numberPad", {362, 392, 244, 212}},
};
constexpr std::array<Placement, kPlacements.size()> uprightPlacements() {
  std::array<Placement, kPlacements.size()> all = kPlacements;
  for (Placement& p : all) {
    for (const Placement& moved : kUprightMoves) {
      if (moved.name == p.name) p = moved;
    }
  }
  return all;
}
inline constexpr std::array<Placement, kPlacements.size()> kUprightPlacements = uprightPlacements();
constexpr Rect uprightPadKey(int row, int column) { return keyOfPad(row, column, 76, 48); }

// The smallest cell a child's finger can choose reliably, in the page's
// pixels (CSS pixels, 96 to the inch).
inline constexpr int kSmallestTouchCell = 24;

enum class Arrangement {
  kLandscape,
  kUpright,
  // Held upright on a screen too narrow for cells a finger can choose: the
  // child is asked to turn the device, and plays once it is turned.
  kTurnTheDevice,
};
// Each arrangement's name, by its number: the page's words for them.
inline constexpr std::string_view kArrangementNames[] = {"landscape", "upright", "turnTheDevice"};
static_assert(std::size(kArrangementNames) == static_cast<std::size_t>(Arrangement::kTurnTheDevice) + 1);
constexpr std::string_view arrangementName(Arrangement arrangement) {
  return kArrangementNames[static_cast<std::size_t>(arrangement)];
}

// The whole number nearest to numerator / denominator, halves going away from
// zero.
int nearestRatio(long long numerator, long long denominator);

// Edges are scaled, not sizes, so neighbouring controls stay neighbours:
// Left, Top, right and bottom edge each become nearest(edge * m / d).
Rect scaledRect(const Rect& design, int m, int d = kDesignHeight);
int scaledPoints(int points, int m, int d = kDesignHeight);

// M for a layout drawn `width` x `height` large at design height d: the
// screen's height, unless the room the window really gets is too small for
// the layout scaled by it; then the largest M at which the scaled layout
// still fits that room, so nothing needs to scroll. A room of zero width or
// height sets no limit. Never below 1.
int fittedScale(int screenHeight, int roomWidth, int roomHeight, int width = kWindow.width,
                int height = kWindow.height, int d = kDesignHeight);

// M for the upright arrangement, as fittedScale is for the first.
int uprightScale(int screenHeight, int roomWidth, int roomHeight);

// The arrangement for a viewport `width` x `height` whose room below the menu
// bar is `roomHeight` high: upright when it is taller than wide.
Arrangement arrangementFor(int width, int height, int roomHeight);

}  // namespace quorvi::layout
