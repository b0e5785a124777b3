#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every text of the real program's window, measured on screenshots.

Usage: text_contrast_test.py QUORVI WORK light|dark. The X server, a private
session bus with the accessibility bus and, for "dark", the platform theme's
dark palette are set up by desktop_x_test.sh.

The program is played from the start panel to "continua": the start panel's
texts and level items and the menu bar; row 1, with the keyboard's frame on
its first cell; an operand cell held down (red) and an operation held down
(lime); the question and its typed answer; the worked cells, greyed; and
"continua". Where each text stands is read through AT-SPI; in that box of
the screenshot the commonest colour is the background and the colour that
stands out most from it is the core of the text. Each must read at 4.5 : 1
or more; the texts on the design's own backgrounds must be black, the greyed
ones (110, 110, 110). On the dark desktop the menu bar must be dark, or the
palette never reached the program.
"""
import os
import re
import subprocess
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_board import (application, cells, fail, focused_place, pump, showing, start_program,  # noqa: E402
                         stop_program, wait_for)
from contrast import contrast, luminance  # noqa: E402
from expression import first_step, value  # noqa: E402
from screen import screenshot  # noqa: E402

BLACK = (0, 0, 0)
GREYED = (110, 110, 110)


def histogram(shot, box):
    """{(r, g, b): pixels} inside box (x, y, width, height) of the screenshot."""
    x, y, w, h = box
    report = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-format", "%c",
                             "histogram:info:-"], check=True, capture_output=True, text=True).stdout
    counts = {}
    for m in re.finditer(r"^\s*(\d+): \(\s*(\d+),\s*(\d+),\s*(\d+)", report, re.M):
        counts[tuple(map(int, m.groups()[1:]))] = int(m.group(1))
    return counts


def extents(node, inset=0):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x + inset, e.y + inset, e.width - 2 * inset, e.height - 2 * inset)


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=10, stdin=subprocess.DEVNULL)


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def find(app, what, predicate, program):
    return wait_for(what, lambda: pyatspi.findDescendant(app, lambda n: showing(n) and predicate(n)), program)


def near(a, b, tolerance=3):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


class Readings:
    def __init__(self):
        self.rows = []

    def read(self, shot, what, box, exact=None):
        counts = histogram(shot, box)
        if not counts:
            fail("nothing on screen for %s at %s" % (what, box))
        background = max(counts, key=counts.get)
        ink = max(counts, key=lambda colour: contrast(colour, background))
        ratio = contrast(ink, background)
        problem = ""
        if ratio < 4.5:
            problem = "reads only %.2f : 1" % ratio
        elif exact is not None and not near(ink, exact):
            problem = "is %s, not %s" % (ink, exact)
        self.rows.append((what, ink, background, ratio, problem))
        print("%-36s %-16s on %-16s %5.2f : 1 %s" % (what, ink, background, ratio, problem))

    def check(self):
        wrong = [row for row in self.rows if row[4]]
        if wrong:
            fail("; ".join("%s: %s on %s %s" % (what, ink, bg, problem) for what, ink, bg, _, problem in wrong))


def main():
    program_path, work, kind = sys.argv[1:4]
    program = start_program(program_path, os.path.join(work, "program.log"))
    try:
        play(program, work, kind)
    finally:
        stop_program(program)


def play(program, work, kind):
    readings = Readings()
    app = wait_for('the application "Quorvi" on the accessibility bus', application, program)
    label3 = find(app, "the start panel", lambda n: n.name.startswith("Dopo aver scelto"), program)
    label2 = find(app, "the start panel's second line", lambda n: n.name.startswith("Clicca col mouse"), program)
    group = find(app, "the level choice", lambda n: n.name == "Grado di difficolt\u00e0", program)
    items = [find(app, "the level %d" % level, lambda n, level=level: n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                  and n.name == str(level), program) for level in (1, 2, 3)]
    menu = find(app, "the menu", lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Informazioni",
                program)
    pump(1.0)  # painted
    shot = screenshot(work, "start.png")
    menu_box = extents(menu)
    menu_counts = histogram(shot, menu_box)
    menu_background = max(menu_counts, key=menu_counts.get)
    print("%s desktop: the menu bar is %s" % (kind, menu_background))
    if kind == "dark" and luminance(menu_background) > 0.1:
        fail("the menu bar is %s: the dark palette did not reach the program" % (menu_background,))
    readings.read(shot, "start panel: first line", extents(label3), BLACK)
    readings.read(shot, "start panel: second line", extents(label2), BLACK)
    # The group's title, above its items.
    gx, gy, gw, _ = extents(group)
    readings.read(shot, "start panel: level choice's title", (gx, gy, gw, extents(items[0])[1] - gy), BLACK)
    for level, item in enumerate(items, 1):
        # The caption, right of the item's circle, which the desktop draws.
        x, y, w, h = extents(item)
        readings.read(shot, "level item %d" % level, (x + h, y, w - h, h), BLACK)
    readings.read(shot, "menu bar: Informazioni", menu_box)

    xdotool("key", "Return")  # the level shown selected, "2"
    # The cells come with the first exercise.
    board = wait_for("the cells", lambda: (lambda b: b if len(b) == 165 else None)(cells(app)), program)
    row_one = lambda: [board[(1, c)].name for c in range(1, 26) if showing(board[(1, c)])]  # noqa: E731
    captions = wait_for("row 1 on screen", lambda: (lambda r: r if len(r) >= 24 else None)(row_one()), program)
    print("row 1: " + " ".join(captions))
    wait_for("the frame on the first cell", lambda: focused_place(app) == "riga 1, colonna 1", program)
    pump(0.5)
    shot = screenshot(work, "exercise.png")
    readings.read(shot, "live cell with the frame", extents(board[(1, 1)]), BLACK)
    readings.read(shot, "live cell", extents(board[(1, 3)]), BLACK)

    # An operand cell, refused, and an operation, accepted, each held down.
    column, result = first_step(captions)
    for what, c, exact in (("refused press, held (red)", 1, BLACK), ("accepted press, held (lime)", column, BLACK)):
        xdotool("mousemove", *centre(board[(1, c)]))
        xdotool("mousedown", 1)
        pump(0.5)
        shot = screenshot(work, "held-%d.png" % c)
        readings.read(shot, what, extents(board[(1, c)]), exact)
        xdotool("mouseup", 1)
    answer_box = find(app, "the answer box", lambda n: n.name == "risposta", program)
    xdotool("type", "--delay", 80, str(result))
    wait_for("the answer typed", lambda: answer_box.queryText().getText(0, -1) == str(result), program)
    question = find(app, "the question", lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.endswith("="),
                    program)
    xdotool("mousemove", 0, 0)  # nothing hovered
    pump(0.5)
    shot = screenshot(work, "question.png")
    readings.read(shot, "question label", extents(question), BLACK)
    readings.read(shot, "answer box", extents(answer_box, 3))

    xdotool("key", "Return")
    wait_for("the question closed", lambda: not showing(answer_box), program)
    wait_for("the worked cells greyed",
             lambda: not board[(1, column)].getState().contains(pyatspi.STATE_ENABLED), program)
    pump(0.5)
    shot = screenshot(work, "worked.png")
    for c in (column - 1, column, column + 1):
        readings.read(shot, "greyed cell (1,%d)" % c, extents(board[(1, c)]), GREYED)

    # The final result at once, from the "=" of the row being worked.
    equals = wait_for("the live \"=\"", lambda: next(
        (node for node in board.values() if showing(node) and node.name == "="
         and node.getState().contains(pyatspi.STATE_ENABLED)), None), program)
    xdotool("mousemove", *centre(equals))
    xdotool("click", 1)
    wait_for("the question of the total", lambda: showing(answer_box), program)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", 80, str(value(captions)))
    xdotool("key", "Return")
    continua = find(app, '"continua"', lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "continua",
                    program)
    xdotool("mousemove", 0, 0)
    pump(0.5)
    shot = screenshot(work, "finished.png")
    readings.read(shot, "continua", extents(continua, 4))
    readings.check()
    print("PASS: %d texts read at 4.5 : 1 or more on the %s desktop" % (len(readings.rows), kind))


if __name__ == "__main__":
    main()
