#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole exercise played by keys alone, heard through Orca.

Usage: orca_test.py QUORVI WORK ORCA_PID. WORK holds spoken.txt (every text
the speech dispatcher was given to say, after it turned signs into words)
and orca.log (Orca's debug log). Keys go through the X server as a keyboard's
would (xdotool); the exercise is random, so the board is read over AT-SPI to
know what to press and what must be heard. At the end Orca is stopped and
its log checked too: each moment's words must be among its SPEECH OUTPUT.
"""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_board  # noqa: E402
from atspi_board import (ANSWER_BOX, TIMEOUT, fail, focused, shown_row, start_program,  # noqa: E402
                         stop_program, wait_for_application, wait_for_board)
import brackets  # noqa: E402
from expression import EQUALS, FIRST, OPERATORS, leading_value, operate, value, word  # noqa: E402


# How long the window shows the reason of a refused press after its release.
REASON_SHOWN = 2.0


def wait_for(what, probe):
    return atspi_board.wait_for(what, probe, interval=0.05)


class Ears:
    """What the speech dispatcher was given to say, from a mark on; and what
    Orca must be found to have said when its log is complete."""

    def __init__(self, path):
        self.path = path
        self.mark = 0
        self.heard = []  # (moment, words heard, pattern for Orca's log)

    def text(self):
        with open(self.path, encoding="utf-8") as f:
            return f.read()

    def since_mark(self):
        return " ".join(self.text()[self.mark:].split())

    def listen(self):
        """From now on only what is said next counts."""
        self.mark = len(self.text())

    def expect(self, moment, pattern, orca=None, timeout=TIMEOUT, keep=True):
        regex = re.compile(pattern)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            said = self.since_mark()
            found = regex.search(said)
            if found:
                if keep:
                    print("%-20s heard: %s" % (moment, said))
                    self.heard.append((moment, said, orca or pattern))
                return found
            time.sleep(0.1)
        fail("%s: expected /%s/, heard: %r" % (moment, pattern, self.since_mark()))


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def row(board, r):
    """The shown cells of row r from column 1 on, up to its "=": [(column, name)]."""
    out = []
    for c, node in shown_row(board, r):
        if c != len(out) + 1:
            break
        out.append((c, node.name))
        if node.name == EQUALS:
            break
    return out


def focused_column(board, r):
    for (rr, c), node in board.items():
        if rr == r and focused(node):
            return c
    return None


def frame_to(board, ears, r, column):
    """Moves the frame with Home and Right until it stands on the column, and
    waits until Orca has said that cell: a focus that comes back to the
    object Orca last spoke of is not spoken again."""
    before = focused_column(board, r)
    ears.listen()
    key("Home")
    wait_for("the frame on row %d" % r, lambda: focused_column(board, r) is not None)
    moved = focused_column(board, r) != before
    for _ in range(30):
        now = focused_column(board, r)
        if now == column:
            break
        if now > column:
            fail("the frame passed column %d of row %d" % (column, r))
        ears.listen()
        key("Right")
        wait_for("the frame to move", lambda: focused_column(board, r) not in (None, now))
        moved = True
    else:
        fail("the frame never reached column %d of row %d" % (column, r))
    if not moved:
        ears.listen()
        key("Right")
        wait_for("the frame to move", lambda: focused_column(board, r) != column)
        ears.expect("frame moved", r"riga %d, colonna %d\b" % (r, focused_column(board, r)), keep=False)
        ears.listen()
        key("Left")
    ears.expect("frame on the cell", r"riga %d, colonna %d\b" % (r, column), keep=False)


def words(entries):
    return " ".join(word(name) for _, name in entries)


def captions(entries):
    return [name for _, name in entries]


def spoken(text):
    return re.escape(text).replace(r"\ ", r"\s+")


class Player:
    """Plays one exercise from the keyboard and checks what is heard at
    each moment; another board (the browser edition's) comes in through
    entries, choose and expect_row."""

    # 7. The end: the result and "continua".
    FINISHED = r"risultato è %d\b.*continua"

    def __init__(self, board, ears):
        self.board, self.ears = board, ears

    def entries(self, r):
        """Row r as (column, caption) pairs, up to its "="."""
        return row(self.board, r)

    def question(self, r, column, words_of_question):
        """3. The question, in words, as the answer box takes the focus."""
        self.choose("3 question", r, column, ANSWER_BOX + ".*" + spoken(words_of_question))

    def choose(self, moment, r, column, pattern):
        frame_to(self.board, self.ears, r, column)
        self.ears.listen()
        key("space")
        return self.ears.expect(moment, pattern)

    def refused(self, moment, r, column, pattern):
        """5. A refused choice: its reason is heard, and only once, while
        the window shows it in words and until it goes again."""
        self.choose(moment, r, column, pattern)
        time.sleep(REASON_SHOWN + 0.5)
        times = len(re.findall(pattern, self.ears.since_mark()))
        if times != 1:
            fail("%s: the reason was heard %d times: %r" % (moment, times, self.ears.since_mark()))

    def answer(self, typed):
        self.ears.listen()
        type_text(str(typed))
        key("Return")

    def expect_row(self, r):
        """6. A right answer opened row r: its number and whole expression."""
        new = wait_for("row %d on the board" % r, lambda: (lambda e: e if e and e[-1][1] == EQUALS else None)(row(self.board, r)))
        # The frame enters the row's container, then the row is announced.
        self.ears.expect("6 new row", r"(?=.*Riga %d pannello)(?=.*Riga %d,\s+%s)" % (r, r, spoken(words(new))))

    def work_row_one(self):
        """Row 1's multiplications and divisions, with a refusal of each kind
        and one wrong answer; returns the row then current."""
        entries = self.entries(1)
        names = captions(entries)
        mul_div = [c for c, name in entries if name in FIRST]
        additive = [c for c, name in entries if name in OPERATORS and name not in FIRST]

        # 5. A refused choice: a number, then (while x or : is left) + or -.
        self.refused("5 refused number", 1, 1, r"[Ss]cegli un'operazione")
        if mul_div and additive:
            self.refused("5 refused + or -", 1, additive[0], r"[Pp]rima le moltiplicazioni e le divisioni")
        for i, c in enumerate(mul_div):
            a, sign, b = int(names[c - 2]), names[c - 1], int(names[c])
            result = operate(a, sign, b)
            self.question(1, c, "%d %s %d uguale" % (a, word(sign), b))
            if i == 0:
                # 4. A wrong answer.
                self.answer(result + 1)
                self.ears.expect("4 wrong answer", r"NO.*[Rr]iprova")
            self.answer(result)
        if not mul_div:
            return 1
        self.expect_row(2)
        return 2

    def play(self):
        """Plays the exercise on the board to its end; returns its result."""
        r = self.work_row_one()
        while True:
            entries = self.entries(r)
            names = captions(entries)
            numbers = [int(name) for c, name in entries if c % 2 == 1]
            signs = [name for c, name in entries if c % 2 == 0 and name != EQUALS]
            if len(signs) == 1 or r >= 3:
                # The row's last operator: its running value ends the exercise.
                k = len(signs)
                if k == 1:
                    question = "%d %s %d uguale" % (numbers[0], word(signs[0]), numbers[1])
                else:
                    question = "dall'inizio %s %d uguale" % (word(signs[-1]), numbers[-1])
                self.question(r, 2 * k, question)
                result = leading_value(names, k)
                self.answer(result)
                self.ears.expect("7 finished", self.FINISHED % result)
                return result
            self.question(r, 2, "%d %s %d uguale" % (numbers[0], word(signs[0]), numbers[1]))
            self.answer(leading_value(names, 1))
            r += 1
            self.expect_row(r)


def main():
    program, work, orca_pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
    ears = Ears(os.path.join(work, "spoken.txt"))
    ears.listen()
    brackets_kind = os.environ.get("QUORVI_KIND") == "parentesi"
    quorvi = start_program(program, os.path.join(work, "program.log"),
                           arguments=["--parentesi"] if brackets_kind else [])
    try:
        (play_brackets if brackets_kind else play)(quorvi, ears)
    finally:
        stop_program(quorvi)
    check_orca_log(work, orca_pid, ears)


INSTRUCTIONS = r"[Ss]cegli il grado di difficoltà con le frecce e premi Invio"


def checked_level(app):
    """The caption of the level item checked, read over AT-SPI."""
    item = pyatspi.findDescendant(app, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                                  and n.getState().contains(pyatspi.STATE_CHECKED))
    return item.name if item is not None else None


def choose_level(app, ears):
    """1. The arrows choose the level: Right to "3", then Left twice to "1";
    each level says its number and state, and how to play, heard as the
    window opened, is not heard again."""
    start = ears.mark
    for name, level in (("Right", "3"), ("Left", "2"), ("Left", "1")):
        ears.listen()
        key(name)
        wait_for("%s to choose level %s" % (name, level), lambda: checked_level(app) == level)
        ears.expect("1 level", r"\b%s\.?\s+selezionato pulsante radio" % level)
    said = " ".join(ears.text()[start:].split())
    times = len(re.findall(INSTRUCTIONS, said))
    if times != 1:
        fail("how to play was heard %d times from the start to level 1: %r" % (times, said))


def play(quorvi, ears):
    # 1. The start: the level choice with how to play from the keyboard.
    ears.expect("1 start", r"Grado di difficoltà.*2.*pulsante radio.*" + INSTRUCTIONS, timeout=40)
    app = wait_for_application(interval=0.05)
    choose_level(app, ears)
    ears.listen()
    key("Return")
    board = wait_for_board(app, interval=0.05)  # the cells come with the first exercise
    first = wait_for("row 1 on the board", lambda: (lambda e: e if len(e) == 24 else None)(row(board, 1)))
    ears.expect("7 exercise started", r"[Rr]iga 1,?\s+" + spoken(words(first)))

    # 2. Cells: value and place; operators as words.
    ears.listen()
    key("Right")
    sign = first[1][1]
    # Orca reads an operator by its label, the word, and hands the word on.
    ears.expect("2 cell", r"%s pulsante.*riga 1, colonna 2" % word(sign))
    ears.listen()
    key("Left")
    ears.expect("2 cell", r"%s pulsante.*riga 1, colonna 1" % first[0][1])

    player = Player(board, ears)
    result = player.play()
    # Worked row by row, the exercise must come to the value of the
    # expression it started with.
    if result != value(captions(first)):
        fail("the exercise ended at %d, but %s comes to %d" % (result, " ".join(captions(first)), value(captions(first))))
    # 7. "continua" has the focus: Enter starts the next exercise, row 1 heard.
    ears.listen()
    key("Return")
    again = wait_for("a new row 1", lambda: (lambda e: e if len(e) == 24 and row(board, 2) == [] else None)(row(board, 1)))
    ears.expect("7 next exercise", r"[Rr]iga 1,?\s+" + spoken(words(again)))
    if quorvi.poll() is not None:
        fail("the program ended with %s" % quorvi.returncode)



def play_brackets(quorvi, ears):
    """Level 3 of the expressions with brackets, played whole from the
    keyboard: each row heard whole, its brackets in words, and each question
    as asked, "dall'inizio della parentesi" where it starts at a bracket."""
    ears.expect("1 start", r"Grado di difficoltà.*2.*pulsante radio", timeout=40)
    app = wait_for_application(interval=0.05)
    ears.listen()
    key("Right")
    ears.expect("1 level 3", r"\b3\b")
    ears.listen()
    key("Return")
    board = wait_for_board(app, interval=0.05)
    complete = lambda r: (lambda e: e if e and e[-1][1] == EQUALS else None)(row(board, r))  # noqa: E731
    first = wait_for("row 1 on the board", lambda: complete(1))
    row_words = " ".join(brackets.word(name) for _, name in first)
    ears.expect("7 exercise started", r"[Rr]iga 1,?\s+" + spoken(row_words))
    player = Player(board, ears)
    total, r = brackets.value(captions(first)), 1
    bracket = next(c for c, name in first if brackets.is_bracket(name))
    player.refused("5 refused bracket", 1, bracket, r"[Qq]uesta è una parentesi")
    while True:
        names = captions(row(board, r))
        choices = brackets.allowed(names)
        # The last choice of a group: a running value when the group has one.
        index, question, result = choices[-1]
        player.question(r, index + 1, brackets.spoken_question(names, index, question))
        player.answer(result)
        if len(names) == 4:
            ears.expect("7 finished", Player.FINISHED % result)
            if result != total:
                fail("the exercise ended at %d, its row 1 comes to %d" % (result, total))
            return
        r += 1
        new = wait_for("row %d on the board" % r, lambda: complete(r))
        ears.expect("6 new row", r"Riga %d,\s+%s" % (r, spoken(" ".join(brackets.word(n) for _, n in new))))

# What Orca gives the speech dispatcher, in its debug log: each text it
# speaks, and each piece of a page it reads from the top (say all) as the
# piece goes out; on a busy machine the reading of a page loaded can get to
# an item before a later focus would.
ORCA_SAID = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{|SAY ALL: \[.*?\] '(.*)' \(-?\d+--?\d+, current: -?\d+\)$", re.M)


def orca_said(work):
    with open(os.path.join(work, "orca.log"), encoding="utf-8", errors="replace") as f:
        return orca_said_in(f.read())


def orca_said_in(log):
    return [m.group(1) if m.group(1) is not None else m.group(2) for m in ORCA_SAID.finditer(log)]


def check_orca_log(work, orca_pid, ears):
    """Orca writes its log as it goes, in blocks; it is complete once Orca
    has ended, which it is asked to, and which a busy machine may take a
    while to see through: the log is read again until every moment heard is
    in it, Orca has ended, or TIMEOUT."""
    os.kill(orca_pid, signal.SIGTERM)
    end = time.monotonic() + TIMEOUT
    while True:
        ended = not os.path.exists("/proc/%d" % orca_pid)
        said = orca_said(work)
        text = " ".join(" ".join(said).split())
        missing = [(moment, pattern) for moment, _, pattern in ears.heard if not re.search(pattern, text)]
        if not missing or ended or time.monotonic() > end:
            break
        time.sleep(0.2)
    print("Orca said, in order:")
    for line in said:
        print("    " + line)
    for moment, pattern in missing:
        fail("%s: /%s/ is not in Orca's log" % (moment, pattern))
    print("PASS: %d moments heard" % len(ears.heard))


if __name__ == "__main__":
    main()
