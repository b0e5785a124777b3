# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's accessibility tree as a screen reader reads it over AT-SPI,
in the engine QUORVI_ENGINE names, through a played level-3 exercise: every
shown cell is on the screen with its value and its place, where the core
puts it; every grey cell is on the screen and cannot be chosen; the answer
box's description is the question in words.

Usage: accessible_tree_test.py EDITION_DIR [unittest arguments], in the
session that accessible_tree_test.sh makes.
"""
import os
import re
import sys
import unittest

sys.dont_write_bytecode = True  # nothing written into the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "app"))
import pyatspi  # noqa: E402
from atspi_board import enabled, pump, showing  # noqa: E402
from browser import CELL_BOXES, ENGINE, WAIT, Player, open_page, serve  # noqa: E402
from expression import EQUALS, OPERATORS, value, word  # noqa: E402

EDITION = sys.argv[1]
SERVER, URL = serve(EDITION)
CELL_NAME = re.compile(r"^(.+), riga (\d+), colonna (\d+)$")
ANSWER_BOX = "risposta"
# A question's caption as it is heard: each sign by its word, "..." as
# where the running value comes from.
QUESTION_WORDS = {**{op.caption: op.word for op in OPERATORS.values()}, "=": word(EQUALS), "...": "dall'inizio"}


def spoken_question(caption):
    return " ".join(QUESTION_WORDS.get(part, part) for part in caption.split())


def page_document():
    """The document named "Quorvi" of whichever application shows it, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        found = pyatspi.findDescendant(app, lambda n: n.getRole() == pyatspi.ROLE_DOCUMENT_WEB and n.name == "Quorvi")
        if found is not None:
            return found
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [box.x, box.y, box.width, box.height]


