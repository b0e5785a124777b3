#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader finds in Quorvi, through AT-SPI only.

Usage: screen_reader_test.py QUORVI LOG. The program is started here, after
the reader has asked for its events: a program learns at start-up which
events anybody listens to.

Starts an exercise by the OK button's action, reads row 1 cell by cell
(caption as name, an operator as its sign, "riga r, colonna c" as
description), works one step with
keys sent through the AT-SPI registry (arrows to an operator, Enter, the
digits of the answer, Enter) and checks what the tree shows afterwards: the
worked operator disabled, the answer written into row 2, the name changes
and focus moves announced as events.
"""
import os
import re
import sys

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_board import (ANSWER_BOX, PLACE, answer_box, enabled, fail, focused_place, pump,  # noqa: E402
                         send_key, shown_row, showing, start_program, stop_program, wait_for,
                         wait_for_application, wait_for_board)
from expression import EQUALS, OPERATORS, first_step  # noqa: E402

events = []


def row(board, r):
    """The shown cells of row r as [(column, caption, node)], left to right."""
    return [(c, node.name, node) for c, node in shown_row(board, r)]


def press_button(app, name):
    for node in pyatspi.findAllDescendants(app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON):
        if node.name == name and showing(node):
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i).lower() in ("press", "click", "activate"):
                    action.doAction(i)
                    return
            fail("button %r offers no press action: %r" % (name, [action.getName(i) for i in range(action.nActions)]))
    fail("no shown button %r" % name)


def key(name):
    send_key(name, settle=0.05)


def record(event):
    events.append((event.type, event.source.name if event.source else None, event.source.description if event.source else None))


def check_row_one(entries):
    columns = [c for c, _, _ in entries]
    if columns != list(range(1, 25)):
        fail("row 1 shows columns %s, expected 1 to 24" % columns)
    captions = [name for _, name, _ in entries]
    for c, caption in enumerate(captions, start=1):
        if c == 24:
            ok = caption == EQUALS
        elif c % 2:
            ok = re.fullmatch(r"[0-9]+", caption or "") is not None
        else:
            # Operators read as their mathematical signs: "-" is U+2212,
            # "x" is "×", ":" is "÷".
            ok = caption in OPERATORS
        if not ok:
            fail("row 1, column %d reads %r: not an expression: %s" % (c, caption, " ".join(captions)))
    return captions


def main():
    for kind in ("object:property-change:accessible-name", "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(record, kind)
    pump(0.2)
    program = start_program(sys.argv[1], sys.argv[2])
    try:
        read(program)
    finally:
        stop_program(program)


def read(program):
    app = wait_for_application()
    print("found application %r" % app.name)
    answer = answer_box(app)
    if answer is None or answer.getRole() != pyatspi.ROLE_TEXT:
        fail('no text box named "%s"' % ANSWER_BOX)
    if pyatspi.findDescendant(app, lambda n: n.name == "NO!") is None:
        fail('no "NO!" panel')
    for label in ("Dopo aver scelto il grado di difficoltà...", "Clicca col mouse sull'operazione da eseguire"):
        if pyatspi.findDescendant(app, lambda n, label=label: n.name == label and showing(n)) is None:
            fail("no shown label %r" % label)

    press_button(app, "OK")
    # The cells come with the first exercise.
    board = wait_for_board(app)
    entries = wait_for("row 1 on screen", lambda: (lambda e: e if len(e) >= 24 else None)(row(board, 1)))
    captions = check_row_one(entries)
    print("row 1: " + " ".join(captions))
    if not all(enabled(node) for _, _, node in entries):
        fail("a cell of row 1 reads as disabled before any step")
    if not showing(board[(1, 1)]) or showing(board[(1, 25)]) or row(board, 2):
        fail("only row 1 up to its '=' should be shown")

    # The frame starts on the first cell; the tree knows which cell has the focus.
    wait_for("the focus on the first cell", lambda: focused_place(app) == "riga 1, colonna 1")
    column, result = first_step(captions)
    for _ in range(column - 1):
        key("Right")
    wait_for("the focus on column %d" % column, lambda: focused_place(app) == "riga 1, colonna %d" % column)
    key("Return")
    wait_for("the answer box shown", lambda: showing(answer))
    # The question panel shows the captions' own characters.
    question = "%s %s %s =" % (captions[column - 2], OPERATORS[captions[column - 1]].caption, captions[column])
    if pyatspi.findDescendant(app, lambda n: n.name == question and showing(n)) is None:
        fail("the question %r is not read" % question)
    for digit in str(result):
        key(digit)
    wait_for("the answer typed", lambda: answer.queryText().getText(0, -1) == str(result))
    key("Return")
    wait_for("the question closed", lambda: not showing(answer))
    print("worked %s %d" % (question, result))

    worked = board[(1, column)]
    if enabled(worked):
        fail("the worked operator still reads as enabled")
    wait_for("the result in row 2", lambda: [n for c, name, n in row(board, 2) if name == str(result)])
    pump(0.5)
    name_events = [e for e in events if e[0].startswith("object:property-change:accessible-name")]
    if not any(name == str(result) and PLACE.match(place or "") and place.startswith("riga 2,") for _, name, place in name_events):
        fail("no name change announced for row 2's new %s: %s" % (result, name_events[-5:]))
    focus_events = [e for e in events if e[0].startswith("object:state-changed:focused")]
    if not any(place == "riga 1, colonna %d" % column for _, _, place in focus_events):
        fail("no focus change announced for column %d: %s" % (column, focus_events[-5:]))
    if program.poll() is not None:
        fail("the program ended with %s" % program.returncode)
    print("PASS: %d cells, row 1 read, one step worked; %d name and %d focus events" % (len(board), len(name_events), len(focus_events)))


if __name__ == "__main__":
    main()
