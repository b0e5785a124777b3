#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program plays one step, on an X server or as a Wayland client.

Usage: one_step_test.py xcb|wayland QUORVI LOG WORK WIDTHxHEIGHT [KEYS]. The
display server and a private session bus with the accessibility bus are
already up (X: one_step_x_test.sh; wayland: Weston, with the
weston_keys module that types whatever is written into the FIFO KEYS, from
wayland_test.sh).

Starts the program on that platform and checks from a screenshot that it
fills the desktop (teal in every corner below the menu bar, and Weston's
panel still above it), then plays one step with keys: Enter starts an
exercise, Right moves the frame to an operation, Enter chooses it, the digits
of the answer and Enter confirm it. On X the keys go through the AT-SPI
registry (XTest), on Wayland through the compositor. What the window shows
is read through AT-SPI, which works the same on both; the step must leave
its result in row 2. A last screenshot measures the greyed text of the worked
cells against their cream: at least 4.5 : 1.
"""
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_board import (TIMEOUT, answer_box, enabled, fail, focused_place, pump, send_key,  # noqa: E402
                         shown_row, showing, start_program, stop_program, wait_for, wait_for_application,
                         wait_for_board)
from contrast import contrast, luminance  # noqa: E402
from expression import first_step  # noqa: E402
from screen import pixel, screenshot  # noqa: E402

# Linux key codes (linux/input-event-codes.h) for Weston; on X, send_key's keysyms.
KEY_CODES = {"Return": 28, "Right": 106, **{str(d): (11 if d == 0 else d + 1) for d in range(10)}}
TEAL = (0, 128, 128)
CREAM = (255, 251, 240)


def row(board, r):
    return [node.name for _, node in shown_row(board, r)]


class WestonKeyboard:
    def __init__(self, fifo):
        self.fifo = open(fifo, "w", buffering=1)

    def press(self, name):
        self.fifo.write("%d\n" % KEY_CODES[name])
        pump(0.1)


class XKeyboard:
    @staticmethod
    def press(name):
        send_key(name)


def check_maximized(work, width, height, program):
    """Teal, the window's background, from just below Weston's panel down to every corner of the output."""
    corners = [(10, height - 10), (width - 10, height - 10), (width - 10, 100), (10, 100)]
    end = time.monotonic() + TIMEOUT
    while True:
        shot = screenshot(work, "maximized.png", PLATFORM)
        colours = [pixel(shot, corner) for corner in corners]
        if all(colour == TEAL for colour in colours):
            break
        if time.monotonic() > end or program.poll() is not None:
            fail("the window does not fill the desktop: %s at %s (%s)" % (colours, corners, shot))
        pump(0.3)
    # The menu bar on top, below Weston's panel if there is one.
    top = pixel(shot, (width // 2, 5))
    if top == TEAL:
        fail("teal at the top of the screen: no menu bar, or Weston's panel covered")
    print("maximized: teal in every corner of the %d x %d screen, %s at the top" % (width, height, top))


def cream_boxes(shot):
    """The bounding boxes of the cream areas of the screen that are cell-sized or larger."""
    cream = "rgb(%d,%d,%d)" % CREAM
    report = subprocess.run(
        ["convert", shot, "-fill", "black", "+opaque", cream, "-fill", "white", "-opaque", cream,
         "-define", "connected-components:verbose=true", "-define", "connected-components:area-threshold=100",
         "-connected-components", "8", "null:"], check=True, capture_output=True, text=True).stdout
    boxes = []
    for line in report.splitlines():
        found = re.match(r"\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) .* (?:srgb\(255,255,255\)|white|gray\(255\))$", line)
        if found:
            boxes.append(tuple(map(int, found.groups())))
    return boxes


def darkest(shot, box):
    """The darkest colour inside a box (width, height, left, top) of the screenshot."""
    histogram = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % box, "+repage", "-format", "%c", "histogram:info:-"],
                               check=True, capture_output=True, text=True).stdout
    colours = [tuple(map(int, m.groups())) for m in re.finditer(r"\((\d+),(\d+),(\d+)\)", histogram)]
    return min(colours, key=luminance)


def check_greyed_text(shot, worked):
    """Every cream cell on screen holds greyed text; its core must read at 4.5 : 1 or more on cream."""
    boxes = cream_boxes(shot)
    if len(boxes) < worked:
        fail("%d cream cells on screen, expected at least the %d worked ones (%s)" % (len(boxes), worked, shot))
    worst = None
    for box in boxes:
        ink = darkest(shot, box)
        ratio = contrast(ink, CREAM)
        if worst is None or ratio < worst[0]:
            worst = (ratio, ink, box)
    ratio, ink, box = worst
    print("greyed text: %d cream cells, the palest text %s at %s reads %.2f : 1 on cream" % (len(boxes), ink, box, ratio))
    if ratio < 4.5:
        fail("greyed text %s at %s reads only %.2f : 1 on cream" % (ink, box, ratio))


PLATFORM = sys.argv[1] if len(sys.argv) > 1 else None


def main():
    program_path, log_path, work, size = sys.argv[2:6]
    width, height = map(int, size.split("x"))
    keyboard = WestonKeyboard(sys.argv[6]) if PLATFORM == "wayland" else XKeyboard()
    environment = dict(os.environ)
    if PLATFORM == "wayland":
        environment.pop("DISPLAY", None)
    program = start_program(program_path, log_path, PLATFORM, environment)
    try:
        play(program, keyboard, work, width, height)
    finally:
        stop_program(program)


def play(program, keyboard, work, width, height):
    app = wait_for_application(program)
    check_maximized(work, width, height, program)

    keyboard.press("Return")  # the level shown selected, "2"
    board = wait_for_board(app, program)  # the cells come with the first exercise
    captions = wait_for("row 1 on screen", lambda: (lambda r: r if len(r) >= 24 else None)(row(board, 1)), program)
    print("row 1: " + " ".join(captions))
    wait_for("the frame on the first cell", lambda: focused_place(app) == "riga 1, colonna 1", program)
    column, result = first_step(captions)
    for _ in range(column - 1):
        keyboard.press("Right")
    wait_for("the frame on column %d" % column, lambda: focused_place(app) == "riga 1, colonna %d" % column, program)
    keyboard.press("Return")
    answer = answer_box(app)
    wait_for("the question panel", lambda: showing(answer), program)
    for digit in str(result):
        keyboard.press(digit)
    wait_for("the answer typed", lambda: answer.queryText().getText(0, -1) == str(result), program)
    keyboard.press("Return")
    wait_for("the question closed", lambda: not showing(answer), program)
    wait_for("%d in row 2" % result, lambda: str(result) in row(board, 2), program)
    if enabled(board[(1, column)]):
        fail("the worked operation is still live")
    shot = screenshot(work, "step.png", PLATFORM)
    check_greyed_text(shot, 3)
    print("PASS: maximized on %s; %s %s %s = %d worked with keys; row 2: %s"
          % (PLATFORM, captions[column - 2], captions[column - 1], captions[column], result, " ".join(row(board, 2))))


if __name__ == "__main__":
    main()
