#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole exercise played by keys alone, read on a braille display.

Usage: orca_braille_test.py QUORVI WORK ORCA_PID MODE. The exercise is the
one of orca_test.py, with its speech checked as there; meanwhile the
terminal that BRLTTY draws the display in (WORK/tmux.sock) is read after
every change, its text line and its dots. At the end Orca's log gives each
line it sent to the display (BRAILLE LINE, and the part of it shown,
VISIBLE). MODE is uncontracted (Orca's default) or contracted (Italian
it-it-comp6).
"""
import os
import re
import subprocess
import sys
import threading
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import louis  # noqa: E402
import orca_test  # noqa: E402
from atspi_board import TIMEOUT, fail, start_program, stop_program  # noqa: E402

TABLE = ["/usr/share/liblouis/tables/it-it-comp6.utb"]
# The moments of orca_test.py that are announced, and how each announcement
# begins.
ANNOUNCING = {"1 start", "7 exercise started", "4 wrong answer", "5 refused number", "5 refused + or -", "6 new row",
              "7 finished", "7 next exercise"}
BEGINNINGS = ["Scegli il grado", "Nuovo esercizio", "Riga ", "NO! Riprova", "Questo è un numero", "Prima le moltiplicazioni",
              "Esercizio finito"]

# The sentences a listener hears announced, as Orca's log has them.
ANNOUNCED = re.compile(r"^(Nuovo esercizio\.|Riga \d+,|NO! Riprova\.|Questo è un numero\.|"
                       r"Prima le moltiplicazioni|.*risultato è )")
BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'$", re.M)
VISIBLE = re.compile(r"VISIBLE:  '(.*)', cursor=\d+$", re.M)
# What liblouis writes for a character its table lacks: '\x2212', which
# contracted Italian then writes as "',xbbab'".
ESCAPE = re.compile(r"\\x[0-9a-fA-F]{4}|\\[0-9a-fA-F]{4}/|',x[a-j]{4}'")
# The signs a six-dot reader may not know (dots 7 and 8).
SIGNS = re.compile("[\u00d7\u00f7\u2212]")
# What a cell's own part of its line may be: a number or an operator's word.
WORDS = ["per", "diviso", "più", "meno", "uguale"]
# A new row as Orca says it: its number and its whole expression.
NEW_ROW = re.compile(r"Riga (\d+), (.*uguale)")


class Display:
    """What the terminal of the display showed, each state once, in order:
    (text, dots)."""

    def __init__(self, work):
        self.socket = os.path.join(work, "tmux.sock")
        self.shown = []
        self.running = True
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def read(self):
        out = subprocess.run(["tmux", "-S", self.socket, "capture-pane", "-p"], capture_output=True,
                             text=True, check=True).stdout.split("\n")
        return (out[0].rstrip(), out[1].rstrip()) if len(out) > 1 else (out[0].rstrip(), "")

    def watch(self):
        while self.running:
            now = self.read()
            if not self.shown or self.shown[-1] != now:
                self.shown.append(now)
            time.sleep(0.03)

    def stop(self):
        self.running = False
        self.thread.join()


def on_display(text, mode):
    """text as Orca writes it to the display in mode."""
    return louis.translateString(TABLE, text) if mode == "contracted" else text


class BrailleEyes(orca_test.Ears):
    """The ears of orca_test.py, which also wait, at each announced moment,
    until the display shows an announcement: the next key would end the
    flash."""

    def __init__(self, path, display, mode, announcing=frozenset(ANNOUNCING)):
        super().__init__(path)
        self.display, self.mode, self.announcing = display, mode, announcing
        self.beginnings = tuple(on_display(b, mode) for b in BEGINNINGS)

    def listen(self):
        super().listen()
        self.seen = len(self.display.shown)

    def expect(self, moment, pattern, orca=None, timeout=TIMEOUT, keep=True):
        found = super().expect(moment, pattern, orca, timeout, keep)
        if moment in self.announcing:
            end = time.monotonic() + timeout
            while not any(t.strip().startswith(self.beginnings) for t, _ in self.display.shown[self.seen:]):
                if time.monotonic() > end:
                    fail("%s: the display showed no announcement: %r" % (moment, self.display.shown[self.seen:]))
                time.sleep(0.05)
        return found


def orca_log(work):
    with open(os.path.join(work, "orca.log"), encoding="utf-8", errors="replace") as f:
        return f.read()


def whole_orca_log(work, orca_pid, ears, display):
    """Orca's speech checked (check_orca_log, which also ends Orca), then
    its whole log, once it has ended; what the display showed is printed."""
    orca_test.check_orca_log(work, orca_pid, ears)
    end = time.monotonic() + TIMEOUT
    while os.path.exists("/proc/%d" % orca_pid) and time.monotonic() < end:
        time.sleep(0.1)
    print("The display showed, in order:")
    for text, dots in display.shown:
        print("    %s\n    %s" % (text, dots))
    return orca_log(work)


def check_flashes(log, display, mode):
    """1. Every announced sentence is flashed whole: a braille line of its
    own, the sentence itself, and the display showed its first cells."""
    said = [s for s in orca_test.orca_said_in(log) if ANNOUNCED.match(s)]
    # Orca's speech ends a sentence with a full stop where it has none.
    lines = [line.strip() for line in BRAILLE_LINE.findall(log)]
    if not said:
        fail("no announcement in Orca's log")
    for sentence in said:
        if on_display(sentence.rstrip(". "), mode).strip() not in lines and on_display(sentence, mode).strip() not in lines:
            fail("%r was said but never on the display; its lines: %r" % (sentence, lines))
        print("%-12s flashed: %s" % (mode, sentence))
    texts = [text for text, _ in display.shown]
    for visible in VISIBLE.findall(log):
        if any(visible.startswith(on_display(s, mode)[:12]) for s in said) and not any(t.strip() == visible.strip() for t in texts):
            fail("Orca sent %r, the display never showed it: %r" % (visible, texts[-20:]))


def check_how_to_play(log, display, mode):
    """1. How to play, heard with the level that has the focus at start, is
    flashed whole too, and the display showed its first cells."""
    heard = [s for s in orca_test.orca_said_in(log) if re.match(orca_test.INSTRUCTIONS, s)]
    if not heard:
        fail("how to play is not in Orca's speech")
    line = on_display(heard[0], mode).strip()
    if line not in [shown.strip() for shown in BRAILLE_LINE.findall(log)]:
        fail("how to play was said but never on the display: %r" % line)
    sent = [v.strip() for v in VISIBLE.findall(log) if len(v.strip()) > 20 and line.startswith(v.strip())]
    texts = [text.strip() for text, _ in display.shown]
    if not sent or not any(v in texts for v in sent):
        fail("the display never showed the start of how to play: sent %r, shown %r" % (sent, texts[:20]))
    print("%-12s flashed: %s" % (mode, heard[0]))


def check_question(log, mode):
    """2. The question is on the answer box's line, before what is typed."""
    number = r"#[a-j]+" if mode == "contracted" else r"\d+"
    typed = [line for line in BRAILLE_LINE.findall(log) if re.search(r"risposta.* %s \$l$" % number, line)]
    if not typed:
        fail("no line of the answer box with an answer typed")
    for line in typed:
        if not re.search(r"risposta1 (%s|dall'inizio) .*uguale %s \$l$" % (number, number) if mode == "contracted"
                         else r"risposta, (%s|dall'inizio) .*uguale %s \$l$" % (number, number), line):
            fail("the answer box's line lacks the question: %r" % line)
    print("%-12s answer box: %s" % (mode, typed[0]))


