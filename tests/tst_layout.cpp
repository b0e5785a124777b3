// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "board/board.h"
#include "board/layout.h"

namespace quorvi::layout {
namespace {

Rect cellDesign(int r, int c) {
  const CellGeometry g = Board::designGeometry(r, c);
  return {g.left, g.top, g.width, g.height};
}

struct ScreenCase {
  const char* name;
  int m;
  Rect firstCell;
  int points;
};

class Scaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Scaling, CellOneOneAndItsFont) {
  const ScreenCase& t = GetParam();
  EXPECT_EQ(scaledRect(cellDesign(1, 1), t.m), t.firstCell);
  EXPECT_EQ(scaledPoints(kFontPoints, t.m), t.points);
}

INSTANTIATE_TEST_SUITE_P(Screens, Scaling,
                         ::testing::Values(ScreenCase{"Design", 500, {32, 32, 22, 20}, 12},
                                           ScreenCase{"Height768", 768, {49, 49, 34, 31}, 18},
                                           ScreenCase{"Height1080", 1080, {69, 69, 48, 43}, 26}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           return std::string(info.param.name);
                         });

// Edges are scaled, so two cells side by side stay side by side with the
// same gap rounding, never overlapping.
TEST(Scaling, NeighboursNeverOverlap) {
  for (int m : {333, 500, 617, 768, 900, 1080, 1441, 2160}) {
    for (int c = 1; c < Board::cellsInRow(1); ++c) {
      const Rect left = scaledRect(cellDesign(1, c), m);
      const Rect right = scaledRect(cellDesign(1, c + 1), m);
      EXPECT_LE(left.left + left.width, right.left) << "M " << m << ", column " << c;
    }
  }
}

TEST(NearestRatio, HalvesGoAwayFromZero) {
  EXPECT_EQ(nearestRatio(5, 2), 3);
  EXPECT_EQ(nearestRatio(-5, 2), -3);
  EXPECT_EQ(nearestRatio(7, -2), -4);
  EXPECT_EQ(nearestRatio(4, 3), 1);
}

struct FitCase {
  const char* name;
  int screenHeight, roomWidth, roomHeight;
  int m;
};

class FittedScale : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedScale, LargestThatFits) {
  const FitCase& t = GetParam();
  const int m = fittedScale(t.screenHeight, t.roomWidth, t.roomHeight);
  EXPECT_EQ(m, t.m);
  if (t.roomWidth > 0 && t.roomHeight > 0) {
    const Rect window = scaledRect({0, 0, kWindow.width, kWindow.height}, m);
    EXPECT_LE(window.width, t.roomWidth);
    EXPECT_LE(window.height, t.roomHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, FittedScale,
                         ::testing::Values(FitCase{"NoRoomGivenTakesTheScreen", 768, 0, 0, 768},
                                           FitCase{"RoomyKeepsTheScreenHeight", 768, 1366, 740, 768},
                                           FitCase{"ShortRoomLimits", 768, 1366, 600, 678},
                                           FitCase{"NarrowRoomLimits", 768, 900, 740, 661},
                                           FitCase{"TinyRoomNeverBelowOne", 768, 1, 1, 1}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Placements, EveryControlHasOneAndThePadClearsTheBoard) {
  for (const char* name : {"calc", "Label1", "Edit1", "BitBtn1", "Panel2", "Image1", "continua", "Panel1",
                           "Label3", "Label2", "livello", "BitBtn2", "refusalNote", "numberPad"}) {
    EXPECT_NE(placement(name), nullptr) << name;
  }
  EXPECT_EQ(placement("nothing"), nullptr);
  const Rect pad = placement("numberPad")->design;
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      const Rect cell = cellDesign(r, c);
      const bool apart = cell.left + cell.width <= pad.left || cell.top + cell.height <= pad.top ||
                         cell.top >= pad.top + pad.height;
      EXPECT_TRUE(apart) << "cell " << r << "," << c;
    }
  }
}

}  // namespace
}  // namespace quorvi::layout
