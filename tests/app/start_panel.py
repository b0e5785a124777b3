#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the running program put its start panel, and at what scale, as it
tells a screen reader: for x_server_test.sh, which compares it with the
screenshot.

Usage: start_panel.py LEFT TOP WIDTH HEIGHT SCREEN_HEIGHT. The first four
are the client area below the menu bar as the test measured it on the
screen, the last the screen's height. Reads over AT-SPI the layout the
program laid out in that client area and the start panel on it, and checks
the layout's scale M against the room: the layout is the designed client
area (680 x 442 for a screen 500 high) scaled by M / 500, it starts at the
client area's corner, and M is the screen's height, or less where that
would not fit the room, then the largest that does; the start panel is its
designed place scaled by the same M. Prints the panel's place relative to
the client area and M: "left top width height M".
"""
import os
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_board import fail, showing, wait_for, wait_for_application  # noqa: E402

DESIGN_CLIENT = (680, 442)
DESIGN_HEIGHT = 500
DESIGN_START_PANEL = (216, 199, 390, 218)  # on the layout


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def start_panel(app):
    """The frame that holds the level choice, shown at the start."""
    level = pyatspi.findDescendant(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and showing(n))
    node = level
    while node is not None and node.getRole() != pyatspi.ROLE_FRAME:
        node = node.parent
    return node if node is not None and node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION else None


def nearest(numerator, denominator):
    return (2 * numerator + denominator) // (2 * denominator)


def scaled(rect, m):
    """A designed rectangle at M: each edge to the nearest pixel."""
    left, top, width, height = rect
    edges = [nearest(e * m, DESIGN_HEIGHT) for e in (left, top, left + width, top + height)]
    return edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]


def scale_of(layout_size, screen_height):
    """The M whose scaling of the designed client area gives the layout's
    size; fails unless exactly one does."""
    found = [m for m in range(1, 4 * screen_height + 1)
             if tuple(nearest(edge * m, DESIGN_HEIGHT) for edge in DESIGN_CLIENT) == layout_size]
    if len(found) != 1:
        fail("a layout of %dx%d is not the designed %dx%d scaled by one M (%s)"
             % (layout_size + DESIGN_CLIENT + (found,)))
    return found[0]


def main():
    cx, cy, room_width, room_height, screen_height = map(int, sys.argv[1:6])
    app = wait_for_application()
    panel = wait_for("the start panel", lambda: start_panel(app))
    px, py, pw, ph = extents(panel)
    lx, ly, lw, lh = extents(panel.parent)
    print("layout %dx%d at %d,%d; start panel %dx%d at %d,%d" % (lw, lh, lx, ly, pw, ph, px, py), file=sys.stderr)
    if (lx, ly) != (cx, cy):
        fail("the layout starts at %d,%d, not at the client area's corner %d,%d" % (lx, ly, cx, cy))
    m = scale_of((lw, lh), screen_height)
    design_width, design_height = DESIGN_CLIENT
    # Fits: the designed client area at M / 500 takes no more than the room.
    if design_width * m > DESIGN_HEIGHT * room_width or design_height * m > DESIGN_HEIGHT * room_height:
        fail("M = %d: the layout does not fit a client area of %dx%d" % (m, room_width, room_height))
    if m > screen_height:
        fail("M = %d is larger than the screen's height %d" % (m, screen_height))
    # The largest: the screen's height, or one more would not fit.
    if m < screen_height and design_width * (m + 1) <= DESIGN_HEIGHT * room_width and \
            design_height * (m + 1) <= DESIGN_HEIGHT * room_height:
        fail("M = %d, though %d fits a client area of %dx%d too" % (m, m + 1, room_width, room_height))
    if (px - lx, py - ly, pw, ph) != scaled(DESIGN_START_PANEL, m):
        fail("M = %d: the start panel is %dx%d at %d,%d on the layout, not %dx%d at %d,%d"
             % ((m, pw, ph, px - lx, py - ly) + scaled(DESIGN_START_PANEL, m)[2:] + scaled(DESIGN_START_PANEL, m)[:2]))
    print(px - cx, py - cy, pw, ph, m)


if __name__ == "__main__":
    main()
