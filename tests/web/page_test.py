# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition played in a browser (Chromium, or the engine
QUORVI_ENGINE names: firefox, webkit), as a child plays it: by mouse,
by finger and by keyboard, each a whole exercise checked against the tests'
one reference of the expression after every step; the panels, "NO!" and its
second, the error box, "=" at any time, "continua", the information
message; and what the page looks like on the screens schools have.

Usage: page_test.py EDITION_DIR SHOTS_DIR [unittest arguments]
"""
import os
import random
import re
import sys
import threading
import time
import unittest

from browser import BracketPlayer, Player, QuietHandler, open_page, serve
from expression import value

EDITION, SHOTS = sys.argv[1], sys.argv[2]
SERVER, URL = serve(EDITION)

MONEY_GREEN, LIME, RED, CREAM = "rgb(192, 220, 192)", "rgb(0, 255, 0)", "rgb(255, 0, 0)", "rgb(255, 251, 240)"
INFORMATION = [
    "Programma in versione sperimentale. -  ver. 0.1",
    "Nel primo rigo bisogna cliccare sul simbolo di una moltiplicazione o divisione",
    "Poi si decide se eseguire la prima addizione o sottrazione o anche se farne più di una",
    "E'sempre possibile scegliere di calcolare il risultato finale",
    "- - - - - - - - - - - - - - - - - - - - - ",
]


def colour_of(page, r, c):
    return page.js("return getComputedStyle(document.querySelector(arguments[0])).backgroundColor",
                   '.cell[data-r="%d"][data-c="%d"]' % (r, c))


class PageCase(unittest.TestCase):
    width, height = 1366, 768

    def setUp(self):
        self.page = open_page(URL, self.width, self.height)
        self.addCleanup(self.page.close)

    def start(self, level_index=1):
        self.page.click('#livello input[value="%d"]' % level_index)
        self.page.click("#BitBtn2")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1 is written")

    def mouse_player(self, kind=Player):
        def choose(r, c):
            self.page.click_cell(r, c)

        def answer(value):
            self.page.answer(value)

        return kind(self.page, choose, answer, self.assertTrue)

    def first_mul_div(self):
        """Plays new exercises until row 1 holds a multiplication or division."""
        while not any(s in ("\u00d7", "\u00f7") for s in self.page.signs(1)):
            # Ends it at once with the total, which the reference knows.
            self.page.click_cell(1, len(self.page.signs(1)))
            self.page.answer(value(self.page.signs(1)))
            self.page.click("#continua")
            self.page.wait_for(lambda: self.page.live_row() == 1, "a new exercise")
        signs = self.page.signs(1)
        i = next(i for i, s in enumerate(signs) if s in ("\u00d7", "\u00f7"))
        return i + 1, signs


class TestMouse(PageCase):
    def test_start_panel_shows_the_levels_and_nothing_else(self):
        self.assertTrue(self.page.shown("Panel1"))
        for hidden in ("calc", "Panel2", "continua", "refusalNote"):
            self.assertFalse(self.page.shown(hidden), hidden)
        self.assertEqual(self.page.text("Label3"), "Dopo aver scelto il grado di difficoltà...")
        self.assertEqual(self.page.text("Label2"), "Clicca col mouse sull'operazione da eseguire")
        self.assertEqual(self.page.js("return document.querySelector('#livello input:checked').value"), "1")
        self.assertEqual(self.page.js("return document.querySelectorAll('.cell').length"), 0,
                         "no cell is made before a level is chosen")

    def test_whole_exercises_at_every_level(self):
        # "continua" keeps the level, so each level is chosen at a start
        # panel of its own; the exercise after it is played too.
        rng = random.Random(os.environ.get("QUORVI_SEED", "23"))
        for level in (0, 1, 2):
            with self.subTest(level=level):
                if level > 0:
                    self.page.reload()
                    self.page.wait_until("ready")
                self.start(level)
                self.mouse_player().play(lambda ops: rng.randint(1, ops))
                self.page.click("#continua")
                self.page.wait_for(lambda: self.page.live_row() == 1, "a new exercise")
                self.mouse_player().play(lambda ops: rng.randint(1, ops))
                self.assertFalse(self.page.shown("Panel1"), "the start panel never comes back")

    def test_a_press_is_lime_or_red_while_held_and_green_wherever_it_ends(self):
        self.start()
        c, _ = self.first_mul_div()
        for column, held_colour in ((1, RED), (c, LIME)):
            for button in ("left", "right", "middle"):
                with self.subTest(column=column, button=button):
                    x, y = self.page.cell_centre(1, column)
                    self.page.mouse("mouseMoved", x, y)
                    self.page.mouse("mousePressed", x, y, button)
                    self.assertEqual(colour_of(self.page, 1, column), held_colour)
                    far = self.page.cell_centre(1, 3)
                    self.page.mouse("mouseMoved", far[0], far[1] + 200)
                    self.page.mouse("mouseReleased", far[0], far[1] + 200, button)
                    self.assertEqual(colour_of(self.page, 1, column), MONEY_GREEN)
                    self.assertFalse(self.page.js("return document.querySelector('.cell[data-r=\"1\"][data-c=\"%d\"]')"
                                                  ".matches(':focus')" % 3))

    def test_a_press_held_when_a_box_opens_ends_there(self):
        self.start()
        x, y = self.page.cell_centre(1, 1)
        self.page.mouse("mouseMoved", x, y)
        self.page.mouse("mousePressed", x, y)
        self.assertEqual(colour_of(self.page, 1, 1), RED)
        self.page.press_key("F1")
        self.page.wait_for(lambda: self.page.js("return document.getElementById('messageBox').open"), "the box")
        self.assertEqual(colour_of(self.page, 1, 1), MONEY_GREEN)
        self.page.wait_for(lambda: not self.page.shown("refusalNote"), "the note goes after its two seconds", 4)
        self.page.mouse("mouseReleased", x, y)
        self.page.press_key("Escape")
        self.assertEqual(colour_of(self.page, 1, 1), MONEY_GREEN)

    def test_a_refused_press_says_why_and_the_note_goes_two_seconds_later(self):
        self.start()
        self.page.click_cell(1, 1)
        self.assertTrue(self.page.shown("refusalNote"))
        self.assertEqual(self.page.text("refusalNote"), "Questo è un numero. Scegli un'operazione.")
        shown = time.monotonic()
        self.page.wait_for(lambda: not self.page.shown("refusalNote"), "the note goes", timeout=4)
        self.assertGreater(time.monotonic() - shown, 1.5)

    def test_wrong_answer_shows_no_for_a_second_and_the_question_stays(self):
        self.start()
        c, signs = self.first_mul_div()
        self.page.click_cell(1, c)
        self.page.answer(999999)
        self.assertTrue(self.page.shown("Panel2"))
        self.assertEqual(self.page.js("return getComputedStyle(document.getElementById('Panel2')).backgroundColor"),
                         "rgb(0, 0, 255)")
        self.assertTrue(self.page.shown("calc"))
        self.assertEqual(self.page.js("return document.getElementById('Edit1').value"), "")
        shown = time.monotonic()
        self.page.wait_for(lambda: not self.page.shown("Panel2"), "NO! goes", timeout=3)
        self.assertLess(time.monotonic() - shown, 1.6)
        self.assertTrue(self.page.shown("calc"))

    def test_a_number_that_is_no_number_opens_the_error_box(self):
        self.start()
        c, _ = self.first_mul_div()
        self.page.click_cell(1, c)
        self.page.type("7x")
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.js("return document.getElementById('messageBox').open"), "the error box")
        self.assertEqual(self.page.text("messageText"), "'7x' is not a valid integer value.")
        self.assertEqual(self.page.focused(), "messageOk")
        # Modal: a click on the board does nothing while it is open.
        self.page.click_cell(1, 1)
        self.assertFalse(self.page.shown("refusalNote"))
        self.page.press_key("Enter")
        self.page.wait_for(lambda: not self.page.js("return document.getElementById('messageBox').open"),
                           "the box closes")
        self.assertEqual(self.page.focused(), "Edit1")
        self.assertEqual(self.page.js("return document.getElementById('Edit1').value"), "7x")

    def test_equals_asks_for_the_total_at_any_time(self):
        self.start()
        signs = self.page.signs(1)
        self.page.click_cell(1, len(signs))
        self.assertEqual(self.page.text("Label1"), "totale =")
        self.page.answer(value(signs))
        self.page.wait_for(lambda: self.page.shown("continua"), "continua")
        self.assertEqual(self.page.focused(), "continua")
        self.assertIsNone(self.page.live_row(), "nothing is live at the end")

    def test_information_message_has_its_six_lines(self):
        self.page.click("#Informazioni1")
        self.page.wait_for(lambda: self.page.js("return document.getElementById('messageBox').open"), "the box")
        lines = self.page.js("return document.getElementById('messageText').textContent").split("\n")
        self.assertEqual(len(lines), 6)
        self.assertEqual(lines[:5], INFORMATION)
        self.assertEqual(self.page.text("messageTitle"), "Quorvi")
        self.page.click("#messageOk")
        self.page.wait_for(lambda: not self.page.js("return document.getElementById('messageBox').open"), "closes")
        self.assertTrue(self.page.js("return document.activeElement.name === 'livello'"))


class TestTouch(PageCase):
    def touch_player(self, kind=Player):
        def choose(r, c):
            self.page.tap_at(*self.page.cell_centre(r, c))

        def answer(value):
            for digit in str(value):
                self.page.tap('#numberPad .pad-key:nth-child(%d)' % (11 if digit == "0" else int(digit)))
            self.page.tap("#numberPad .pad-key:nth-child(12)")

        return kind(self.page, choose, answer, self.assertTrue)

    def test_a_whole_exercise_by_finger_with_the_pad(self):
        self.page.tap('#livello input[value="0"]')
        self.page.tap("#BitBtn2")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        player = self.touch_player()
        player.play(lambda ops: ops)
        self.assertFalse(self.page.shown("numberPad"), "the pad goes with the question panel")
        self.page.tap("#continua")
        self.page.wait_for(lambda: self.page.live_row() == 1, "a new exercise")

    def test_a_held_finger_keeps_its_cell_red_and_the_pad_deletes(self):
        self.page.tap("#BitBtn2")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        x, y = self.page.cell_centre(1, 1)
        self.page.touch("touchStart", x, y)
        self.assertEqual(colour_of(self.page, 1, 1), RED)
        self.assertTrue(self.page.shown("refusalNote"))
        self.page.touch("touchMove", x + 300, y + 300)
        self.page.touch("touchEnd")
        self.assertEqual(colour_of(self.page, 1, 1), MONEY_GREEN)
        self.page.tap_at(*self.page.cell_centre(1, len(self.page.signs(1))))
        self.assertTrue(self.page.shown("numberPad"))
        for key in (1, 2, 3):
            self.page.tap('#numberPad .pad-key:nth-child(%d)' % key)
        self.page.tap('#numberPad .pad-key:nth-child(10)')  # ⌫
        self.assertEqual(self.page.js("return document.getElementById('Edit1').value"), "12")
        self.assertEqual(self.page.js("return document.querySelector('#numberPad .pad-key:nth-child(10)')"
                                      ".getAttribute('aria-label')"), "cancella")

    def test_no_pad_without_a_finger(self):
        self.page.click("#BitBtn2")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        self.page.click_cell(1, len(self.page.signs(1)))
        self.assertTrue(self.page.shown("calc"))
        self.assertEqual(self.page.js("return document.querySelectorAll('.pad-key').length"), 0)


class TestKeyboard(PageCase):
    def keyboard_player(self, kind=Player):
        def choose(r, c):
            # From wherever the frame stands, Home then Right to column c.
            self.page.press_key("Home")
            while self.page.js("return document.activeElement.dataset.c") != str(c):
                before = self.page.js("return document.activeElement.dataset.c")
                self.page.press_key("ArrowRight")
                self.assertNotEqual(self.page.js("return document.activeElement.dataset.c"), before,
                                    "the frame could not reach column %d" % c)
            self.page.press_key(" ")

        return kind(self.page, choose, self.page.answer, self.assertTrue)

    def test_enter_at_start_plays_level_two_and_a_whole_exercise(self):
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        self.assertEqual(self.page.js("return document.activeElement.dataset.c"), "1", "the frame on cell 1")
        self.keyboard_player().play(lambda ops: 1)
        self.assertEqual(self.page.focused(), "continua")
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.live_row() == 1, "Enter on continua starts the next")

    def test_frame_stops_at_the_row_ends(self):
        self.page.press_key("ArrowRight")  # level "3"
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        self.page.press_key("ArrowLeft")
        self.assertEqual(self.page.js("return document.activeElement.dataset.c"), "1")
        self.page.press_key("End")
        self.assertEqual(self.page.js("return document.activeElement.dataset.c"), "24")
        self.page.press_key("ArrowRight")
        self.assertEqual(self.page.js("return document.activeElement.dataset.c"), "24")
        # Space on "=": the question, the focus in the answer box, and the
        # key's release does not type a blank into it.
        self.page.press_key(" ")
        self.assertEqual(self.page.text("Label1"), "totale =")
        self.assertEqual(self.page.focused(), "Edit1")
        self.assertEqual(self.page.js("return document.getElementById('Edit1').value"), "")

    def test_f1_opens_the_information_and_escape_gives_the_focus_back(self):
        self.page.press_key("F1")
        self.page.wait_for(lambda: self.page.js("return document.getElementById('messageBox').open"), "the box")
        self.page.press_key("Escape")
        self.page.wait_for(lambda: not self.page.js("return document.getElementById('messageBox').open"), "closes")
        self.assertTrue(self.page.js("return document.activeElement.name === 'livello'"))


class TestBrackets(PageCase):
    """The same address with ?parentesi: expressions with brackets, level 3
    played whole by mouse, by keys and by finger, every choice checked
    against brackets.py."""
    BRACKET_INFORMATION = [
        INFORMATION[0],
        "Prima si calcolano le operazioni nelle parentesi tonde, poi nelle quadre, poi nelle graffe",
        "Dentro le parentesi: prima moltiplicazioni e divisioni, poi addizioni e sottrazioni",
    ] + INFORMATION[3:]

    def setUp(self):
        self.page = open_page(URL + "?parentesi", self.width, self.height)
        self.addCleanup(self.page.close)

    def start_level_three(self):
        self.start(2)
        self.check_row_one()

    def check_row_one(self):
        signs = self.page.signs(1)
        self.assertTrue(all(s in signs for s in ("(", ")", "[", "]", "{", "}")), signs)
        kinds = self.page.js("return [...document.querySelectorAll('.cell:not([hidden])')]"
                             ".filter((b) => b.dataset.r === '1').map((b) => b.dataset.kind)")
        self.assertEqual(kinds.count("bracket"), sum(1 for s in signs if s in "()[]{}"), kinds)

    def test_a_whole_level_three_exercise_by_mouse_and_a_bracket_refused(self):
        self.start_level_three()
        bracket = self.page.signs(1).index("[") + 1
        x, y = self.page.cell_centre(1, bracket)
        self.page.mouse("mouseMoved", x, y)
        self.page.mouse("mousePressed", x, y)
        self.assertEqual(colour_of(self.page, 1, bracket), RED, "a bracket is red while the press is held")
        self.assertEqual(self.page.text("refusalNote"), "Questa è una parentesi. Scegli un'operazione.")
        self.page.mouse("mouseReleased", x, y)
        self.assertEqual(colour_of(self.page, 1, bracket), MONEY_GREEN)
        rng = random.Random(os.environ.get("QUORVI_SEED", "38"))
        self.mouse_player(BracketPlayer).play(rng.choice)
        self.page.click("#Informazioni1")
        self.page.wait_for(lambda: self.page.js("return document.getElementById('messageBox').open"), "the box")
        self.assertEqual(self.page.text("messageText").split("\n")[:5], self.BRACKET_INFORMATION)

    def test_the_installed_page_offers_it_on_its_icon(self):
        shortcuts = self.page.js_async("const done = arguments[arguments.length - 1];"
                                 "fetch(document.querySelector('link[rel=manifest]').href)"
                                 ".then((r) => r.json()).then((m) => done(m.shortcuts));")
        self.assertEqual([(s["name"], s["url"]) for s in shortcuts], [("Espressioni con le parentesi", "./?parentesi")])

    def test_a_whole_level_three_exercise_by_keys(self):
        self.page.press_key("ArrowRight")  # level "3"
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        self.check_row_one()
        TestKeyboard.keyboard_player(self, BracketPlayer).play()
        self.assertEqual(self.page.focused(), "continua")

    def test_a_whole_level_three_exercise_by_finger(self):
        self.page.tap('#livello input[value="2"]')
        self.page.tap("#BitBtn2")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        self.check_row_one()
        TestTouch.touch_player(self, BracketPlayer).play(lambda choices: choices[-1])
        self.assertFalse(self.page.shown("numberPad"), "the pad goes with the question panel")


# The start panel, its controls and the client area, where they stand and
# what they say.
READ_START = """
return ['clientArea', 'Panel1', 'Label3', 'Label2', 'livello', 'BitBtn2', 'MainMenu1'].map((id) => {
  const e = document.getElementById(id);
  const b = e.getBoundingClientRect();
  return [id, b.left, b.top, b.width, b.height, e.innerText];
});
"""


class TestStart(unittest.TestCase):
    """The start panel is drawn before the core has loaded: it stands where
    the core puts it, and whatever the child asks of it meanwhile is done
    once the core is there, never lost. The core is held back by the
    server until the test lets it go."""

    def open_with_the_core_held(self, width=1366, height=768):
        gate = threading.Event()
        QuietHandler.held["/quorvi-core.wasm"] = gate
        self.addCleanup(QuietHandler.held.pop, "/quorvi-core.wasm", None)
        self.addCleanup(gate.set)
        page = open_page(URL, width, height, until="startShown")
        self.addCleanup(page.close)
        self.assertIsNone(page.js("return document.documentElement.dataset.ready ?? null"), "the core is held")
        return page, gate

    @staticmethod
    def ready(page):
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the core")

    def test_the_panel_stands_and_reads_as_the_core_lays_it_out(self):
        for width, height in [(1366, 768), (1024, 768), (800, 1280), (1600, 500)]:
            with self.subTest(screen="%dx%d" % (width, height)):
                page, gate = self.open_with_the_core_held(width, height)
                before = page.js(READ_START)
                focused = page.js("return document.activeElement.name + '=' + document.activeElement.value")
                gate.set()
                self.ready(page)
                self.assertEqual(page.js(READ_START), before)
                self.assertEqual(focused, "livello=1", "the item 2 has the focus from the first frame")

    # What the child may ask before the core is there, and what must follow.
    EARLY = [
        ("Enter on the selected level", lambda page: page.press_key("Enter"), "exercise"),
        ("a click on OK", lambda page: page.click("#BitBtn2"), "exercise"),
        ("a tap on OK", lambda page: page.tap("#BitBtn2"), "exercise"),
        ("F1", lambda page: page.press_key("F1"), "information"),
        ("a click on Informazioni", lambda page: page.click("#Informazioni1"), "information"),
    ]

    def test_what_is_asked_before_the_core_is_done_once_it_is_there(self):
        for name, ask, follows in self.EARLY:
            with self.subTest(name):
                page, gate = self.open_with_the_core_held()
                ask(page)
                self.assertTrue(page.shown("Panel1"))
                self.assertFalse(page.js("return document.getElementById('messageBox').open"))
                gate.set()
                self.ready(page)
                if follows == "exercise":
                    page.wait_for(lambda: page.live_row() == 1, "row 1")
                    self.assertFalse(page.shown("Panel1"))
                    self.assertFalse(page.js("return document.getElementById('messageBox').open"))
                else:
                    page.wait_for(lambda: page.js("return document.getElementById('messageBox').open"), "the box")
                    lines = page.text("messageText").split("\n")
                    self.assertEqual(lines[:5], INFORMATION)
                    self.assertTrue(page.shown("Panel1"))
                    self.assertIsNone(page.live_row())


class TestScreens(unittest.TestCase):
    """The layout at the sizes schools have: M, the first cell, the panels'
    places, nothing off the screen; a screenshot of each for a person to see."""
    SCREENS = [(1366, 768), (1024, 768), (1920, 1080)]

    def test_layout_on_each_screen(self):
        for width, height in self.SCREENS:
            with self.subTest(screen="%dx%d" % (width, height)):
                page = open_page(URL, width, height)
                try:
                    self.check(page, width, height)
                finally:
                    page.close()

    def check(self, page, width, height):
        page.screenshot(os.path.join(SHOTS, "start_%dx%d.png" % (width, height)))
        page.press_key("Enter")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        menu = page.js("return document.getElementById('MainMenu1').offsetHeight")
        m = min(height, 500 * width // 680, 500 * (height - menu) // 442)
        area = page.js("const b = document.getElementById('clientArea').getBoundingClientRect();"
                       "return [b.left, b.top, b.width, b.height];")
        first = page.js("const b = document.querySelector('.cell[data-r=\"1\"][data-c=\"1\"]').getBoundingClientRect();"
                        "return [b.left, b.top, b.width, b.height];")

        def nearest(x):
            return int(x * m / 500 + 0.5)

        expected = [nearest(32), nearest(32), nearest(54) - nearest(32), nearest(52) - nearest(32)]
        self.assertEqual([round(first[0] - area[0]), round(first[1] - area[1]), round(first[2]), round(first[3])],
                         expected)
        self.assertLessEqual(area[1] + area[3], height + 0.5, "the board fits the viewport")
        self.assertLessEqual(area[0] + area[2], width + 0.5)
        page.click_cell(1, len(page.signs(1)))
        page.answer(999999)  # wrong: the question and "NO!" on the screenshot
        page.screenshot(os.path.join(SHOTS, "question_%dx%d.png" % (width, height)))
        font = page.js("return getComputedStyle(document.querySelector('.cell')).fontSize")
        self.assertEqual(round(float(re.sub("px", "", font))), round(int(12 * m / 500 + 0.5) * 96 / 72))


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
