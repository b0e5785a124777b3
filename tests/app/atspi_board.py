# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reading the real program over AT-SPI, for the tests that drive it.

Imported by one_step_test.py, screen_reader_test.py and orca_test.py from
their own folder: finding the program on the accessibility bus, its board's
cells by their "riga r, colonna c" description, and waiting for what the tree
shows while its events are let in.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
PLACE = re.compile(r"^riga (\d+), colonna (\d+)$")
# Keysyms for keys sent through the AT-SPI registry (XTest).
KEYSYMS = {"Return": 0xFF0D, "Right": 0xFF53, **{str(d): 0x30 + d for d in range(10)}}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets queued AT-SPI events arrive, for at least `seconds`."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, program=None, timeout=TIMEOUT, interval=0.1):
    """Polls probe() every `interval` seconds until it returns something
    true, and returns that; fails after `timeout`, or as soon as the program
    (a subprocess.Popen), if given, has ended."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if program is not None and program.poll() is not None:
            fail("the program ended with %s while waiting for %s" % (program.returncode, what))
        pump()
        try:
            found = probe()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(interval)
    fail("timed out waiting for " + what)


def application():
    """The program on the accessibility bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quorvi":
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def cells(app):
    """Every cell of the board: {(r, c): node}."""
    found = {}
    for node in pyatspi.findAllDescendants(app, lambda n: PLACE.match(n.description or "")):
        r, c = map(int, PLACE.match(node.description).groups())
        found[(r, c)] = node
    return found


def focused_place(app):
    """The description ("riga r, colonna c") of the cell with the focus, or None."""
    for node in cells(app).values():
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.description
    return None


def first_step(captions):
    """The column of the operation a press accepts first in row 1, and its
    answer, from the row's captions as a screen reader hears them (the
    operators as their mathematical signs)."""
    for c in range(2, len(captions), 2):
        if captions[c - 1] in ("\u00d7", "\u00f7"):
            a, b = int(captions[c - 2]), int(captions[c])
            return c, a * b if captions[c - 1] == "\u00d7" else a // b
    a, b = int(captions[0]), int(captions[2])
    return 2, a + b if captions[1] == "+" else a - b
