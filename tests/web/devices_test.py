# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page on the devices a school has, in the browser engine QUORVI_ENGINE
names (Chromium, Firefox, WebKit): every caption whole inside its control,
the keyboard kept wherever a stray click or tap lands, Enter as in the
window, the message boxes, and every screen either way up, with a
screenshot of each for a person to look at.

Usage: devices_test.py EDITION_DIR SHOTS_DIR [unittest arguments]
"""
import collections
import os
import subprocess
import sys
import unittest

from browser import CELL_BOXES, ENGINE, Player, open_page, serve
from expression import DIVIDED, TIMES, value

EDITION, SHOTS = sys.argv[1], sys.argv[2]
SERVER, URL = serve(EDITION)

FIRST_INFORMATION_LINE = "Programma in versione sperimentale. -  ver. 0.1"

# Every shown text's own box (its glyphs' box, transforms included) that
# does not lie inside its control: each cell, key, button and label with a
# text; a start-panel text inside its panel, as it is drawn over the panel
# from its corner; the message inside its box, side to side (a long one
# scrolls in the box). Each as [what, text, its box, the control's box].
TEXTS_OUTSIDE = """
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const box = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
const textBox = (e) => { const range = document.createRange(); range.selectNodeContents(e); return box(range); };
const name = (e) => e.id || `${e.className} ${e.dataset.r ?? ''},${e.dataset.c ?? ''}`;
const within = (inner, outer, sideways) => inner[0] >= outer[0] - 0.5 && inner[2] <= outer[2] + 0.5 &&
  (sideways || (inner[1] >= outer[1] - 0.5 && inner[3] <= outer[3] + 0.5));
const checks = [];
for (const e of document.querySelectorAll('.cell, .pad-key, #Label1, #BitBtn1, #BitBtn2, #continua, #refusalNote,'
                                          + ' #turnNotice, #Informazioni1, #livello legend, #livello label')) {
  checks.push([e, e.closest('#livello') && e.tagName !== 'BUTTON' ? document.getElementById('livello') : e, false]);
}
for (const id of ['Label3', 'Label2']) {
  const e = document.getElementById(id);
  checks.push([e, e.offsetParent ?? e, false]);
}
const message = document.getElementById('messageText');
checks.push([message, document.getElementById('messageBox'), true]);
const outside = [];
for (const [text, control, sideways] of checks) {
  if (!shown(text) || !text.textContent.trim()) continue;
  const inner = textBox(text);
  const outer = box(control);
  if (!within(inner, outer, sideways)) outside.push([name(text), text.textContent.slice(0, 40), inner, outer]);
}
return outside;
"""

# Every shown control that leaves the viewport.
OFF_SCREEN = """
const outside = [];
for (const e of document.querySelectorAll('#MainMenu1, #turnNotice, .panel, .cell, .pad-key, #continua, #refusalNote, #messageBox')) {
  if (e.getClientRects().length === 0) continue;
  const b = e.getBoundingClientRect();
  if (b.left < -0.5 || b.top < -0.5 || b.right > innerWidth + 0.5 || b.bottom > innerHeight + 0.5) {
    outside.push([e.id || e.className, b.left, b.top, b.right, b.bottom, innerWidth, innerHeight]);
  }
}
return outside;
"""

# The start panel's texts, levels and OK, where each text's glyphs stand:
# none of them over another.
START_TEXT_BOXES = """
return ['Label3', 'Label2', 'livello', 'BitBtn2'].map((id) => {
  const range = document.createRange();
  range.selectNodeContents(document.getElementById(id));
  const b = range.getBoundingClientRect();
  return [id, b.left, b.top, b.right, b.bottom];
});
"""

RECT = ("const b = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return [b.left, b.top, b.width, b.height];")


def box_open(page):
    return page.js("return document.getElementById('messageBox').open")


def edit_value(page):
    return page.js("return document.getElementById('Edit1').value")


def wrong_answer_with_no(page):
    """A wrong answer, with "NO!" seen on the screen. The timer runs from
    the page's start and a wrong answer only enables it, so a "NO!" shown
    just before its pending tick goes at once: the child, like the test,
    answers again and sees it for its second."""
    for _ in range(3):
        page.answer(999999)
        try:
            page.wait_for(lambda: page.shown("Panel2"), "NO!", timeout=0.5)
            return
        except AssertionError:
            continue
    raise AssertionError("NO! was never seen after three wrong answers")


def can_touch(page):
    """Whether the engine's driver sends touch events."""
    return page.can_touch


