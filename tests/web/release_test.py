# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A new release published while a child is in an exercise, with the page
open in two tabs of one Chromium: the tab in the exercise keeps it (its
board, its open question, its answers) whatever the other tab does, opened
or reloaded; the new release takes over once no tab is in an exercise, the
exercise finished or its tab closed, and a tab at its start panel then runs
it.

Usage: release_test.py EDITION_DIR SHOTS_DIR [unittest arguments]
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

from browser import Page, Player, QuietHandler, chromium_only, serve
from expression import FIRST, OPERATORS, leading_value, operate

EDITION, SHOTS = sys.argv[1], sys.argv[2]
NEXT = "quorvi-99.0.0-next"
MARK = "release 99"
LEVEL_3 = 2  # the start panel's third item


def questions(page):
    """Every question of the exercise on the board, one after another, each
    as (row, column, caption, answer): multiplications and divisions of row
    1 first, then each row's first operation, as the core accepts them. A
    row is read once the one before it is answered."""
    first = page.signs(1)
    for i, sign in enumerate(first):
        if sign in FIRST:
            a, b = int(first[i - 1]), int(first[i + 1])
            yield 1, i + 1, "%d %s %d =" % (a, OPERATORS[sign].caption, b), operate(a, sign, b)
    r = 2 if any(sign in FIRST for sign in first) else 1
    while True:
        page.wait_for(lambda: page.live_row() == r, "row %d is live" % r)
        signs = page.signs(r)
        yield r, 2, "%s %s %s =" % (signs[0], OPERATORS[signs[1]].caption, signs[2]), leading_value(signs, 1)
        if (len(signs) - 1) // 2 == 1:
            return
        r += 1


def publish_next_release(site):
    """The next release on the server: its service worker names another
    release, and a module and the page itself are changed."""
    with open(os.path.join(site, "sw.js")) as f:
        worker = f.read()
    with open(os.path.join(site, "sw.js"), "w") as f:
        f.write(re.sub(r"const RELEASE = '[^']*'", "const RELEASE = '%s'" % NEXT, worker))
    for name, before, mark in (("index.html", "</body>", "<!-- %s -->" % MARK),
                               ("js/moments.js", "export class", "// %s\n" % MARK)):
        with open(os.path.join(site, name)) as f:
            text = f.read()
        with open(os.path.join(site, name), "w") as f:
            f.write(text.replace(before, mark + before, 1))


def ready(page):
    return page.js("return document.documentElement.dataset.ready === 'true'")


def new_release_runs(page):
    """The tab shows the new release's page, ready, its modules the new
    release's too."""
    if not ready(page) or MARK not in page.source():
        return False
    module = page.js_async("const done = arguments[0];"
                           "fetch('js/moments.js').then((r) => r.text()).then(done, () => done(''));")
    return MARK in module


def worker_waiting(page):
    """The state of the release waiting for its turn, or None."""
    return page.js_async("const done = arguments[0]; navigator.serviceWorker.getRegistration()"
                         ".then((r) => done(r && r.waiting ? r.waiting.state : null));")


def releases(page):
    return page.js_async("const done = arguments[0]; caches.keys().then(done);")


def new_release_active(page):
    """The new release took over: the old one's files are gone."""
    return releases(page) == [NEXT]


def holding_back(page):
    """Some tab waits for its turn at the browser's locks while another holds
    one: the page holding a new release back while a tab is in an
    exercise."""
    return page.js_async("const done = arguments[0];"
                         "if (!navigator.locks) { done(false); return; }"
                         "navigator.locks.query().then((s) => done(s.pending.length > 0 && s.held.length > 0));")


def settled(page):
    """The tab is ready and served by the release the browser has active:
    had it to reload under a new one, it has."""
    return page.js_async("const done = arguments[0]; navigator.serviceWorker.getRegistration().then((r) =>"
                         " done(document.documentElement.dataset.ready === 'true' && !!r"
                         " && navigator.serviceWorker.controller === r.active));")


