#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition played by keys alone, heard through Orca with its
default settings, in Chromium or in Firefox ESR (QUORVI_ENGINE): the level
chosen with the arrows as the page tells, then a whole exercise; and, the
page loaded again, the other end of the levels; then the expressions with
brackets (?parentesi), a row with its brackets heard.

Usage: orca_web_test.py EDITION_DIR WORK ORCA_PID, in the session that
orca_web_test.sh makes. WORK holds spoken.txt (every text the speech
dispatcher was given to say) and orca.log (Orca's debug log). Keys go
through the X server as a keyboard's would (xdotool), so Orca hears them
first, as it does a child's; the exercise is random, so the board is read
from the page (through Selenium, or WebDriver BiDi in Firefox) to know what
to press and what must be heard. At the end each moment's words must be
among Orca's SPEECH OUTPUT.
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
from browser import CHROMEDRIVER, CHROMIUM, ENGINE, serve  # noqa: E402
import brackets  # noqa: E402
from expression import EQUALS, value, word  # noqa: E402
import orca_test  # noqa: E402
from orca_test import Ears, check_orca_log, fail, key, spoken  # noqa: E402

TIMEOUT = 20.0
SIZE = (1366, 768)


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
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service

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
    return driver


class Chromium:
    def __init__(self, work, url):
        self.driver = start_chromium(work, url)
        self.wait_until_ready()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_until_ready(self):
        wait_for("the page is ready", lambda: self.js("return document.documentElement.dataset.ready === 'true'"))

    def reload(self):
        self.driver.refresh()
        self.wait_until_ready()

    def go(self, url):
        self.driver.get(url)
        self.wait_until_ready()

    def close(self):
        self.driver.quit()


class Firefox:
    """A window on the private X server, its accessibility tree on the
    accessibility bus, as Firefox gives it to a screen reader."""

    def __init__(self, work, url):
        from firefox_bidi import FirefoxPage
        os.environ["GNOME_ACCESSIBILITY"] = "1"
        self.page = FirefoxPage(url, *SIZE, headless=False)

    def js(self, script, *args):
        return self.page.js(script, *args)

    def reload(self):
        self.page.reload()
        self.page.wait_until("ready")

    def go(self, url):
        self.page.go(url)
        self.page.wait_until("ready")

    def close(self):
        self.page.close()


def give_keyboard_to(page):
    """There is no window manager: the keyboard goes to the browser's window
    because the pointer stands on it (the X server's PointerRoot focus), the
    window being at the top left and as big as the screen."""
    subprocess.run(["xdotool", "mousemove", "683", "400"], check=True)
    title = page.js("return document.title")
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
    def __init__(self, page):
        self.page = page

    def row(self, r):
        return [(c, sign) for c, sign in self.page.js(READ_ROW, r)]

    def complete_row(self, r):
        entries = self.row(r)
        return entries if entries and entries[-1][1] == EQUALS else None

    def focus(self):
        """[row, column] of the cell with the focus, else the focused
        element's id, name (the level items have only that) or tag."""
        return self.page.js(
            "const e = document.activeElement;"
            "return e && e.classList.contains('cell') ? [Number(e.dataset.r), Number(e.dataset.c)]"
            "                                    : e && (e.id || e.name || e.tagName)")

    def focused_column(self, r):
        f = self.focus()
        return f[1] if isinstance(f, list) and f[0] == r else None


def words(entries):
    """A row in words, its brackets too."""
    return " ".join(brackets.word(sign) for _, sign in entries)


def signs(entries):
    return [sign for _, sign in entries]


class Player(orca_test.Player):
    """The desktop test's walk through an exercise, on the page's board."""

    FINISHED = r"[Rr]isultato è %d\b.*[Cc]ontinua"

    def __init__(self, board, ears, total):
        super().__init__(board, ears)
        self.total = total

    def entries(self, r):
        return self.board.row(r)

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
        super().question(r, column, words_of_question)
        wait_for("the focus in the answer box", lambda: self.board.focus() == "Edit1")

    def expect_row(self, r):
        new = wait_for("row %d on the board" % r, lambda: self.board.complete_row(r))
        if value(signs(new)) != self.total:
            fail("row %d, %s, comes to %d, not to the exercise's %d"
                 % (r, " ".join(signs(new)), value(signs(new)), self.total))
        self.ears.expect("6 new row", r"[Rr]iga %d,\s+%s" % (r, spoken(words(new))))
        return new


# How to play from the keyboard, heard once as the start panel is first
# read (the level with the focus may go unsaid then: Orca in Chromium says
# nothing of a focus taken while the page loaded, but that it is in focus
# mode); each level then says its number and state.
INSTRUCTIONS = r"[Ss]cegli il grado di difficoltà con le frecce e premi Invio"
LEVEL = r"\b%d\.?\s+selezionato\s+pulsante radio"

# Every key that reaches the page, counted: where Orca reads the page as a
# document (browse mode) it keeps the arrows and moves its own caret.
COUNT_KEYS = """
window.quorviKeys = 0;
document.addEventListener('keydown', () => { window.quorviKeys += 1; }, true);
"""
CHECKED = "return Number(document.querySelector('#livello input:checked').value)"


def hear_the_start(page, ears):
    """The instructions, heard from the start on. Orca first reads the page
    it loaded; a new profile's first window may leave the keyboard in the
    browser's own address bar: then a click on the page's empty teal hands
    the keyboard to the page, and the level item is focused again as the
    page focuses it at start. What was heard since the start counts."""
    wait_until_quiet(ears, "the page loaded")
    if not page.js("return document.hasFocus()"):
        subprocess.run(["xdotool", "mousemove", "1340", "740", "click", "1"], check=True)
        page.js("document.querySelector('#livello input:checked').focus()")
    ears.expect("1 start", INSTRUCTIONS)
    page.js(COUNT_KEYS)


def press_on_the_levels(page, ears, name):
    """One arrow, which must reach the page; a level it moves to is heard
    by its number and state."""
    before, level = page.js("return window.quorviKeys"), page.js(CHECKED)
    ears.listen()
    key(name)
    wait_for("%s to reach the page (Orca keeps the arrows where it reads the page as a document)" % name,
             lambda: page.js("return window.quorviKeys") > before, timeout=5)
    now = page.js(CHECKED)
    if now != level:
        ears.expect("1 level", LEVEL % (now + 1))


def choose_level(page, ears, heard_from, arrows, level, cells=24):
    """From the start panel as the page opens: the arrows, then Enter, which
    must start the level they chose, a row 1 of `cells` cells (any, for
    None); the instructions were heard once."""
    hear_the_start(page, ears)
    for name in arrows:
        press_on_the_levels(page, ears, name)
    if page.js(CHECKED) != level:
        fail("%s left the level at %d, not at %d" % (" ".join(arrows), page.js(CHECKED) + 1, level + 1))
    board = Board(page)
    where = board.focus()
    ears.listen()
    key("Return")
    first = wait_for("row 1 on the board after Enter (the focus was on %r)" % where,
                     lambda: board.complete_row(1))
    if cells is not None and len(first) != cells:
        fail("row 1 holds %d cells, not %d" % (len(first), cells))
    started = page.js(CHECKED)
    if started != level:
        fail("Enter started level %d, not the %d chosen" % (started + 1, level + 1))
    ears.expect("1 exercise started", r"Nuovo esercizio\.\s+Riga 1,\s+" + spoken(words(first)))
    said = " ".join(ears.text()[heard_from:].split())
    times = len(re.findall(INSTRUCTIONS, said))
    if times != 1:
        fail("the instructions were heard %d times from the page's load to the first row: %r" % (times, said))
    print("%-20s heard: %s" % ("1 start to row 1", said))
    return board, first


def play(page, ears, heard_from):
    """Level "3" by one Right, and its whole exercise."""
    board, first = choose_level(page, ears, heard_from, ["Right"], 2)
    # Where Orca reads the page as a document (browse mode) the arrows move
    # its own caret and never reach the page's frame: on the board it must be
    # in focus mode (it says so when it switches; it may be in it already,
    # from the level items), which Right below proves.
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


def hear_a_row_with_brackets(page, ears, heard_from):
    """The address with ?parentesi, level "3": row 1 heard with its
    brackets in words, one step worked, and row 2 heard whole the same way;
    a question from the start of a bracket is heard so where it comes."""
    board, first = choose_level(page, ears, heard_from, ["Right"], 2, cells=None)
    if not any(brackets.is_bracket(sign) for sign in signs(first)):
        fail("row 1 of ?parentesi holds no bracket: %s" % " ".join(signs(first)))
    wait_for("the frame on row 1", lambda: board.focused_column(1) is not None)
    player = Player(board, ears, brackets.value(signs(first)))
    index, question, answer = brackets.allowed(signs(first))[-1]
    player.question(1, index + 1, brackets.spoken_question(signs(first), index, question))
    player.answer(answer)
    new = wait_for("row 2 on the board", lambda: board.complete_row(2))
    if brackets.value(signs(new)) != player.total:
        fail("row 2, %s, does not come to %d" % (" ".join(signs(new)), player.total))
    ears.expect("6 new row with brackets", r"[Rr]iga 2,\s+%s" % spoken(words(new)))


ENGINES = {"chromium": Chromium, "firefox": Firefox}


def run(edition, work, ears):
    """The page played twice, heard by ears: a whole exercise at level "3",
    then, loaded again, the start at level "1"."""
    server, url = serve(edition)
    page = None
    try:
        page = ENGINES[ENGINE](work, url)
        # The window takes the keyboard first, then the page loads, as a
        # child's does: Orca in Firefox leaves focus mode as the window is
        # given the keyboard, and says nothing of a focus it had read.
        wait_until_quiet(ears, "the first load")
        give_keyboard_to(page)
        ears.listen()
        heard_from = ears.mark
        page.reload()
        play(page, ears, heard_from)
        # The page again: "1" by two Lefts, the second one held at the end.
        ears.listen()
        heard_from = ears.mark
        page.reload()
        choose_level(page, ears, heard_from, ["Left", "Left"], 0)
        # The expressions with brackets, at the same address with ?parentesi.
        ears.listen()
        heard_from = ears.mark
        page.go(url + "?parentesi")
        hear_a_row_with_brackets(page, ears, heard_from)
    finally:
        if page is not None:
            page.close()
        server.shutdown()


def main():
    edition, work, orca_pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
    ears = Ears(os.path.join(work, "spoken.txt"))
    run(edition, work, ears)
    check_orca_log(work, orca_pid, ears)


if __name__ == "__main__":
    main()
