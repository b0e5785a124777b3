#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition played by keys alone, as orca_web_test.py plays it,
read on a braille display: the one of orca_braille_test.py, which is read
after every change; at the end Orca's log gives each line it sent to it.

Usage: orca_web_braille_test.py EDITION_DIR WORK ORCA_PID MODE, in the
session that orca_web_test.sh makes with QUORVI_BRAILLE=MODE.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app"))
sys.path.insert(0, HERE)
import orca_braille_test as braille  # noqa: E402
from orca_braille_test import BRAILLE_LINE, VISIBLE, on_display  # noqa: E402
from orca_web_test import run  # noqa: E402
from orca_test import fail  # noqa: E402

# The page's moments that its live region announces.
ANNOUNCING = frozenset(braille.ANNOUNCING | {"1 exercise started"})


def distinct(lines):
    seen = []
    for line in lines:
        if line not in seen:
            seen.append(line)
    return seen


def check_cells(log, mode):
    """2, 3, 4. A cell's line: its value or word, its place, then its whole
    row in words, which a reader pans to."""
    lines = [line.strip() for line in BRAILLE_LINE.findall(log)]
    number = r"#[a-j]+" if mode == "contracted" else r"\d+"
    cell = "(%s|%s)" % (number, "|".join(re.escape(on_display(w, mode)) for w in braille.WORDS))
    for r, expression in braille.rows_said(log):
        place = re.compile("^%s%s(%s)" % (cell, re.escape(on_display(", riga %d, colonna " % r, mode)), number))
        row = on_display(expression, mode).strip()
        framed = [line for line in lines if place.match(line) and row in line]
        if not framed:
            fail("no line of a cell of row %d carries the row %r: %r" % (r, row, lines))
        print("%-12s row %d: %s" % (mode, r, framed[0]))
    # The browser's own lines (its window's title, its address bar: each
    # begins with the application) are not the page's.
    own = on_display("applicazione", mode)
    # A visible part of such a line (the 40 cells shown of it) may not hold
    # that word itself: it is the browser's too.
    browsers = [line for line in lines if own in line]
    braille.check_signs([text for text in lines + VISIBLE.findall(log)
                         if own not in text and not any(text.strip() in line for line in browsers)])


def main():
    edition, work, orca_pid, mode = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    display = braille.Display(work)
    ears = braille.BrailleEyes(os.path.join(work, "spoken.txt"), display, mode, ANNOUNCING)
    try:
        run(edition, work, ears)
    finally:
        display.stop()
    log = braille.whole_orca_log(work, orca_pid, ears, display)
    print("Orca's lines, each once, in order:")
    for line in distinct(BRAILLE_LINE.findall(log)):
        print("    " + line)
    braille.check_flashes(log, display, mode)
    braille.check_how_to_play(log, display, mode)
    braille.check_question(log, mode)
    check_cells(log, mode)
    print("PASS: the page in braille, %s" % mode)


if __name__ == "__main__":
    main()
