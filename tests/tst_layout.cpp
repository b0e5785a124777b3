// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "board/board.h"
#include "layout/layout.h"

namespace quorvi::layout {
namespace {

// Gives a cell's place in the design's own units, before any scaling, as the Rect that the layout
// functions take. Rows and columns count from 1.
Rect cellDesign(int r, int c) {
  const CellGeometry g = Board::designGeometry(r, c);
  return {g.left, g.top, g.width, g.height};
}

struct ScreenCase {
  const char* name;
  // Scale in 500ths of the design: at 500 everything keeps its size, at 768 it grows by a factor
  // of 1.536.
  int m;
  // Left, top, width and height, the last two taken between rounded edges. At 768 the left edge 32
  // becomes 49.15, so 49, and the right edge 54 becomes 82.94, so 83, which makes the width 34.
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
  // Scales such as 333, 617 and 1441 put edges on fractions of a pixel, where rounding could push
  // one cell into the next.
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
  // The sign may come from the divisor: 7 over -2 is -3.5, which goes to -4.
  EXPECT_EQ(nearestRatio(7, -2), -4);
  EXPECT_EQ(nearestRatio(4, 3), 1);
}

struct FitCase {
  const char* name;
  // A room of 0 by 0 means that none is given, and the screen height alone then sets the scale.
  int screenHeight, roomWidth, roomHeight;
  int m;
};

class FittedScale : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedScale, LargestThatFits) {
  const FitCase& t = GetParam();
  const int m = fittedScale(t.screenHeight, t.roomWidth, t.roomHeight);
  // The size checks below would also pass for a scale that is too small; the exact value is what
  // shows it to be the largest.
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
      // There is no test for a cell to the right of the pad: level with the pad, a cell has to end
      // left of it, so one that starts beyond the pad's right edge fails.
      const bool apart = cell.left + cell.width <= pad.left || cell.top + cell.height <= pad.top ||
                         cell.top >= pad.top + pad.height;
      EXPECT_TRUE(apart) << "cell " << r << "," << c;
    }
  }
}

struct ViewportCase {
  const char* name;
  int width, height;
  Arrangement arrangement;
};

class Arrangements : public ::testing::TestWithParam<ViewportCase> {};

// The page's menu bar takes 24 pixels off the room.
TEST_P(Arrangements, ForEachScreen) {
  const ViewportCase& t = GetParam();
  EXPECT_EQ(arrangementFor(t.width, t.height, t.height - 24), t.arrangement);
}

// A square screen counts as landscape, and the landscape screens here play as they are, even at
// 360 high. Among the upright ones a width of 768 is enough to play, while 600 and less ask for
// the device to be turned.
INSTANTIATE_TEST_SUITE_P(
    Screens, Arrangements,
    ::testing::Values(ViewportCase{"Laptop", 1366, 768, Arrangement::kLandscape},
                      ViewportCase{"Square", 800, 800, Arrangement::kLandscape},
                      ViewportCase{"PhoneOnItsSide", 844, 390, Arrangement::kLandscape},
                      ViewportCase{"SmallPhoneOnItsSide", 640, 360, Arrangement::kLandscape},
                      ViewportCase{"TabletUpright", 768, 1024, Arrangement::kUpright},
                      ViewportCase{"LargerTabletUpright", 820, 1180, Arrangement::kUpright},
                      ViewportCase{"PortraitMonitor", 1080, 1920, Arrangement::kUpright},
                      ViewportCase{"SmallTabletUpright", 600, 960, Arrangement::kTurnTheDevice},
                      ViewportCase{"PhoneUpright", 390, 844, Arrangement::kTurnTheDevice},
                      ViewportCase{"SmallPhoneUpright", 360, 640, Arrangement::kTurnTheDevice}),
    [](const ::testing::TestParamInfo<ViewportCase>& info) { return std::string(info.param.name); });

// Upright, the whole board moves left and up by the same amount and its cells keep their size, so
// only the margins change.
Rect uprightCell(int r, int c) {
  Rect cell = cellDesign(r, c);
  cell.left -= kUprightBoardShift;
  cell.top -= kUprightBoardShift;
  return cell;
}

// A missing name marks the test as failed but lets it go on with an empty Rect. An ASSERT would
// not compile here, since it returns without a value and needs a void function.
Rect uprightPlace(const char* name) {
  for (const Placement& p : kUprightPlacements) {
    if (p.name == name) return p.design;
  }
  ADD_FAILURE() << name << " has no upright place";
  return {};
}

