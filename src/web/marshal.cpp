// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/marshal.h"

#include <cstdint>

#include "model/texts.h"
#include "session/spoken.h"

namespace quorvi::web {
namespace {

std::string_view kindName(CellKind kind) {
  switch (kind) {
    case CellKind::Number:
      return "number";
    case CellKind::Operator:
      return "operator";
    case CellKind::Equals:
      return "equals";
    case CellKind::Result:
      return "result";
    case CellKind::Bracket:
      return "bracket";
  }
  // Reached only by a value outside the listed kinds. The switch has no default, so a compiler
  // that checks enum switches can point out a kind added without a name here.
  return "number";
}

}  // namespace

// Each channel gives exactly two lower-case digits, high half first, so the text is seven
// characters for any colour. A channel of 60 gives 60 >> 4 = 3 and 60 & 0xF = 12, hence "3c"; a
// channel of 0 gives "00".
std::string colourText(TColor colour) {
  static constexpr char kHex[] = "0123456789abcdef";
  const Rgb rgb = toRgb(colour);
  std::string css = "#";
  for (std::uint8_t part : {rgb.red, rgb.green, rgb.blue}) {
    css += kHex[part >> 4];
    css += kHex[part & 0xF];
  }
  return css;
}

std::string_view phaseName(Phase phase) {
  switch (phase) {
    case Phase::ChoosingLevel:
      return "choosingLevel";
    case Phase::Working:
      return "working";
    case Phase::Asking:
      return "asking";
    case Phase::Finished:
      return "finished";
  }
  return "choosingLevel";
}

// A snapshot: the object holds the cell as it stands at the call and does not follow the board
// afterwards, so a changed cell has to be marshalled again. r and c go to the board as given,
// without a range check here.
val cellValue(const Board& board, int r, int c) {
  const BoardCell& cell = board.cell(r, c);
  val out = val::object();
  out.set("r", r);
  out.set("c", c);
  out.set("caption", text(cell.caption));
  out.set("kind", text(kindName(cell.kind)));
  out.set("sign", text(cellSign(cell)));
  out.set("word", text(cellInWords(cell)));
  out.set("place", text(texts::cellPlace(r, c)));
  out.set("colour", text(colourText(cell.colour)));
  out.set("visible", cell.visible);
  out.set("enabled", cell.enabled);
  out.set("id", text(Board::cellName(r, c)));  // the element's id, as the desktop names its widget
  return out;
}

val rectValue(const layout::Rect& rect) {
  val out = val::object();
  out.set("left", rect.left);
  out.set("top", rect.top);
  out.set("width", rect.width);
  out.set("height", rect.height);
  return out;
}

// All four fields are read as numbers with no fallback, unlike a field read through numberOr, so
// the page has to pass a complete rectangle.
layout::Rect rectOf(const val& rect) {
  return {rect["left"].as<int>(), rect["top"].as<int>(), rect["width"].as<int>(), rect["height"].as<int>()};
}

val place(int r, int c) {
  val detail = val::object();
  detail.set("r", r);
  detail.set("c", c);
  return detail;
}

}  // namespace quorvi::web
