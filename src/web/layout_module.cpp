// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout's scaling alone, as a WebAssembly module of about a kilobyte
// with no imports and no glue: the page lays out its start panel with it
// while the core, a hundred times larger, is still on its way. The same
// functions the core, the binding and the desktop window call, so the start
// panel stands exactly where the core puts it a moment later.
//
// A rectangle goes in and out as four numbers: a module without glue hands
// JavaScript numbers only.

#include <emscripten/emscripten.h>

#include "layout/layout.h"

namespace {

quorvi::layout::Rect scaled(int left, int top, int width, int height, int m) {
  return quorvi::layout::scaledRect({left, top, width, height}, m);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int fittedScale(int screenHeight, int roomWidth, int roomHeight) {
  return quorvi::layout::fittedScale(screenHeight, roomWidth, roomHeight);
}

EMSCRIPTEN_KEEPALIVE int uprightScale(int screenHeight, int roomWidth, int roomHeight) {
  return quorvi::layout::uprightScale(screenHeight, roomWidth, roomHeight);
}

// The arrangement as its number, which the layout's table names
// (layout::kArrangementNames, the core's `arrangements`).
EMSCRIPTEN_KEEPALIVE int arrangementFor(int width, int height, int roomHeight) {
  return static_cast<int>(quorvi::layout::arrangementFor(width, height, roomHeight));
}

EMSCRIPTEN_KEEPALIVE int scaledPoints(int points, int m) { return quorvi::layout::scaledPoints(points, m); }

EMSCRIPTEN_KEEPALIVE int scaledLeft(int left, int top, int width, int height, int m) {
  return scaled(left, top, width, height, m).left;
}

EMSCRIPTEN_KEEPALIVE int scaledTop(int left, int top, int width, int height, int m) {
  return scaled(left, top, width, height, m).top;
}

EMSCRIPTEN_KEEPALIVE int scaledWidth(int left, int top, int width, int height, int m) {
  return scaled(left, top, width, height, m).width;
}

EMSCRIPTEN_KEEPALIVE int scaledHeight(int left, int top, int width, int height, int m) {
  return scaled(left, top, width, height, m).height;
}

}  // extern "C"
