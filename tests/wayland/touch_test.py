#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole exercise at a touch screen, on Weston, by touch alone.

Usage: touch_test.py QUORVI LOG WORK WIDTHxHEIGHT FIFO. Weston runs with the
weston_keys module, which touches what is written into FIFO, and a private
session bus with the accessibility bus (wayland_test.sh).

The program runs as a native Wayland client; not one key is sent. Where to
touch comes from the accessibility tree (a control's place in its window)
and from the compositor (where that window stands on the screen). The
information message is opened from the menu and closed by its OK; level "1"
is chosen and started on the start panel; every multiplication and division
of row 1 is worked by touching its cell and answering on the number pad,
then the first operation of row 2, then the total at the "=" of row 3 (or of
the row then being worked). On the way: a wrong answer ("NO!"), the key that
deletes, a number too large for an answer (the error box, closed by touch),
a refused cell held red and an accepted one held lime on a screenshot. The
end must show the total after the "=" through the board's accessible names,
the pad gone and "continua", which is touched for the next exercise.
Screenshots stay in WORK: pad.png (the pad with a question), end.png.
"""
import os
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
from atspi_board import (CELLS, TIMEOUT, answer_box, cells, fail, pump, showing, start_program,  # noqa: E402
                         stop_program, wait_for, wait_for_application)
from screen import pixel, screenshot  # noqa: E402

TEAL = (0, 128, 128)
MONEY_GREEN = (192, 220, 192)
LIME = (0, 255, 0)
RED = (255, 0, 0)
CREAM = (255, 251, 240)
# Operators as a screen reader hears them (their mathematical signs).
WORK = {"+": lambda a, b: a + b, "\u2212": lambda a, b: a - b,
        "\u00d7": lambda a, b: a * b, "\u00f7": lambda a, b: a // b}
MUL_DIV = ("\u00d7", "\u00f7")
PAD = "tastierino numerico"
TOO_LARGE = "99999999999"


class TouchScreen:
    """The module's touch screen, and where the program's windows stand."""

    def __init__(self, fifo, work, pid):
        self.fifo = open(fifo, "w", buffering=1)
        self.report = os.path.join(work, "windows.txt")
        self.pid = pid
        self.known = []

    def window_at(self, width, height):
        """Where the program's window of this size stands. The accessibility
        bus may tell a window's size before the compositor has drawn it at
        that size (a busy machine draws late): the compositor is asked again
        until it lists the window."""
        end = time.monotonic() + TIMEOUT
        asked = False
        while True:
            for x, y, w, h in self.known:
                if (w, h) == (width, height):
                    return x, y
            if time.monotonic() > end:
                fail("no window of %dx%d on the screen: %s" % (width, height, self.known))
            if asked:
                pump(0.1)
            self.known = self.windows()
            asked = True

    def windows(self):
        """(x, y, width, height) of each top-level window of the program, topmost first."""
        if os.path.exists(self.report):
            os.remove(self.report)
        self.fifo.write("windows %d %s\n" % (self.pid, self.report))
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            windows = self.read_report()
            if windows is not None:
                return windows
            pump(0.05)
        fail("the compositor wrote no list of windows into %s" % self.report)

    def read_report(self):
        """The windows of the compositor's report, or None while it is not
        there whole. The module writes it aside and renames it into place;
        a report cut short is waited for all the same."""
        try:
            with open(self.report) as report:
                text = report.read()
        except FileNotFoundError:
            return None
        lines = text.splitlines()
        if (text and not text.endswith("\n")) or any(len(line.split()) != 4 for line in lines):
            return None
        return [tuple(map(int, line.split())) for line in lines]

    def down(self, point):
        self.fifo.write("down 0 %d %d\n" % point)
        pump(0.15)

    def up(self):
        self.fifo.write("up 0\n")
        pump(0.15)

    def tap(self, point):
        self.down(point)
        self.up()


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def top_window(node):
    while node.parent is not None and node.parent.getRole() != pyatspi.ROLE_APPLICATION:
        node = node.parent
    return node


def place(touch, node, dx=None, dy=None):
    """The point of the screen `dx`, `dy` into a control (its centre unless
    given). Qt on Wayland cannot know where the compositor put its window, so
    the control is taken relative to its window, which the compositor
    reports by its size."""
    window = top_window(node)
    w, c = extents(window), extents(node)
    x, y = touch.window_at(w.width, w.height)
    return (x + c.x - w.x + (c.width // 2 if dx is None else dx), y + c.y - w.y + (c.height // 2 if dy is None else dy))


def expect_colour(shot, point, colour, what):
    found = pixel(shot, point)
    if found != colour:
        fail("%s: %s at %s, expected %s (%s)" % (what, found, point, colour, shot))
    print("%s: %s at %s" % (what, found, point))


def row(board, r):
    """The captions of row r, in order, as far as it is shown."""
    return [node.name for (rr, c), node in sorted(board.items()) if rr == r and showing(node)]


def find(root, what, test):
    return wait_for(what, lambda: pyatspi.findDescendant(root, lambda n: showing(n) and test(n)))


class Game:
    def __init__(self, program, touch, work):
        self.program = program
        self.touch = touch
        self.work = work
        self.app = wait_for_application(program)
        self.frame = wait_for("the main window", lambda: next(
            (w for w in self.app if w is not None and w.getRole() == pyatspi.ROLE_FRAME and showing(w)), None), program)
        self.board = None  # the cells come with the first exercise: wait_for_cells()
        self.answer_box = answer_box(self.app)
        self.no_panel = pyatspi.findDescendant(self.app, lambda n: n.name == "NO!")
        self.pad_corner = None

    def wait_for_cells(self):
        self.board = wait_for("the cells", lambda: (lambda b: b if len(b) == CELLS else None)(cells(self.app)),
                              self.program)
        return self.board

    def tap(self, node):
        self.touch.tap(place(self.touch, node))

    def box(self):
        """The message box shown over the window, if any."""
        for window in self.app:
            if window is not None and window.getRole() != pyatspi.ROLE_FRAME and showing(window):
                return window
        return None

    def close_box(self, what):
        box = wait_for(what, self.box, self.program)
        print("%s: %r" % (what, " ".join(n.name for n in pyatspi.findAllDescendants(box, lambda n: n.name))[:80]))
        self.tap(find(box, "the box's OK", lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK"))
        wait_for("the box closed", lambda: self.box() is None, self.program)

    def pad_key(self, name):
        pad = find(self.app, "the number pad", lambda n: n.name == PAD)
        return find(pad, "the key %r" % name, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name)

    def type_on_pad(self, keys):
        for key in keys:
            self.tap(self.pad_key(key))

    def typed(self):
        return self.answer_box.queryText().getText(0, -1)

    def ask(self, r, c, question):
        self.tap(self.board[(r, c)])
        wait_for("the question %r" % question, lambda: showing(self.answer_box), self.program)
        find(self.app, "the question %r shown" % question, lambda n: n.name == question)
        self.pad_key("OK")

    def answer(self, value):
        self.type_on_pad(str(value))
        wait_for("%s typed" % value, lambda: self.typed() == str(value), self.program)
        self.tap(self.pad_key("OK"))
        wait_for("the question closed", lambda: not showing(self.answer_box), self.program)
        if pyatspi.findDescendant(self.app, lambda n: n.name == PAD and showing(n)):
            fail("the pad stays after the question closed")


def work_step(game, r, c, question, result, step):
    """Step `step` (from 0) of the exercise: the cell touched, the answer on the
    pad. The first holds its cell on a screenshot and answers wrong first,
    with a digit too many deleted; the second types a number too large."""
    touch, work, program, cell = game.touch, game.work, game.program, game.board[(r, c)]
    if step == 0:
        corner = place(touch, cell, 4, 4)
        touch.down(place(touch, cell))
        expect_colour(screenshot(work, "held.png", "wayland"), corner, LIME, "an accepted operation held")
        touch.up()
        find(game.app, "the question %r" % question, lambda n: n.name == question)
        shot = screenshot(work, "pad.png", "wayland")
        expect_colour(shot, corner, MONEY_GREEN, "the operation lifted")
        game.pad_corner = place(touch, game.pad_key("5"), 4, 4)
        expect_colour(shot, game.pad_corner, MONEY_GREEN, "the pad's key 5")
        game.type_on_pad(str(result + 1))
        game.tap(game.pad_key("OK"))
        wait_for('"NO!"', lambda: showing(game.no_panel), program)
        if game.typed() != "":
            fail("the wrong answer stays typed: %r" % game.typed())
        game.type_on_pad(str(result) + "9")
        game.tap(game.pad_key("cancella"))
        wait_for("the last digit deleted", lambda: game.typed() == str(result), program)
        game.tap(game.pad_key("OK"))
        wait_for("the question closed", lambda: not showing(game.answer_box), program)
    else:
        game.ask(r, c, question)
        if step == 1:
            game.type_on_pad(TOO_LARGE)
            game.tap(game.pad_key("OK"))
            game.close_box("the error box of a number too large")
            for _ in TOO_LARGE:
                game.tap(game.pad_key("cancella"))
            wait_for("the answer box emptied", lambda: game.typed() == "", program)
        game.answer(result)
    print("row %d: %s %d worked" % (r, question, result))


def play(program, touch, work, width, height):
    game = Game(program, touch, work)
    menu = find(game.app, "the menu item", lambda n: n.name == "Informazioni" and n.getRole() == pyatspi.ROLE_MENU_ITEM)
    game.tap(menu)
    game.close_box("the information message")

    level = find(game.app, 'the level "1"', lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == "1")
    half = extents(level).height // 2
    touch.tap(place(touch, level, half, half))
    wait_for('level "1" chosen', lambda: level.getState().contains(pyatspi.STATE_CHECKED), program)
    start = find(game.app, "the start panel's OK", lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
    game.tap(start)
    board = game.wait_for_cells()
    captions = wait_for("row 1 on screen", lambda: (lambda r: r if len(r) >= 24 else None)(row(board, 1)), program)
    print("row 1: " + " ".join(captions))

    # Held: a refused number red, an accepted operation lime; both money green again.
    first_number = place(touch, board[(1, 3)], 4, 4)
    touch.down(place(touch, board[(1, 3)]))
    expect_colour(screenshot(work, "held.png", "wayland"), first_number, RED, "a refused number held")
    touch.up()

    r = 1
    mul_div = [c for c in range(2, len(captions), 2) if captions[c - 1] in MUL_DIV]
    for step, c in enumerate(mul_div):
        a, sign, b = int(captions[c - 2]), captions[c - 1], int(captions[c])
        question = "%d %s %d =" % (a, {"\u00d7": "x", "\u00f7": ":"}[sign], b)
        work_step(game, 1, c, question, WORK[sign](a, b), step)
    if mul_div:
        r = 2
        wait_for("row 2 live", lambda: "=" in row(board, 2), program)

    # The first operation of the row, then the total at the "=" of the next.
    now = row(board, r)
    a, sign, b = int(now[0]), now[1], int(now[2])
    question = "%d %s %d =" % (a, {"+": "+", "\u2212": "-"}.get(sign, sign), b)
    work_step(game, r, 2, question, WORK[sign](a, b), len(mul_div))
    r += 1
    now = wait_for("row %d written" % r, lambda: (lambda x: x if "=" in x else None)(row(board, r)), program)
    total = int(now[0])
    for i in range(1, now.index("="), 2):
        total = WORK[now[i]](total, int(now[i + 1]))
    equals = now.index("=") + 1
    game.ask(r, equals, "totale =")
    game.answer(total)

    final = wait_for("the total after the '='", lambda: (lambda x: x if x[-1] != "=" else None)(row(board, r)), program)
    if final[-1] != str(total) or final[-2] != "=":
        fail("row %d reads %s, expected the total %d after its '='" % (r, " ".join(final), total))
    continua = find(game.app, '"continua"', lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "continua")
    shot = screenshot(work, "end.png", "wayland")
    expect_colour(shot, place(touch, board[(r, 1)], 4, 4), CREAM, "the finished row greyed")
    expect_colour(shot, game.pad_corner, TEAL, "the pad's place, the pad gone")
    print("row %d: %s" % (r, " ".join(final)))

    game.tap(continua)
    wait_for('"continua" gone', lambda: not showing(continua), program)
    nxt = wait_for("the next exercise in row 1", lambda: (lambda x: x if len(x) >= 24 else None)(row(board, 1)), program)
    if row(board, r):
        fail("row %d still shown after continua" % r)
    print("PASS: a whole exercise by touch alone on a %dx%d Weston screen, total %d; next: %s"
          % (width, height, total, " ".join(nxt)))


def main():
    program_path, log_path, work, size, fifo = sys.argv[1:6]
    width, height = map(int, size.split("x"))
    # Without the toolkit's own window frame the window is just its content,
    # so a control's place in it is its place in the surface.
    environment = dict(os.environ, QT_WAYLAND_DISABLE_WINDOWDECORATION="1")
    environment.pop("DISPLAY", None)
    program = start_program(program_path, log_path, "wayland", environment)
    try:
        play(program, TouchScreen(fifo, work, program.pid), work, width, height)
    finally:
        stop_program(program)

if __name__ == "__main__":
    main()
