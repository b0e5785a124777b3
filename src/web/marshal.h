// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The core's values as JavaScript takes them: the one place that knows how
// a colour, a rectangle, a cell or a phase is written for the page.

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "board/board.h"
#include "board/colour.h"
#include "layout/layout.h"
#include "steps/exercise_events.h"

namespace quorvi::web {

using emscripten::val;

// embind hands a std::string to JavaScript as UTF-8.
inline val text(std::string_view s) { return val(std::string(s)); }

// "#rrggbb", as CSS writes it.
std::string colourText(TColor colour);
std::string_view phaseName(Phase phase);

// Everything a view draws of cell (r, c), and what a screen reader says of it.
val cellValue(const Board& board, int r, int c);
// `value` when it is a number, else `otherwise`: a field a page may leave out.
int numberOr(const val& value, int otherwise);
// { r, c }
val place(int r, int c);
// { left, top, width, height }, both ways.
val rectValue(const layout::Rect& rect);
layout::Rect rectOf(const val& rect);

}  // namespace quorvi::web