// Edges that touch count as apart, because left + width is the first position past the rectangle.
bool apart(const Rect& a, const Rect& b) {
  return a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top ||
         b.top + b.height <= a.top;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// Upright, the board spans the window's width with the same margin on both
// sides, and the question panel, "NO!", the pad and "continua" stand below
// it and below the refusal note, none over another, the pad's keys inside
// the pad. The same controls have a place in both arrangements.
TEST(Upright, BoardAcrossTheWidthAndThePanelsBelowIt) {
  // Equal sizes and a find for each name together show that both tables name the same controls,
  // provided no name is repeated. If the sizes differ, the test stops here.
  ASSERT_EQ(kUprightPlacements.size(), kPlacements.size());
  for (const Placement& p : kPlacements) uprightPlace(std::string(p.name).c_str());
  int right = 0;
  int bottom = 0;
  for (int r = 1; r <= Board::kRows; ++r) {
    for (int c = 1; c <= Board::cellsInRow(r); ++c) {
      const Rect cell = uprightCell(r, c);
      EXPECT_TRUE(inside(cell, kUprightWindow)) << "cell " << r << "," << c;
      right = std::max(right, cell.left + cell.width);
      bottom = std::max(bottom, cell.top + cell.height);
    }
  }
  // By now right is the furthest edge of all the cells, so this compares the margin on the right
  // with the one left of cell 1,1.
  EXPECT_EQ(kUprightWindow.width - right, uprightCell(1, 1).left);
  const Rect note = uprightPlace("refusalNote");
  EXPECT_GE(note.top, bottom);
  const char* below[] = {"calc", "Panel2", "numberPad", "continua"};
  for (const char* name : below) {
    EXPECT_GE(uprightPlace(name).top, note.top + note.height) << name;
    EXPECT_TRUE(inside(uprightPlace(name), kUprightWindow)) << name;
  }
  EXPECT_TRUE(apart(uprightPlace("calc"), uprightPlace("Panel2")));
  for (const char* name : {"calc", "Panel2", "continua"}) {
    EXPECT_TRUE(apart(uprightPlace(name), uprightPlace("numberPad"))) << name;
  }
  EXPECT_TRUE(apart(uprightPlace("continua"), uprightPlace("Panel2")));
  EXPECT_TRUE(inside(uprightPlace("Panel1"), kUprightWindow));
  const Rect pad = uprightPlace("numberPad");
  for (int row = 0; row < kPadRows; ++row) {
    for (int column = 0; column < kPadColumns; ++column) {
      // A key's place is measured from the pad's own corner, so it is compared with a rectangle at
      // 0,0 of the pad's size.
      EXPECT_TRUE(inside(uprightPadKey(row, column), {0, 0, pad.width, pad.height})) << row << "," << column;
    }
  }
}

// Wherever the page plays upright, at any width and any height taller than
// it, a cell is a finger's target and so is every key of the pad; wherever
// it asks to be turned, the cells would not be.
TEST(Upright, PlaysOnlyWhereACellIsAFingersTarget) {
  for (int width = 320; width <= 1600; width += 7) {
    // All three heights exceed the width, from barely upright to twice as tall, so landscape must
    // not come up.
    for (int height : {width + 1, width * 4 / 3, width * 2}) {
      const int room = height - 24;
      const Arrangement arrangement = arrangementFor(width, height, room);
      ASSERT_NE(arrangement, Arrangement::kLandscape) << width << "x" << height;
      const int m = uprightScale(height, width, room);
      int smallest = std::numeric_limits<int>::max();
      for (int c = 1; c <= Board::cellsInRow(1); ++c) {
        const Rect cell = scaledRect(uprightCell(1, c), m);
        // Rounded edges can make cells of equal design width differ by a pixel, so the whole row
        // is searched for the smallest side.
        smallest = std::min({smallest, cell.width, cell.height});
      }
      if (arrangement != Arrangement::kUpright) {
        // This check and the one for upright play both accept a cell of exactly the smallest size,
        // so at that border either arrangement passes.
        EXPECT_LE(smallest, kSmallestTouchCell) << width << "x" << height;
        continue;
      }
      EXPECT_GE(smallest, kSmallestTouchCell) << width << "x" << height;
      const Rect key = scaledRect(uprightPadKey(0, 0), m);
      EXPECT_GE(std::min(key.width, key.height), 44) << width << "x" << height;
      EXPECT_LE(scaledRect(kUprightWindow, m).width, width) << width << "x" << height;
      EXPECT_LE(scaledRect(kUprightWindow, m).height, room) << width << "x" << height;
    }
  }
}

// The page's line that a name in its address was not used stands inside the
// start panel, clear of its texts, its levels and its OK, in both
// arrangements.
TEST(Placements, TheNameNoteStandsInTheStartPanelClearOfItsControls) {
  for (const auto* table : {&kPlacements, &kUprightPlacements}) {
    // Does the work of uprightPlace for whichever table the loop is at. Both returns must give a
    // Rect, since a lambda without a stated return type has to deduce the same type from each.
    const auto find = [table](std::string_view name) {
      for (const Placement& p : *table) {
        if (p.name == name) return p.design;
      }
      ADD_FAILURE() << name << " has no place";
      return Rect{};
    };
    const Rect panel = find("Panel1");
    const Rect note = find("nameNote");
    // The note is placed relative to the panel, as are the controls it is compared with, hence the
    // corner at 0,0.
    EXPECT_TRUE(inside(note, {0, 0, panel.width, panel.height}));
    for (const char* control : {"Label3", "Label2", "livello", "BitBtn2"}) {
      EXPECT_TRUE(apart(note, find(control))) << control;
    }
  }
}

}  // namespace
}  // namespace quorvi::layout
