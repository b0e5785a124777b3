#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole exercise of the browser edition played by keys alone, heard
through Orca in Chromium.

Usage: orca_web_test.py EDITION_DIR WORK ORCA_PID, in the session that
orca_web_test.sh makes. WORK holds spoken.txt (every text the speech
dispatcher was given to say) and orca.log (Orca's debug log). Keys go
through the X server as a keyboard's would (xdotool), so Orca hears them
first, as it does a child's; the exercise is random, so the board is read
from the page (through Selenium) to know what to press and what must be
heard. At the end each moment's words must be among Orca's SPEECH OUTPUT.
"""
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app"))
sys.path.insert(0, HERE)
from browser import CHROMEDRIVER, CHROMIUM, serve  # noqa: E402
from expression import EQUALS, FIRST, OPERATORS, leading_value, operate, value, word  # noqa: E402
from orca_test import Ears, check_orca_log, fail, key, spoken, type_text  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.options import Options  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

TIMEOUT = 20.0
ANSWER_BOX = "risposta"
# How long the page shows the reason of a refused press after its release.
REASON_SHOWN = 2.0


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def wait_until_quiet(ears, what, quiet=2.0, timeout=40.0):
    """Waits until Orca has said nothing new for `quiet` seconds: on a page
    that has loaded it reads the whole page first, moving its caret (and at
    times the browser's focus) as it goes, as a child hears it before the
    first key."""
    end = time.monotonic() + timeout
    size, since = len(ears.text()), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.1)
        now = len(ears.text())
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
    fail("Orca never fell quiet after %s: %r" % (what, ears.since_mark()[-300:]))


def start_chromium(work, url):
    options = Options()
    options.binary_location = CHROMIUM
    # A window on the private X server, its accessibility tree always on the
    # accessibility bus: what a child with Orca has, minus everything that
    # would reach the network or the machine's own profile.
    for flag in ("--force-renderer-accessibility", "--no-sandbox", "--no-first-run", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-default-apps", "--disable-extensions", "--password-store=basic",
                 "--disable-dev-shm-usage", "--lang=it", "--window-position=0,0", "--window-size=1366,768",
                 "--user-data-dir=" + os.path.join(work, "chromium-profile")):
        options.add_argument(flag)
    os.environ["ACCESSIBILITY_ENABLED"] = "1"
    service = Service(CHROMEDRIVER, log_path=os.path.join(work, "chromedriver.log"))
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_page_load_timeout(TIMEOUT)
    driver.set_script_timeout(TIMEOUT)
    driver.get(url)
    wait_for("the page is ready", lambda: driver.execute_script(
        "return document.documentElement.dataset.ready === 'true'"))
    return driver


def give_keyboard_to(driver):
    """There is no window manager: the keyboard goes to the browser's window
    because the pointer stands on it (the X server's PointerRoot focus), the
    window being at the top left and as big as the screen."""
    subprocess.run(["xdotool", "mousemove", "683", "400"], check=True)
    title = driver.title
    windows = wait_for("the browser's window", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True, text=True).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=False, timeout=10)


# The shown cells of a row, left to right, up to the first "=": [[c, sign]].
READ_ROW = """
const out = [];
for (const b of document.querySelectorAll(`.cell[data-r="${arguments[0]}"]`)) {
  if (b.hidden) continue;
  const c = Number(b.dataset.c);
  if (c !== out.length + 1) break;
  out.push([c, b.dataset.sign]);
  if (b.dataset.sign === '=') break;
}
return out;
"""


class Board:
    def __init__(self, driver):
        self.driver = driver

    def row(self, r):
        return [(c, sign) for c, sign in self.driver.execute_script(READ_ROW, r)]

    def complete_row(self, r):
        entries = self.row(r)
        return entries if entries and entries[-1][1] == EQUALS else None

    def focus(self):
        """[row, column] of the cell with the focus, else the focused
        element's id, name (the level items have only that) or tag."""
        return self.driver.execute_script(
            "const e = document.activeElement;"
            "return e && e.classList.contains('cell') ? [Number(e.dataset.r), Number(e.dataset.c)]"
            "                                    : e && (e.id || e.name || e.tagName)")

    def focused_column(self, r):
        f = self.focus()
        return f[1] if isinstance(f, list) and f[0] == r else None


def words(entries):
    return " ".join(word(sign) for _, sign in entries)


def signs(entries):
    return [sign for _, sign in entries]


class Player:
    def __init__(self, board, ears, total):
        self.board, self.ears, self.total = board, ears, total

    def frame_to(self, r, column):
        """Moves the frame with Home and Right onto the column and waits
        until Orca has said that cell: a focus that comes back to the
        object Orca last spoke of is not spoken again, so the frame is made
        to move at least once."""
        board = self.board
        before = board.focused_column(r)
        self.ears.listen()
        key("Home")
        # Home goes to the first cell a press would reach, not always column 1.
        home = wait_for("Home to put the frame on row %d before column %d" % (r, column),
                        lambda: (lambda c: c if c is not None and c <= column else None)(board.focused_column(r)))
        moved = before != home
        for _ in range(30):
            now = board.focused_column(r)
            if now == column:
                break
            if now > column:
                fail("the frame passed column %d of row %d" % (column, r))
            self.ears.listen()
            key("Right")
            wait_for("the frame to move from column %d" % now, lambda: board.focused_column(r) not in (None, now))
            moved = True
        else:
            fail("the frame never reached column %d of row %d" % (column, r))
        if not moved:
            key("Right")
            wait_for("the frame to move", lambda: board.focused_column(r) != column)
            self.ears.expect("frame moved", r"riga %d, colonna %d\b" % (r, board.focused_column(r)), keep=False)
            self.ears.listen()
            key("Left")
        self.ears.expect("frame on the cell", r"riga %d, colonna %d\b" % (r, column), keep=False)

    def choose(self, moment, r, column, pattern):
        self.frame_to(r, column)
        self.ears.listen()
        key("space")
        return self.ears.expect(moment, pattern)

    def question(self, r, column, words_of_question):
        """The question in words as the answer box takes the focus."""
        self.choose("3 question", r, column, ANSWER_BOX + ".*" + spoken(words_of_question))
        wait_for("the focus in the answer box", lambda: self.board.focus() == "Edit1")

    def refused(self, moment, r, column, pattern):
        """A refused choice: its reason is heard, and only once."""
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
        new = wait_for("row %d on the board" % r, lambda: self.board.complete_row(r))
        if value(signs(new)) != self.total:
            fail("row %d, %s, comes to %d, not to the exercise's %d"
                 % (r, " ".join(signs(new)), value(signs(new)), self.total))
        self.ears.expect("6 new row", r"[Rr]iga %d,\s+%s" % (r, spoken(words(new))))
        return new

    def work_row_one(self):
        """Row 1's multiplications and divisions, with a refusal of each kind
        and one wrong answer; returns the row then current."""
        entries = self.board.row(1)
        names = signs(entries)
        mul_div = [c for c, sign in entries if sign in FIRST]
        additive = [c for c, sign in entries if sign in OPERATORS and sign not in FIRST]
        self.refused("5 refused number", 1, 1, r"[Ss]cegli un'operazione")
        if mul_div and additive:
            self.refused("5 refused + or -", 1, additive[0], r"[Pp]rima le moltiplicazioni e le divisioni")
        for i, c in enumerate(mul_div):
            a, sign, b = int(names[c - 2]), names[c - 1], int(names[c])
            result = operate(a, sign, b)
            self.question(1, c, "%d %s %d uguale" % (a, word(sign), b))
            if i == 0:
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
            entries = self.board.row(r)
            names = signs(entries)
            numbers = [int(sign) for c, sign in entries if c % 2 == 1]
            ops = [sign for c, sign in entries if c % 2 == 0 and sign != EQUALS]
            if len(ops) == 1 or r >= 3:
                # The row's last operator: its running value ends the exercise.
                k = len(ops)
                if k == 1:
                    question = "%d %s %d uguale" % (numbers[0], word(ops[0]), numbers[1])
                else:
                    question = "dall'inizio %s %d uguale" % (word(ops[-1]), numbers[-1])
                self.question(r, 2 * k, question)
                result = leading_value(names, k)
                self.answer(result)
                self.ears.expect("7 finished", r"[Rr]isultato è %d\b.*[Cc]ontinua" % result)
                return result
            self.question(r, 2, "%d %s %d uguale" % (numbers[0], word(ops[0]), numbers[1]))
            self.answer(leading_value(names, 1))
            r += 1
            self.expect_row(r)


def play(driver, ears):
    board = Board(driver)
    # The start: the level "2" with how to play from the keyboard.
    ears.expect("1 start", r"2.*pulsante radio.*[Ss]cegli il grado di difficoltà", timeout=30)
    wait_until_quiet(ears, "the page loaded")
    where = board.focus()
    print("after reading the page, the focus is on %r" % where)
    ears.listen()
    key("Return")
    first = wait_for("row 1 on the board after Enter (the focus was on %r)" % where,
                     lambda: board.complete_row(1))
    if len(first) != 24:
        fail("row 1 of level 2 holds %d cells, not 24" % len(first))
    ears.expect("1 exercise started", r"Nuovo esercizio\.\s+Riga 1,\s+" + spoken(words(first)))
    # Where Orca reads the page as a document (browse mode) the arrows move
    # its own caret and never reach the page's frame: the board's cells must
    # put it in focus mode, and it says so.
    ears.expect("1 focus mode on the board (in browse mode Orca keeps the arrows for itself)",
                r"[Mm]odalità focus", keep=False)
    wait_for("the frame on cell 1", lambda: board.focused_column(1) == 1)

    # Cells: an operator as its word, and the place.
    ears.listen()
    key("Right")
    wait_for("Right to move the frame (Orca keeps the arrows for itself where it reads the page as a document)",
             lambda: board.focused_column(1) == 2, timeout=5)
    ears.expect("2 cell", r"\b%s, riga 1, colonna 2 pulsante" % word(first[1][1]))
    ears.listen()
    key("Left")
    ears.expect("2 cell", r"\b%s, riga 1, colonna 1 pulsante" % first[0][1])

    result = Player(board, ears, value(signs(first))).play()
    # Worked row by row, the exercise must come to the value of the
    # expression it started with.
    if result != value(signs(first)):
        fail("the exercise ended at %d, but %s comes to %d" % (result, " ".join(signs(first)), value(signs(first))))
    wait_for("the focus on continua", lambda: board.focus() == "continua")


def main():
    edition, work, orca_pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
    ears = Ears(os.path.join(work, "spoken.txt"))
    server, url = serve(edition)
    driver = None
    try:
        ears.listen()
        driver = start_chromium(work, url)
        give_keyboard_to(driver)
        play(driver, ears)
    finally:
        if driver is not None:
            driver.quit()
        server.shutdown()
    check_orca_log(work, orca_pid, ears)


if __name__ == "__main__":
    main()