class TwoTabs:
    """One browser on a copy of the edition served for it alone; its first
    tab is tab 1."""

    def __init__(self, case, before=None):
        self.case = case
        self.site = tempfile.mkdtemp(prefix="quorvi-site-")
        shutil.copytree(EDITION, self.site, dirs_exist_ok=True)
        self.server, self.url = serve(self.site)
        self.page = Page(self.url, before=before)
        self.first = self.page.driver.current_window_handle
        self.second = None

    def close(self):
        self.page.close()
        self.server.shutdown()
        self.server.server_close()
        shutil.rmtree(self.site, True)

    def on(self, handle):
        self.page.driver.switch_to.window(handle)
        return self.page

    def exercise_with_a_question_open(self):
        """Tab 1: a second visit, under the service worker; level 3, two
        steps played and the third question open. Returns the player, the
        questions still to come, and the open one."""
        page = self.page
        page.wait_for(lambda: page.js("return navigator.serviceWorker.controller !== null"),
                      "the service worker keeps the page")
        page.reload()
        page.wait_for(lambda: ready(page), "the page at its second visit")
        self.case.assertTrue(page.js("return navigator.serviceWorker.controller !== null"))
        page.js("window.tabOne = true")
        page.click('#livello input[value="%d"]' % LEVEL_3)
        page.click("#BitBtn2")
        page.wait_for(lambda: page.live_row() == 1, "row 1 is written")
        player = Player(page, page.click_cell, page.answer, self.case.assertTrue)
        steps = questions(page)
        for _ in range(2):
            r, c, caption, answer = next(steps)
            player.question_for(r, c, caption)
            player.step(answer)
        question = next(steps)
        player.question_for(*question[:3])
        return player, steps, question

    def check_kept(self, board, question):
        """Tab 1 is the same document, with its board and its open question
        as they were."""
        page = self.on(self.first)
        page.wait_for(lambda: settled(page), "tab 1 settles")
        self.case.assertTrue(page.js("return window.tabOne === true"), "tab 1 was reloaded")
        self.case.assertTrue(page.shown("calc"), "the question panel is gone")
        self.case.assertEqual(page.text("Label1"), question[2])
        self.case.assertEqual(page.board(), board)

    def decided(self):
        """Tab 2 has either held the new release back or let it take over."""
        page = self.page
        page.wait_for(lambda: ready(page), "tab 2")
        page.wait_for(lambda: holding_back(page) or new_release_active(page), "tab 2 decides")

    def second_tab_opened_and_reloaded(self, board, question):
        page = self.page
        page.driver.switch_to.new_window("tab")
        self.second = page.driver.current_window_handle
        page.go(self.url)
        self.decided()
        self.check_kept(board, question)
        self.on(self.second).reload()
        self.decided()
        self.check_kept(board, question)
        page.screenshot(os.path.join(SHOTS, "release_tab1_kept.png"))
        self.on(self.second)
        self.case.assertEqual(worker_waiting(page), "installed", "the new release did not wait")
        self.case.assertFalse(MARK in page.source(), "tab 2 runs the new release while tab 1 is in an exercise")

    def finish(self, player, steps, question):
        page = self.on(self.first)
        player.step(question[3])
        for r, c, caption, answer in steps:
            player.question_for(r, c, caption)
            player.step(answer)
        page.wait_for(lambda: page.shown("continua"), "continua at the end")

    def check_new_release_at_start(self, handle, what):
        page = self.on(handle)
        page.wait_for(lambda: new_release_runs(page), what + " runs the new release")
        page.wait_for(lambda: new_release_active(page), "only the new release is kept")
        self.case.assertTrue(page.shown("Panel1"), what + " opens at its start panel")


@chromium_only("two tabs of one browser, through its driver's window handles")
class TestTwoTabs(unittest.TestCase):
    def test_an_exercise_keeps_its_release_until_it_ends(self):
        """Tab 1, kept by the service worker, is in an exercise at level 3
        with a question open when a new release is published; tab 2 opens
        the page and is reloaded: tab 1 keeps its exercise and can go on
        with it. Once it ends, finished or its tab closed, the new release
        takes over: tab 2, at its start panel, runs it; a finished tab 1
        keeps its board until "continua" takes it to the new release."""
        for ending in ("finished", "tab closed"):
            with self.subTest(ending):
                tabs = TwoTabs(self)
                try:
                    self.ends(tabs, ending)
                finally:
                    tabs.close()

    def test_without_the_browsers_locks_a_tab_keeps_its_exercise_all_the_same(self):
        """As above in a browser without locks, which cannot tell the tabs
        apart: tab 2, at its start panel, lets the new release take over at
        once and runs it; tab 1 keeps its exercise to the end, and
        "continua" takes it to the new release."""
        tabs = TwoTabs(self, before="delete Navigator.prototype.locks;")
        self.addCleanup(tabs.close)
        player, steps, question = tabs.exercise_with_a_question_open()
        self.assertFalse(tabs.page.js("return 'locks' in navigator"))
        board = tabs.page.board()
        publish_next_release(tabs.site)
        page = tabs.page
        page.driver.switch_to.new_window("tab")
        tabs.second = page.driver.current_window_handle
        page.go(tabs.url)
        tabs.check_new_release_at_start(tabs.second, "tab 2")
        tabs.check_kept(board, question)
        tabs.finish(player, steps, question)
        tabs.on(tabs.first).click("#continua")
        tabs.check_new_release_at_start(tabs.first, "tab 1")

    def ends(self, tabs, ending):
        player, steps, question = tabs.exercise_with_a_question_open()
        board = tabs.page.board()
        publish_next_release(tabs.site)
        tabs.second_tab_opened_and_reloaded(board, question)
        if ending == "tab closed":
            tabs.on(tabs.first).driver.close()
            tabs.check_new_release_at_start(tabs.second, "tab 2")
            return
        tabs.finish(player, steps, question)
        finished = tabs.page.board()
        tabs.check_new_release_at_start(tabs.second, "tab 2")
        page = tabs.on(tabs.first)
        self.assertTrue(page.js("return window.tabOne === true"), "tab 1 lost its finished board")
        self.assertEqual(page.board(), finished)
        self.assertTrue(page.shown("continua"))
        page.click("#continua")
        tabs.check_new_release_at_start(tabs.first, "tab 1")


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    QuietHandler.requests.clear()
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