class TestAccessibleTree(unittest.TestCase):
    def setUp(self):
        self.page = open_page(URL)
        self.addCleanup(self.page.close)
        self.document = self.wait_for_tree("the page's document on the accessibility bus", page_document)

    def wait_for_tree(self, what, probe, timeout=4 * WAIT):
        found = []

        def probed():
            pump()
            try:
                found[:] = [probe()]
            except Exception:  # the tree changes while it is read
                found[:] = [None]
            return bool(found[0])

        self.page.wait_for(probed, what, timeout)
        return found[0]

    def tree_cells(self):
        """Every cell in the tree: {(r, c): (its value's word, its node)}."""
        cells = {}
        for node in pyatspi.findAllDescendants(self.document, lambda n: CELL_NAME.match(n.name or "")):
            heard, r, c = CELL_NAME.match(node.name).groups()
            cells[(int(r), int(c))] = (heard, node)
        return cells

    def tree_matches_board(self):
        """What the tree says of the board against what the page shows and
        the core places: a list of faults, empty when they agree."""
        shown = self.page.js_async(CELL_BOXES)
        board = self.page.board()
        tree = self.tree_cells()
        faults, moves = [], {}
        for r, c, _, _, _, rect in shown:
            if (r, c) in tree and showing(tree[(r, c)][1]):
                box = extents(tree[(r, c)][1])
                moves[(r, c)] = (round(box[0] - rect[0]), round(box[1] - rect[1]))
        # Where the page's viewport stands on the screen: the move most cells share.
        origin = max(set(moves.values()), key=list(moves.values()).count) if moves else (0, 0)
        for r, c, _, _, _, rect in shown:
            cell = next(cell for cell in board[r - 1] if cell["c"] == c)
            if (r, c) not in tree:
                faults.append("(%d, %d) %r is not in the tree" % (r, c, cell["sign"]))
                continue
            heard, node = tree[(r, c)]
            faults += self.cell_faults(r, c, cell, heard, node, rect, origin)
        return faults

    @staticmethod
    def cell_faults(r, c, cell, heard, node, rect, origin):
        faults = []
        if heard != word(cell["sign"]):
            faults.append("(%d, %d) %r is heard as %r" % (r, c, cell["sign"], heard))
        if not showing(node):
            faults.append("(%d, %d) %r, %s, is not SHOWING" % (r, c, cell["sign"], "live" if cell["live"] else "grey"))
        if enabled(node) != cell["live"]:
            faults.append("(%d, %d) %r is %s in the tree" % (r, c, cell["sign"],
                                                              "enabled" if enabled(node) else "not enabled"))
        box = extents(node)
        expected = [rect[0] + origin[0], rect[1] + origin[1], rect[2], rect[3]]
        if showing(node) and any(abs(a - b) > 1 for a, b in zip(box, expected)):
            faults.append("(%d, %d) %r stands at %s on the screen, the core puts it at %s" %
                          (r, c, cell["sign"], box, [round(v, 1) for v in expected]))
        return faults

    def description_of_the_answer_box(self):
        box = pyatspi.findDescendant(self.document, lambda n: n.name == ANSWER_BOX and showing(n))
        return box.description if box is not None else None

    def assertTreeMatches(self, moment):
        try:
            self.wait_for_tree("the tree as the page is, %s" % moment, lambda: not self.tree_matches_board(), WAIT)
        except AssertionError:
            pass
        faults = self.tree_matches_board()
        self.assertEqual(faults, [], "%s in %s: %d faults:\n%s" % (moment, ENGINE, len(faults), "\n".join(faults)))

    def assertQuestionHeard(self):
        question = spoken_question(self.page.text("Label1"))
        try:
            self.wait_for_tree("the answer box described as %r" % question,
                               lambda: self.description_of_the_answer_box() == question, WAIT)
        except AssertionError:
            pass
        self.assertEqual(self.description_of_the_answer_box(), question, "the answer box's description")

    def test_the_levels_tell_how_to_play_from_the_keyboard(self):
        """The instructions are the description of the levels' toolbar, which
        a screen reader says as the start panel is read, not with each level;
        every engine must pass that description on."""
        instructions = self.page.js("return document.getElementById('keyboardInstructions').textContent")
        self.assertTrue(instructions, "the page holds the instructions")

        def toolbar_of_levels():
            return pyatspi.findDescendant(self.document, lambda n: n.getRole() == pyatspi.ROLE_TOOL_BAR and
                                          pyatspi.findDescendant(n, lambda m: m.getRole() == pyatspi.ROLE_RADIO_BUTTON))
        toolbar = self.wait_for_tree("the levels' toolbar", toolbar_of_levels)
        self.assertEqual(toolbar.description, instructions, "the levels' toolbar's description in %s" % ENGINE)
        levels = pyatspi.findAllDescendants(toolbar, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON)
        self.assertEqual(len(levels), 3, "three levels in the toolbar")
        for level in levels:
            self.assertNotIn(instructions, level.description or "", "a level says only its number and state")

    def test_a_level_three_exercise_read_from_the_tree(self):
        page = self.page
        page.click('#livello input[value="2"]')
        page.click("#BitBtn2")
        page.wait_for(lambda: page.live_row() == 1, "row 1 is written")
        # Row 1 coming to a hundred or more, so its total is of three digits.
        while value(page.signs(1)) < 100:
            page.click_cell(1, len(page.signs(1)))
            page.answer(value(page.signs(1)))
            page.click("#continua")
            page.wait_for(lambda: page.live_row() == 1, "a new exercise")
        self.assertTreeMatches("at the start of the exercise")

        def answer(result):
            self.assertTreeMatches("asking %r" % page.text("Label1"))
            self.assertQuestionHeard()
            page.answer(result)

        Player(page, lambda r, c: page.click_cell(r, c), answer, self.assertTrue).play(lambda ops: ops)
        self.assertTreeMatches("at the end")
        self.assertTrue(any(len(cell["sign"]) >= 3 for row in page.board() for cell in row), "a number of three digits")
        self.assertTrue(any(not cell["live"] for row in page.board() for cell in row), "grey cells")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