class DeviceCase(unittest.TestCase):
    width, height = 1366, 768

    def open(self, width=None, height=None, scale=1):
        page = open_page(URL, width or self.width, height or self.height, scale)
        self.addCleanup(page.close)
        return page

    def setUp(self):
        self.page = self.open()

    def start(self, page=None, level=1):
        page = page or self.page
        page.click('#livello input[value="%d"]' % level)
        page.click("#BitBtn2")
        page.wait_for(lambda: page.live_row() == 1, "row 1 is written")

    def assertTextsInside(self, page, moment):
        # A squeeze follows a change of size within the frame: wait for it.
        try:
            page.wait_for(lambda: not page.js(TEXTS_OUTSIDE), "every text inside its control", timeout=2)
        except AssertionError:
            pass
        self.assertEqual(page.js(TEXTS_OUTSIDE), [], "texts outside their controls, %s" % moment)
        self.assertEqual(page.js(OFF_SCREEN), [], "controls off the screen, %s" % moment)


class TestCaptions(DeviceCase):
    """A level-3 exercise reaches numbers of three digits (a row's first
    value, the total): each is drawn whole inside its cell, and so is every
    other text of the page, at every moment of the exercise."""

    def level_three_with_a_large_total(self, page):
        self.start(page, level=2)
        while value(page.signs(1)) < 100:
            page.click_cell(1, len(page.signs(1)))
            page.answer(value(page.signs(1)))
            page.click("#continua")
            page.wait_for(lambda: page.live_row() == 1, "a new exercise")

    def play_checking(self, page, where):
        def choose(r, c):
            page.click_cell(r, c)

        def answer(result):
            self.assertTextsInside(page, "%s, the question %r" % (where, page.text("Label1")))
            page.answer(result)

        player = Player(page, choose, answer, self.assertTrue)
        total = player.play(lambda ops: ops)
        self.assertGreaterEqual(total, 100)
        self.assertTextsInside(page, "%s, at the end" % where)
        self.assertTrue(page.js("return [...document.querySelectorAll('.cell')].some("
                                "(b) => !b.hidden && b.textContent.length >= 3)"), "a number of three digits")

    def test_a_level_three_exercise_at_the_start_panel_and_every_step(self):
        self.assertTextsInside(self.page, "at the start panel")
        self.level_three_with_a_large_total(self.page)
        self.play_checking(self.page, "1366x768")

    def test_the_squeeze_keeps_a_long_number_whole_and_readable(self):
        self.level_three_with_a_large_total(self.page)
        # Row 1's first cell is always a number, whatever the draw: every
        # number of it may be of one digit.
        cell = self.page.js("const b = document.querySelector('.cell[data-r=\"1\"][data-c=\"1\"]');"
                            "b.querySelector('.line').textContent = '12345'; return b.id;")
        self.page.wait_for(lambda: not self.page.js(TEXTS_OUTSIDE), "the five digits squeezed into %s" % cell, 2)
        scale = self.page.js("const line = document.getElementById(arguments[0]).querySelector('.line');"
                             "return line.getBoundingClientRect().width / line.offsetWidth;", cell)
        self.assertLess(scale, 1, "the line is squeezed, not cut off")


