#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A client of the accessibility bus that asks for every kind of event, as
a screen reader does, and counts what it gets.

Usage: atspi_listener.py READY COUNTS. Once its listeners are registered
it writes READY (a program learns at start-up which events anybody listens to,
and is told of later listeners, so the caller starts the program after it).
On SIGTERM or SIGINT it counts what is still queued, then writes COUNTS, one
"number type" a line, most frequent first, and ends. It asks nothing of the objects the events come
from: a day played by a test answers such calls only between its steps, and
libatspi soon takes a program that answers late for hung ("The process
appears to be hung") and fails every later call at once.
"""
import collections
import signal
import sys

import pyatspi
from gi.repository import GLib

# Every class of AT-SPI event; a class name alone asks for all of its kinds.
CLASSES = ("object:", "window:", "focus:", "document:", "mouse:", "terminal:")

counts = collections.Counter()


def record(event):
    counts[event.type] += 1


def write_when_quiet(seen):
    """Events still queued are counted first: the counts are written once
    half a second has passed without any."""
    total = sum(counts.values())
    if total != seen[0]:
        seen[0] = total
        return True
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        for kind, n in counts.most_common():
            f.write("%d %s\n" % (n, kind))
    pyatspi.Registry.stop()
    return False


def stop(*_):
    GLib.timeout_add(500, write_when_quiet, [-1])
    return False


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    for kind in CLASSES:
        pyatspi.Registry.registerEventListener(record, kind)
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("listening\n")
    for signum in (signal.SIGTERM, signal.SIGINT):
        GLib.unix_signal_add(GLib.PRIORITY_HIGH, signum, stop)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
