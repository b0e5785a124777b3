#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A client of the accessibility bus that asks for every kind of event, as
a screen reader does, and counts what it gets.

Usage: atspi_listener.py [--read] READY COUNTS. Once its listeners are
registered it writes READY (a program learns at start-up which events anybody listens to,
and is told of later listeners, so the caller starts the program after it).
On SIGTERM or SIGINT it writes COUNTS, one "number type" a line, most
frequent first, and ends. With --read it also asks the object each event
comes from for its name, description, role and states, as Orca does before
it speaks; without, it asks nothing and never waits on the program.
"""
import collections
import signal
import sys

import pyatspi
from gi.repository import GLib

# Every class of AT-SPI event; a class name alone asks for all of its kinds.
CLASSES = ("object:", "window:", "focus:", "document:", "mouse:", "terminal:")

counts = collections.Counter()
reading = False


def record(event):
    counts[event.type] += 1
    if not reading:
        return
    try:
        source = event.source
        _ = (source.name, source.description, source.getRole(), source.getState().getStates())
    except Exception:  # an object gone by now: a screen reader skips it too
        counts["(gone before it was read)"] += 1


def stop(*_):
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        for kind, n in counts.most_common():
            f.write("%d %s\n" % (n, kind))
    pyatspi.Registry.stop()


def main():
    global reading
    args = sys.argv[1:]
    if args[:1] == ["--read"]:
        reading = True
        args = args[1:]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.argv[1:] = args
    for kind in CLASSES:
        pyatspi.Registry.registerEventListener(record, kind)
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("listening\n")
    for signum in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, signum, stop)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