def settled(page):
    """Two frames on: what the page has just changed is drawn, its squeezes too."""
    page.js_async("const done = arguments[arguments.length - 1];"
                  "requestAnimationFrame(() => requestAnimationFrame(() => done()));")


def grey_levels(path):
    """A screenshot's pixels as grey levels, row by row: (width, bytes)."""
    width = int(subprocess.check_output(["identify", "-format", "%w", path], timeout=60))
    return width, subprocess.check_output(["convert", path, "-colorspace", "Gray", "-depth", "8", "gray:-"],
                                          timeout=60)


def ink_at_the_edges(path, cells):
    """The shown cells whose caption's ink reaches the outermost pixel
    column of either side: a pixel there that is not the cell's background
    (its commonest level). Each as [r, c, caption, the columns inked]."""
    width, pixels = grey_levels(path)
    touching = []
    for r, c, caption, _, box, _ in cells:
        left, top = round(box[0]), round(box[1])
        right, bottom = round(box[0] + box[2]) - 1, round(box[1] + box[3]) - 1
        levels = [pixels[y * width + x] for y in range(top, bottom + 1) for x in range(left, right + 1)]
        background = collections.Counter(levels).most_common(1)[0][0]
        inked = [x for x in (left, right)
                 if any(abs(pixels[y * width + x] - background) > 8 for y in range(top, bottom + 1))]
        if inked:
            touching.append([r, c, caption, inked])
    return touching


class TestCellBoxes(DeviceCase):
    """Through a level-3 exercise with numbers of three digits, each cell's
    box is the core's rectangle for it, to the pixel, whatever its caption;
    and a caption squeezed into its cell keeps a margin of background on
    either side, its ink never on the cell's edge."""

    def assertCellsInPlace(self, page, moment):
        settled(page)
        cells = page.js_async(CELL_BOXES)
        moved = [[r, c, caption, [round(v, 2) for v in box], rect] for r, c, caption, _, box, rect in cells
                 if any(abs(a - b) > 1 for a, b in zip(box, rect))]
        self.assertEqual(moved, [], "cells off the core's rectangles in %s, %s: [r, c, caption, box, core's]"
                         % (ENGINE, moment))
        shot = os.path.join(SHOTS, "%s_cells_%d.png" % (ENGINE, self.shots))
        self.shots += 1
        page.screenshot(shot)
        self.assertEqual(ink_at_the_edges(shot, cells), [],
                         "ink on a cell's edge in %s, %s (%s)" % (ENGINE, moment, shot))
        return cells

    def test_every_cell_of_a_level_three_exercise_in_its_place_with_a_margin(self):
        page = self.page
        self.shots = 0
        self.assertEqual(page.js("return document.body.dataset.arrangement"), "landscape")
        TestCaptions.level_three_with_a_large_total(self, page)
        three_digits = set()

        def answer(result):
            # The answer box has the keyboard: no cell wears the keyboard frame.
            cells = self.assertCellsInPlace(page, "asking %r" % page.text("Label1"))
            three_digits.update((r, c) for r, c, caption, *_ in cells if len(caption) >= 3)
            page.answer(result)

        Player(page, page.click_cell, answer, self.assertTrue).play(lambda ops: ops)
        cells = self.assertCellsInPlace(page, "at the end")
        three_digits.update((r, c) for r, c, caption, *_ in cells if len(caption) >= 3)
        self.assertTrue(three_digits, "cells of three digits were checked")


