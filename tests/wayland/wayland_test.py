#!/usr/bin/python3
"""Quorvi as a native Wayland client of Weston.

Usage: wayland_test.py QUORVI LOG KEYS WORK. Weston, with the weston_keys
module that types whatever is written into the FIFO KEYS, and a private
session bus with the accessibility bus, are already up (wayland_test.sh).

Starts the program with QT_QPA_PLATFORM=wayland, checks that it really talks
Wayland and fills the desktop below Weston's panel (maximized, from a
screenshot taken through Weston's screenshooter), then plays one step with
keys typed through the compositor: Enter starts an exercise, Right moves the
frame to an operation, Enter chooses it, the digits of the answer and Enter
confirm it. What the window shows is read through AT-SPI, which works the
same on Wayland as on X11; the step must leave its result in row 2.
"""
import glob
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
PLACE = re.compile(r"^riga (\d+), colonna (\d+)$")
# Linux key codes (linux/input-event-codes.h).
KEY_CODES = {"Return": 28, "Right": 106, **{str(d): (11 if d == 0 else d + 1) for d in range(10)}}
TEAL = "0,128,128"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, program):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        if program.poll() is not None:
            fail("the program ended with %s while waiting for %s" % (program.returncode, what))
        pump()
        try:
            found = probe()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quorvi":
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def cells(app):
    found = {}
    for node in pyatspi.findAllDescendants(app, lambda n: PLACE.match(n.description or "")):
        r, c = map(int, PLACE.match(node.description).groups())
        found[(r, c)] = node
    return found


def row(board, r):
    return [node.name for (rr, c), node in sorted(board.items()) if rr == r and showing(node)]


def focused_place(app):
    for node in cells(app).values():
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.description
    return None


def first_step(captions):
    """The column of the operation a press accepts first in row 1, and its answer."""
    for c in range(2, len(captions), 2):
        if captions[c - 1] in ("x", ":"):
            a, b = int(captions[c - 2]), int(captions[c])
            return c, a * b if captions[c - 1] == "x" else a // b
    a, b = int(captions[0]), int(captions[2])
    return 2, a + b if captions[1] == "+" else a - b


class Keyboard:
    def __init__(self, fifo):
        self.fifo = open(fifo, "w", buffering=1)

    def press(self, name):
        self.fifo.write("%d\n" % KEY_CODES[name])
        pump(0.1)


def pixel(shot, x, y):
    return subprocess.run(
        ["convert", shot, "-format", "%%[fx:int(255*p{%d,%d}.r+.5)],%%[fx:int(255*p{%d,%d}.g+.5)],%%[fx:int(255*p{%d,%d}.b+.5)]" % (x, y, x, y, x, y), "info:"],
        check=True, capture_output=True, text=True).stdout


def screenshot(work):
    """The whole output, through Weston's screenshooter (allowed with --debug)."""
    for old in glob.glob(os.path.join(work, "wayland-screenshot-*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=work, check=True, timeout=20, stdin=subprocess.DEVNULL)
    shots = glob.glob(os.path.join(work, "wayland-screenshot-*.png"))
    if len(shots) != 1:
        fail("the screenshooter left %d pictures" % len(shots))
    return shots[0]


def check_maximized(work, width, height, program):
    """Teal, the window's background, from just below Weston's panel down to every corner of the output."""
    corners = [(10, height - 10), (width - 10, height - 10), (width - 10, 100), (10, 100)]
    end = time.monotonic() + TIMEOUT
    while True:
        shot = os.path.join(work, "maximized.png")
        os.replace(screenshot(work), shot)
        colours = [pixel(shot, x, y) for x, y in corners]
        if all(colour == TEAL for colour in colours):
            break
        if time.monotonic() > end or program.poll() is not None:
            fail("the window does not fill the desktop: %s at %s (%s)" % (colours, corners, shot))
        pump(0.3)
    # Weston's panel stays above the maximized window, the menu bar below it.
    panel = pixel(shot, width // 2, 5)
    if panel == TEAL:
        fail("teal over Weston's panel: the window is full screen or covers the panel")
    print("maximized: teal in every corner of the %d x %d output, panel %s" % (width, height, panel))


def main():
    program_path, log_path, fifo, work, size = sys.argv[1:6]
    width, height = map(int, size.split("x"))
    keyboard = Keyboard(fifo)
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1")
    environment.pop("DISPLAY", None)
    with open(log_path, "wb") as log:
        program = subprocess.Popen([program_path], env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    try:
        play(program, keyboard, work, width, height)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


def play(program, keyboard, work, width, height):
    app = wait_for('the application "Quorvi" on the accessibility bus', application, program)
    check_maximized(work, width, height, program)

    board = wait_for("the cells", lambda: (lambda b: b if len(b) == 165 else None)(cells(app)), program)
    keyboard.press("Return")  # the level shown selected, "2"
    captions = wait_for("row 1 on screen", lambda: (lambda r: r if len(r) >= 24 else None)(row(board, 1)), program)
    print("row 1: " + " ".join(captions))
    wait_for("the frame on the first cell", lambda: focused_place(app) == "riga 1, colonna 1", program)
    column, result = first_step(captions)
    for _ in range(column - 1):
        keyboard.press("Right")
    wait_for("the frame on column %d" % column, lambda: focused_place(app) == "riga 1, colonna %d" % column, program)
    keyboard.press("Return")
    answer_box = pyatspi.findDescendant(app, lambda n: n.name == "risposta")
    wait_for("the question panel", lambda: showing(answer_box), program)
    for digit in str(result):
        keyboard.press(digit)
    wait_for("the answer typed", lambda: answer_box.queryText().getText(0, -1) == str(result), program)
    keyboard.press("Return")
    wait_for("the question closed", lambda: not showing(answer_box), program)
    wait_for("%d in row 2" % result, lambda: str(result) in row(board, 2), program)
    if board[(1, column)].getState().contains(pyatspi.STATE_ENABLED):
        fail("the worked operation is still live")
    shot = screenshot(work)
    os.replace(shot, os.path.join(work, "step.png"))
    print("PASS: maximized on Wayland; %s %s %s = %d worked with keys; row 2: %s"
          % (captions[column - 2], captions[column - 1], captions[column], result, " ".join(row(board, 2))))


if __name__ == "__main__":
    main()
