# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reading the real program over AT-SPI, for the tests that drive it.

Imported by one_step_test.py, screen_reader_test.py, orca_test.py and
start_panel.py from their own folder: starting the program with its
accessibility on, finding it on the accessibility bus, its board's cells by
their "riga r, colonna c" description, keys sent through the registry, and
waiting for what the tree shows while its events are let in. What the
board's expression comes to is expression.py's.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 20.0
NAME = "Quorvi"  # the program's name on the accessibility bus
ANSWER_BOX = "risposta"  # what a screen reader calls the answer box
CELLS = 165  # 11 rows of 25, 23, ..., 5 cells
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


def start_program(path, log_path, platform="xcb", environment=None, arguments=()):
    """Starts the program on that platform with its accessibility on, its
    output into log_path; returns the subprocess.Popen."""
    environment = dict(environment or os.environ, QT_QPA_PLATFORM=platform, QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    with open(log_path, "wb") as log:
        return subprocess.Popen([path, *arguments], env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log)


def stop_program(program):
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()


def application():
    """The program on the accessibility bus, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == NAME:
            return app
    return None


def wait_for_application(program=None, interval=0.1):
    return wait_for('the application "%s" on the accessibility bus' % NAME, application, program, interval=interval)


def answer_box(app):
    """The answer box of the question panel, or None."""
    return pyatspi.findDescendant(app, lambda n: n.name == ANSWER_BOX)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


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
        if focused(node):
            return node.description
    return None


def wait_for_board(app, program=None, interval=0.1):
    """Waits until every cell of the board is on the bus; returns them as cells() does."""
    return wait_for("%d cells" % CELLS, lambda: (lambda b: b if len(b) == CELLS else None)(cells(app)),
                    program, interval=interval)


def shown_row(board, r):
    """The shown cells of row r of a board read by cells(), left to right:
    [(column, node)]."""
    return sorted(((c, node) for (rr, c), node in board.items() if rr == r and showing(node)),
                  key=lambda entry: entry[0])


def send_key(name, settle=0.1):
    """One key (a name of KEYSYMS) through the registry, which types it with
    XTest on the X server the accessibility bus was given."""
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)
    pump(settle)