class TestPad(DeviceCase):
    """Held upright, the pad is there for a question asked by a finger, and
    only for it: asked by the mouse after one asked by a finger, no pad;
    by a finger after one asked by the mouse, the pad."""

    width, height = 768, 1024

    def setUp(self):
        super().setUp()
        if not self.page.can_touch:
            self.skipTest("the %s driver sends no touch" % ENGINE)
        self.assertEqual(self.page.js("return document.body.dataset.arrangement"), "upright")
        self.start(self.page)

    def ask(self, hand, c):
        """Asks row 1's operation at column c by that hand, and waits for its question."""
        page = self.page
        before = page.text("Label1") if page.shown("calc") else None
        x, y = page.cell_centre(1, c)
        if hand == "finger":
            page.tap_at(x, y)
        else:
            page.click_at(x, y)
        page.wait_for(lambda: page.shown("calc") and page.text("Label1") != before,
                      "the question of column %d asked by the %s" % (c, hand))

    def operation_columns(self):
        """Two columns of row 1 each of which a press asks: its "=", and its
        first multiplication or division, or with none of them its first
        operator."""
        signs = self.page.signs(1)
        first = next((i for i, s in enumerate(signs) if s in (TIMES, DIVIDED)), 1)
        return len(signs), first + 1

    def test_by_the_mouse_after_a_finger_no_pad(self):
        total, operation = self.operation_columns()
        self.ask("finger", total)
        self.page.wait_for(lambda: self.page.shown("numberPad"), "the pad for the finger's question")
        self.ask("mouse", operation)
        self.assertFalse(self.page.shown("numberPad"), "the pad stays with the mouse's question")
        self.assertEqual(self.page.js("return document.getElementById('Edit1').inputMode"), "numeric")

    def test_by_a_finger_after_the_mouse_the_pad(self):
        total, operation = self.operation_columns()
        self.ask("mouse", total)
        self.assertFalse(self.page.shown("numberPad"), "no pad for the mouse's question")
        self.ask("finger", operation)
        self.page.wait_for(lambda: self.page.shown("numberPad"), "the pad for the finger's question")
        self.assertEqual(self.page.js("return document.getElementById('Edit1').inputMode"), "none")


# Places a stray press may land on, none of them taking keys of its own:
# (name, the moment it is there, how to find a point on it).
def teal_background(page):
    area = page.js(RECT, "#clientArea")
    return area[0] + area[2] - 5, area[1] + area[3] - 5


def grey_cell(page):
    return page.centre(".cell:disabled:not([hidden])")


def outside_the_board(page):
    return page.width - 3, page.height - 3


def menu_bar(page):
    bar = page.js(RECT, "#MainMenu1")
    return bar[0] + bar[2] - 5, bar[1] + bar[3] / 2


def no_picture(page):
    """A point of the picture clear of the question panel, which "NO!"
    covers in part: should "NO!" go at its tick just before the press, the
    press lands on the teal background, never on the question's OK."""
    picture = page.js(RECT, "#Image1")
    return picture[0] + picture[2] * 0.6, picture[1] + picture[3] * 0.3


PLACES = [
    ("the teal background", teal_background),
    ("the page beside the board", outside_the_board),
    ("the menu bar beside its item", menu_bar),
    ("a grey cell", grey_cell),
    ("the question's label", lambda page: page.centre("#Label1")),
    ("the NO! picture", no_picture),
    ("the question panel's edge", lambda page: (page.js(RECT, "#calc")[0] + 2, page.js(RECT, "#calc")[1] + 2)),
]


