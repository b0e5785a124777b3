#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program in an Italian session, as a desktop sees it.

Usage: desktop_test.py QUORVI WORK italian. The X server (no window
manager), a private session bus with the accessibility bus and the Italian
locale are set up by desktop_x_test.sh.

Checks, on the real window: its icon on the X window (_NET_WM_ICON, each
size); F1 opens the information message; the answer box's context menu
speaks Italian (Qt's own translations); a typed answer that is no whole
number still gets the design's English conversion error; Ctrl+Q ends the
program at once, with nothing asked, as closing the window does.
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
from expression import first_step  # noqa: E402
from screen import screenshot  # noqa: E402

ICON_SIZES = [16, 24, 32, 48, 64, 128]
CONTEXT_MENU = ["Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina", "Seleziona tutto"]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=10, stdin=subprocess.DEVNULL,
                          capture_output=True, text=True).stdout


def shown(app, predicate):
    return pyatspi.findDescendant(app, lambda n: showing(n) and predicate(n))


def centre(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def main():
    program_path, work = sys.argv[1:3]
    program = start_program(program_path, os.path.join(work, "program.log"))
    try:
        play(program, work)
    finally:
        if program.poll() is None:
            stop_program(program)


def play(program, work):
    app = wait_for('the application "Quorvi" on the accessibility bus', application, program)
    wait_for("the start panel", lambda: shown(app, lambda n: n.name.startswith("Dopo aver scelto")), program)
    window = wait_for("the window", lambda: xdotool("search", "--onlyvisible", "--name", "^Quorvi$").split(),
                      program)[0]

    icon = subprocess.run(["xprop", "-id", window, "_NET_WM_ICON"], check=True, capture_output=True,
                          text=True).stdout
    sizes = [int(size) for size in re.findall(r"Icon \((\d+) x \1\)", icon)]
    print("_NET_WM_ICON of window %s: %s" % (window, sizes))
    if sizes != ICON_SIZES:
        fail("the window's icons are %s, expected %s" % (sizes, ICON_SIZES))

    xdotool("key", "F1")
    information = wait_for("the information message after F1", lambda: shown(
        app, lambda n: n.name.startswith("Programma in versione sperimentale")), program)
    lines = information.name.split("\n")
    print("F1: %d lines, the last \"%s\"" % (len(lines), lines[-1]))
    if len(lines) != 6 or not lines[3].startswith("E'sempre possibile"):
        fail("F1 shows %r" % information.name)
    screenshot(work, "f1.png")
    xdotool("key", "Return")
    wait_for("the information message closed", lambda: not showing(information), program)

    xdotool("key", "Return")  # the level shown selected, "2"
    # The cells come with the first exercise.
    board = wait_for("the cells", lambda: (lambda b: b if len(b) == 165 else None)(cells(app)), program)
    wait_for("the frame on the first cell", lambda: focused_place(app) == "riga 1, colonna 1", program)
    captions = [board[(1, c)].name for c in range(1, 25)]
    column, result = first_step(captions)
    for _ in range(column - 1):
        xdotool("key", "Right")
    wait_for("the frame on column %d" % column, lambda: focused_place(app) == "riga 1, colonna %d" % column,
             program)
    xdotool("key", "Return")
    answer_box = wait_for("the answer box", lambda: shown(app, lambda n: n.name == "risposta"), program)

    # A popup menu is no child of the application on the bus: it is known
    # by the event that shows it.
    popups = []

    def popup_shown(event):
        if event.source.getRole() == pyatspi.ROLE_POPUP_MENU and event.detail1 == 1:
            popups.append(event.source)

    pyatspi.Registry.registerEventListener(popup_shown, "object:state-changed:showing")
    xdotool("mousemove", *centre(answer_box))
    xdotool("click", 3)
    menu = wait_for("the answer box's context menu", lambda: popups[-1] if popups else None, program)
    pyatspi.Registry.deregisterEventListener(popup_shown, "object:state-changed:showing")
    items = [item.name.split("\t")[0] for item in menu if item.getRole() == pyatspi.ROLE_MENU_ITEM]
    print("context menu (LANG=%s): %s" % (os.environ.get("LANG"), ", ".join(items)))
    screenshot(work, "context-menu.png")
    if items != CONTEXT_MENU:
        fail("the context menu says %s, expected %s" % (items, CONTEXT_MENU))
    xdotool("key", "Escape")
    wait_for("the context menu closed", lambda: not showing(menu), program)

    typed = "%da" % result
    xdotool("type", "--delay", 80, typed)
    wait_for("the answer typed", lambda: answer_box.queryText().getText(0, -1) == typed, program)
    xdotool("key", "Return")
    expected = "'%s' is not a valid integer value." % typed
    error = wait_for("the conversion error", lambda: shown(app, lambda n: "valid integer" in n.name), program)
    print("conversion error: %s" % error.name)
    if error.name != expected:
        fail("the conversion error says %r, expected %r" % (error.name, expected))
    screenshot(work, "error.png")
    xdotool("key", "Return")
    wait_for("the error closed", lambda: not showing(error), program)
    pump(0.3)

    xdotool("key", "ctrl+q")
    try:
        code = program.wait(10)
    except subprocess.TimeoutExpired:
        screenshot(work, "ctrl-q.png")
        fail("Ctrl+Q did not end the program")
    if code != 0:
        fail("after Ctrl+Q the program ended with %d" % code)
    print("PASS: icon of %s px; F1; context menu in Italian; the conversion error as designed; Ctrl+Q ends it (0)"
          % ", ".join(map(str, sizes)))


if __name__ == "__main__":
    main()