def rows_said(log):
    """Each row's number and expression, as Orca said it new, in order."""
    rows = {}
    for sentence in orca_test.orca_said_in(log):
        for r, expression in NEW_ROW.findall(sentence):
            rows.setdefault(int(r), expression)
    if not rows:
        fail("no new row in Orca's log")
    return sorted(rows.items())


def check_signs(texts):
    """4. No sign a six-dot reader may not know, no escape."""
    for text in texts:
        if SIGNS.search(text) or ESCAPE.search(text):
            fail("a sign a six-dot reader may not know, or an escape, is on the display: %r" % text)


def check_cells(log, mode):
    """2, 3, 4. A cell's line: the whole row of the cell and its column, the
    row's name, then the cell itself, a number or an operator's word, which
    the display shows first."""
    lines = BRAILLE_LINE.findall(log)
    number = r"#[a-j]+" if mode == "contracted" else r"\d+"
    cell = re.compile("^(%s|%s) %s$" % (number, "|".join(re.escape(on_display(w, mode)) for w in WORDS),
                                          re.escape(on_display("pulsante", mode))))
    for r, expression in rows_said(log):
        context = re.compile("%s (%s) %s (.*)$" % (re.escape(on_display(expression + ", colonna", mode)), number,
                                                   re.escape(on_display("Riga %d pannello" % r, mode))))
        framed = [m for m in map(context.search, lines) if m]
        if not framed:
            fail("no line of a cell of row %d carries the row %r: %r" % (r, expression, lines))
        for m in framed:
            if not cell.match(m.group(2)):
                fail("a cell of row %d shows %r" % (r, m.group(2)))
        print("%-12s row %d: %s" % (mode, r, framed[0].group(0)))
    visible = VISIBLE.findall(log)
    check_signs(lines + visible)
    words = [v for v in visible if cell.match(v.strip()) and not re.match(number, v)]
    if not words:
        fail("no operator shown on the display by its word: %r" % visible)
    print("%-12s operators shown: %s" % (mode, sorted(set(words))))


def check_no_escape(display, mode):
    """4. Nothing on the display is an escape of a character its table lacks."""
    for text, dots in display.shown:
        if ESCAPE.search(text):
            fail("the display showed an escape: %r (%s)" % (text, dots))
    print("%-12s %d states of the display, no escape" % (mode, len(display.shown)))


def main():
    program, work, orca_pid, mode = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    display = Display(work)
    ears = BrailleEyes(os.path.join(work, "spoken.txt"), display, mode)
    ears.listen()
    quorvi = start_program(program, os.path.join(work, "program.log"))
    try:
        orca_test.play(quorvi, ears)
    finally:
        stop_program(quorvi)
        display.stop()
    log = whole_orca_log(work, orca_pid, ears, display)
    check_flashes(log, display, mode)
    check_how_to_play(log, display, mode)
    check_question(log, mode)
    check_cells(log, mode)
    check_no_escape(display, mode)
    print("PASS: braille, %s" % mode)


if __name__ == "__main__":
    main()