class TestStrayPresses(DeviceCase):
    """A click or a tap anywhere that takes no keys leaves the keyboard
    where it was: in the answer box during a question, on the framed cell
    between questions."""

    def grey_and_asking(self):
        """A multiplication or division worked (its cells grey), then a
        question answered wrong: the answer box has the keyboard, NO! shows."""
        page = self.page
        self.start(page)
        while not any(s in ("\u00d7", "\u00f7") for s in page.signs(1)):
            page.click_cell(1, len(page.signs(1)))
            page.answer(value(page.signs(1)))
            page.click("#continua")
            page.wait_for(lambda: page.live_row() == 1, "a new exercise")
        signs = page.signs(1)
        i = next(i for i, s in enumerate(signs) if s in ("\u00d7", "\u00f7"))
        a, b = int(signs[i - 1]), int(signs[i + 1])
        page.click_cell(1, i + 1)
        page.answer(a * b if signs[i] == "\u00d7" else a // b)
        page.wait_for(lambda: page.js("return !!document.querySelector('.cell:disabled:not([hidden])')"), "grey")
        # A worked cell's text in the core's grey, the window's 110, 110, 110.
        self.assertEqual(page.js("return getComputedStyle(document.querySelector('.cell:disabled:not([hidden])'))"
                                 ".color"), "rgb(110, 110, 110)")
        # The total is asked by the "=" still live: when that x or : was
        # row 1's only one (about one exercise in seventy-seven), row 1 went
        # grey, its "=" too, and row 2 has the one to press.
        row = next(r for r, cells in enumerate(page.board(), start=1) if cells and cells[-1]["live"])
        page.click_cell(row, len(page.signs(row)))
        page.wait_for(lambda: page.shown("calc"), "the question")

    def press(self, hand, x, y):
        if hand == "mouse":
            self.page.click_at(x, y)
        else:
            self.page.tap_at(x, y)

    def test_during_a_question_the_answer_box_keeps_the_keys(self):
        self.grey_and_asking()
        page = self.page
        hands = ["mouse", "touch"] if can_touch(page) else ["mouse"]
        for name, where in PLACES:
            for hand in hands:
                with self.subTest(place=name, hand=hand):
                    wrong_answer_with_no(page)  # NO! on the screen for the places on it
                    self.press(hand, *where(page))
                    self.assertEqual(page.focused(), "Edit1", "the keyboard after a %s on %s" % (hand, name))
                    page.type("12")
                    self.assertEqual(edit_value(page), "12", "digits typed after a %s on %s" % (hand, name))
                    page.press_key("Backspace")
                    page.press_key("Backspace")
                    self.assertEqual(edit_value(page), "")

    def test_between_questions_the_frame_keeps_the_keys(self):
        page = self.page
        page.press_key("Enter")  # level 2, the frame on the first cell
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        page.press_key("ArrowRight")
        framed = page.js("return document.activeElement.id")
        self.assertTrue(framed, "a framed cell has the keyboard")
        hands = ["mouse", "touch"] if can_touch(page) else ["mouse"]
        for name, where in [p for p in PLACES if p[0] in ("the teal background", "the page beside the board",
                                                          "the menu bar beside its item")]:
            for hand in hands:
                with self.subTest(place=name, hand=hand):
                    self.press(hand, *where(page))
                    self.assertEqual(page.js("return document.activeElement.id"), framed)
        page.press_key("ArrowLeft")
        self.assertEqual(page.js("return document.activeElement.dataset.c"), "1", "the arrows still move the frame")


class TestMessageBoxes(DeviceCase):
    """However a box is closed, the answer box takes keys as before it
    opened: Backspace deletes, Ctrl+A selects its own text only."""

    def open_error(self, page):
        page.type("7x")
        page.press_key("Enter")
        page.wait_for(lambda: box_open(page), "the error box")

    def open_information(self, page):
        page.press_key("F1")
        page.wait_for(lambda: box_open(page), "the information")

    CLOSINGS = [
        ("Enter", lambda page: page.press_key("Enter")),
        ("Escape", lambda page: page.press_key("Escape")),
        ("a click on its OK", lambda page: page.click("#messageOk")),
    ]

    def test_the_answer_box_takes_keys_after_each_way_of_closing(self):
        page = self.page
        self.start(page)
        page.click_cell(1, len(page.signs(1)))
        page.wait_for(lambda: page.shown("calc"), "the question")
        for box, opening in (("error", self.open_error), ("information", self.open_information)):
            for how, close in self.CLOSINGS:
                with self.subTest(box=box, closed_by=how):
                    page.js("const box = document.getElementById('Edit1'); box.value = '';")
                    page.type("34")
                    opening(page)
                    close(page)
                    page.wait_for(lambda: not box_open(page), "the box closes")
                    self.assertEqual(page.focused(), "Edit1")
                    before = edit_value(page)
                    page.press_key("Backspace")
                    self.assertEqual(edit_value(page), before[:-1], "Backspace deletes in the box")
                    page.press_key("a", modifiers=("Control",))
                    self.assertEqual(page.js("const e = document.getElementById('Edit1');"
                                             "return [e.selectionStart, e.selectionEnd];"), [0, len(before) - 1])
                    self.assertNotIn("Informazioni", page.js("return String(getSelection())"),
                                     "Ctrl+A selects the box's text, not the page")
                    page.type("5")
                    self.assertEqual(edit_value(page), "5")

    def test_the_error_box_shows_the_error_sign_and_the_information_none(self):
        page = self.page
        self.start(page)
        page.click_cell(1, len(page.signs(1)))
        self.open_error(page)
        self.assertTrue(page.shown("messageSign"))
        self.assertEqual(page.js("return document.getElementById('messageBox').getAttribute('role')"), "alertdialog")
        page.press_key("Enter")
        page.wait_for(lambda: not box_open(page), "closed")
        self.open_information(page)
        self.assertFalse(page.shown("messageSign"))

    def test_ten_thousand_digits_give_a_box_that_fits_the_screen(self):
        page = self.page
        self.start(page)
        page.click_cell(1, len(page.signs(1)))
        page.wait_for(lambda: page.shown("calc"), "the question")
        page.js("document.getElementById('Edit1').value = '1'.repeat(10000);")
        page.press_key("Enter")
        page.wait_for(lambda: box_open(page), "the error box")
        self.assertTrue(page.text("messageText").startswith("'1111"))
        self.assertEqual(page.js(OFF_SCREEN), [])
        self.assertEqual(page.js(TEXTS_OUTSIDE), [], "the number breaks inside the box")
        self.assertLessEqual(page.js("return document.documentElement.scrollWidth"), page.width)
        self.assertTrue(page.js("const box = document.getElementById('messageBox');"
                                "return box.scrollWidth <= box.clientWidth;"), "no scroll bar sideways")
        ok = page.js(RECT, "#messageOk")
        self.assertLessEqual(ok[1] + ok[3], page.height, "its OK in sight")
        page.screenshot(os.path.join(SHOTS, "%s_error_10000_digits.png" % ENGINE))
        page.click("#messageOk")
        page.wait_for(lambda: not box_open(page), "closed by its OK")

    def test_the_information_keeps_its_two_blanks(self):
        self.open_information(self.page)
        shown = self.page.js("return document.getElementById('messageText').innerText").split("\n")[0]
        self.assertEqual(shown, FIRST_INFORMATION_LINE)
        self.assertTextsInside(self.page, "with the information open")


class TestEnter(DeviceCase):
    """Enter with Shift, Ctrl or Alt does nothing; plain Enter where no
    control takes it clicks the OK that is shown."""

    MODIFIED = [("Shift",), ("Control",), ("Alt",)]

    def test_a_modified_enter_does_nothing(self):
        page = self.page
        for modifiers in self.MODIFIED:
            with self.subTest(where="the level", modifiers=modifiers):
                page.press_key("Enter", modifiers=modifiers)
                self.assertTrue(page.shown("Panel1"), "the start panel stays")
                self.assertIsNone(page.live_row())
        self.start(page)
        page.click_cell(1, len(page.signs(1)))
        page.wait_for(lambda: page.shown("calc"), "the question")
        page.type("999999")
        for modifiers in self.MODIFIED:
            with self.subTest(where="the answer box", modifiers=modifiers):
                page.press_key("Enter", modifiers=modifiers)
                self.assertFalse(page.shown("Panel2"), "no answer was given")
                self.assertFalse(box_open(page))
                self.assertEqual(edit_value(page), "999999")
                self.assertEqual(page.focused(), "Edit1")

    def test_plain_enter_with_no_control_focused_clicks_the_shown_ok(self):
        page = self.page
        page.js("document.activeElement.blur()")
        page.press_key("Enter")
        page.wait_for(lambda: page.live_row() == 1, "Enter clicked the start panel's OK")
        page.click_cell(1, len(page.signs(1)))
        page.wait_for(lambda: page.shown("calc"), "the question")
        page.type("999999")
        page.js("document.activeElement.blur()")
        page.press_key("Enter")
        # A wrong answer empties the box and leaves the question open.
        page.wait_for(lambda: edit_value(page) == "", "Enter clicked the question's OK")
        self.assertTrue(page.shown("calc"))


class TestDeviceKeyboard(DeviceCase):
    """A question asked by touch opens no keyboard of the device over the
    pad; asked by the mouse, the device's number keyboard as before. A real
    keyboard types either way."""

    def test_by_touch_the_pad_is_the_keyboard(self):
        page = self.page
        if not can_touch(page):
            self.skipTest("the %s driver sends no touch" % ENGINE)
        page.tap("#BitBtn2")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        page.tap_at(*page.cell_centre(1, len(page.signs(1))))
        page.wait_for(lambda: page.shown("numberPad"), "the pad")
        self.assertEqual(page.js("return document.getElementById('Edit1').inputMode"), "none")
        page.type("42")
        self.assertEqual(edit_value(page), "42")

    def test_by_mouse_the_devices_number_keyboard(self):
        page = self.page
        self.start(page)
        page.click_cell(1, len(page.signs(1)))
        page.wait_for(lambda: page.shown("calc"), "the question")
        self.assertEqual(page.js("return document.getElementById('Edit1').inputMode"), "numeric")


# The screens of the school's devices: width, height, zoom, and the
# arrangement the page takes.
SCREENS = [
    ("1366x768", 1366, 768, 1, "landscape"),
    ("1920x1080", 1920, 1080, 1, "landscape"),
    ("1024x768", 1024, 768, 1, "landscape"),
    ("768x1024", 768, 1024, 1, "upright"),
    ("820x1180", 820, 1180, 1, "upright"),
    ("1180x820", 1180, 820, 1, "landscape"),
    ("390x844", 390, 844, 1, "turnTheDevice"),
    ("600x960", 600, 960, 1, "turnTheDevice"),
    ("844x390", 844, 390, 1, "landscape"),
    ("1366x768_zoom200", 683, 384, 2, "landscape"),
]


class TestScreens(DeviceCase):
    """Each screen, a screenshot of each moment kept: every text inside its
    control, nothing off the screen, the start panel's texts apart; upright,
    the board across the width with the panels below it and keys a finger's
    size; too narrow upright, the page asks to be turned and plays once it
    is."""

    def setUp(self):
        pass

    def shot(self, page, name, moment):
        # Two frames: what the page has just changed is on the screen, not
        # only in its tree.
        page.js_async("const done = arguments[arguments.length - 1];"
                      "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
        page.screenshot(os.path.join(SHOTS, "%s_%s_%s.png" % (ENGINE, name, moment)))

    def test_every_screen(self):
        for name, width, height, scale, arrangement in SCREENS:
            with self.subTest(screen=name):
                page = open_page(URL, width, height, scale)
                try:
                    self.shot(page, name, "start")
                    self.assertEqual(page.js("return document.body.dataset.arrangement"), arrangement)
                    if arrangement == "turnTheDevice":
                        self.check_turning(page, name, height, width)
                    else:
                        self.check_start_panel(page)
                        self.check_play(page, name, arrangement)
                finally:
                    page.close()

    def check_start_panel(self, page):
        self.assertTextsInside(page, "at the start panel")
        boxes = page.js(START_TEXT_BOXES)
        for i, (_, left, top, right, bottom) in enumerate(boxes):
            for other in boxes[i + 1:]:
                apart = (bottom <= other[2] + 0.5 or other[4] <= top + 0.5 or
                         right <= other[1] + 0.5 or other[3] <= left + 0.5)
                self.assertTrue(apart, "%s over %s" % (boxes[i], other))
        ok = page.js("const b = document.getElementById('BitBtn2');"
                     "const line = b.querySelector('.line').getBoundingClientRect();"
                     "const mark = getComputedStyle(b.querySelector('.line'), '::before').content;"
                     "const box = b.getBoundingClientRect();"
                     "return [line.left >= box.left - 0.5 && line.right <= box.right + 0.5, mark];")
        self.assertEqual(ok, [True, '"\u2713\u00a0"'], "the OK's check mark inside its button")

    def check_play(self, page, name, arrangement):
        page.press_key("Enter")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        total = page.cell_centre(1, len(page.signs(1)))
        if can_touch(page):
            page.tap_at(*total)
            page.wait_for(lambda: page.shown("numberPad"), "the pad")
        else:
            page.click_at(*total)
        page.wait_for(lambda: page.shown("calc"), "the question")
        wrong_answer_with_no(page)
        self.shot(page, name, "question")
        self.assertTextsInside(page, "with the question and NO!")
        if arrangement == "upright":
            self.check_upright(page)

    def check_upright(self, page):
        width = page.js("return innerWidth")
        cells = page.js("return [...document.querySelectorAll('.cell')].filter((b) => !b.hidden)"
                        ".map((b) => { const r = b.getBoundingClientRect(); return [r.left, r.right, r.bottom,"
                        " r.width, r.height]; });")
        self.assertGreater(len(cells), 0)
        left = min(c[0] for c in cells)
        self.assertLess(left, 0.02 * width, "the board starts at the screen's left edge")
        for c in cells:
            self.assertGreaterEqual(min(c[3], c[4]), 24, "a cell a finger can choose")
        # The board's last row stands above the panels, whichever row shows.
        last_row = page.js("const b = document.getElementById('refusalNote'); b.hidden = false;"
                           "const r = b.getBoundingClientRect(); b.hidden = true; return r.bottom;")
        for panel in ("#calc", "#Panel2", "#numberPad"):
            # Read at once: "NO!" may go at its tick between two reads.
            top = page.js("const e = document.querySelector(arguments[0]);"
                          "return e.getClientRects().length ? e.getBoundingClientRect().top : null;", panel)
            if top is not None:
                self.assertGreaterEqual(top, last_row - 0.5, "%s below the board" % panel)
        keys = page.js("return [...document.querySelectorAll('.pad-key')].map((k) => "
                       "[k.getBoundingClientRect().width, k.getBoundingClientRect().height]);")
        for key in keys:
            self.assertGreaterEqual(min(key), 44, "a key a finger can press")

    def check_turning(self, page, name, width, height):
        self.assertTrue(page.shown("turnNotice"))
        self.assertEqual(page.text("turnNotice"), "Gira lo schermo in orizzontale per giocare.")
        self.assertFalse(page.js("return document.getElementById('clientArea').getClientRects().length > 0"))
        self.assertTextsInside(page, "asking to be turned")
        page.resize(width, height)
        page.wait_for(lambda: page.js("return document.body.dataset.arrangement") == "landscape", "turned")
        self.assertFalse(page.shown("turnNotice"))
        self.assertTrue(page.shown("Panel1"))
        self.assertTrue(page.js("return document.activeElement.name === 'livello'"), "the level has the keys")
        self.shot(page, name, "turned")
        self.check_play(page, name + "_turned", "landscape")
        page.resize(height, width)
        page.wait_for(lambda: page.js("return document.body.dataset.arrangement") == "turnTheDevice", "upright")
        page.resize(width, height)
        page.wait_for(lambda: page.js("return document.body.dataset.arrangement") == "landscape", "turned back")
        self.assertEqual(page.focused(), "Edit1", "the question keeps its keyboard across two turns")
        self.assertTrue(page.shown("calc"))


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
