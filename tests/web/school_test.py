# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition as a school uses it, in Chromium: offline after one
visit and a new release taking over whole; nothing asked of any other
origin, nothing stored, no Content-Security-Policy violation; whatever is
typed or pasted into the answer box; an accessibility checker inside the
page at every situation; large, dense, zoomed and dark screens.

Usage: school_test.py EDITION_DIR SHOTS_DIR AXE_JS [unittest arguments]
"""
import os
import re
import shutil
import sys
import tempfile
import unittest

from browser import Page, Player, QuietHandler, serve
from expression import value

EDITION, SHOTS, AXE = sys.argv[1], sys.argv[2], sys.argv[3]

# Installed before any script of the page runs, so nothing is missed.
WATCH = """
window.__violations = [];
document.addEventListener('securitypolicyviolation',
  (e) => window.__violations.push(e.violatedDirective + ' ' + e.blockedURI + ' ' + e.sourceFile));
"""


def edition_copy():
    site = tempfile.mkdtemp(prefix="quorvi-site-")
    shutil.copytree(EDITION, site, dirs_exist_ok=True)
    return site


def open_page(url, width=1366, height=768, scale=1, watch=True):
    page = Page(url, width, height, scale, before=WATCH if watch else None)
    return page


def controlled(page):
    page.wait_for(lambda: page.js("return navigator.serviceWorker.controller !== null"),
                  "the service worker keeps the page")


def releases(page):
    return page.driver.execute_async_script("const done = arguments[0]; caches.keys().then(done);")


def mouse_player(page, check):
    return Player(page, lambda r, c: page.click_cell(r, c), page.answer, check)


class TestServerExamples(unittest.TestCase):
    """The packaged server examples send the page's own policy as a header."""

    def test_they_send_the_pages_policy(self):
        with open(os.path.join(EDITION, "index.html")) as f:
            policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', f.read()).group(1)
        examples = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "web")
        for name in ("apache.conf", "nginx.conf"):
            with self.subTest(name=name), open(os.path.join(examples, name)) as f:
                sent = re.search(r'Content-Security-Policy "([^"]*)"', f.read()).group(1)
                self.assertEqual(sent, policy + "; frame-ancestors 'self'")


class TestOffline(unittest.TestCase):
    def test_at_the_next_visit_the_browser_answers_the_releases_files_from_the_cache(self):
        server, url = serve(edition_copy())
        self.addCleanup(server.shutdown)
        page = open_page(url)
        self.addCleanup(page.close)
        controlled(page)
        page.driver.refresh()
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the page")
        # Where each file came from, as the browser's resource timing tells
        # it: "cache" is the worker's route, "fetch-event" its handler.
        sources = page.js("return Object.fromEntries(performance.getEntriesByType('resource')"
                          ".map((e) => [new URL(e.name).pathname.slice(1), e.workerMatchedSourceType]))")
        for name in ("quorvi.css", "js/start.js", "js/snapshot.js", "js/main.js", "quorvi-core.js",
                     "quorvi-core.wasm"):
            with self.subTest(name):
                self.assertEqual(sources.get(name), "cache", sources)
        self.assertEqual(page.js("return performance.getEntriesByType('navigation')[0].workerMatchedSourceType"),
                         "cache", "the page's own address")
        # With a query the page matches no route: the worker's handler still
        # answers it, offline too.
        page.cdp("Network.enable", {})
        page.cdp("Network.emulateNetworkConditions",
                 {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        page.driver.get(url + "?classe=3B")
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the page offline")
        self.assertEqual(page.js("return performance.getEntriesByType('navigation')[0].workerMatchedSourceType"), "")

    def test_after_one_visit_it_opens_and_plays_with_the_network_cut(self):
        server, url = serve(edition_copy())
        page = open_page(url)
        self.addCleanup(page.close)
        controlled(page)
        page.cdp("Network.enable", {})
        page.cdp("Network.emulateNetworkConditions",
                 {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        server.shutdown()
        server.server_close()
        page.driver.refresh()
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"),
                      "the page, from what the service worker keeps")
        page.press_key("Enter")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        signs = page.signs(1)
        page.click_cell(1, len(signs))
        page.answer(value(signs))
        page.wait_for(lambda: page.shown("continua"), "the exercise ends offline")


class TestRelease(unittest.TestCase):
    def test_a_new_release_replaces_every_file_at_the_next_visit(self):
        site = edition_copy()
        server, url = serve(site)
        self.addCleanup(server.shutdown)
        page = open_page(url)
        self.addCleanup(page.close)
        controlled(page)
        old = releases(page)
        self.assertEqual(len(old), 1)
        self.assertTrue(old[0].startswith("quorvi-"), old)
        # The next release: its service worker names another release, and a
        # module and the page itself changed.
        with open(os.path.join(site, "sw.js")) as f:
            worker = f.read()
        with open(os.path.join(site, "sw.js"), "w") as f:
            f.write(re.sub(r"const RELEASE = '[^']*'", "const RELEASE = 'quorvi-99.0.0-next'", worker))
        for name, before, mark in (("index.html", "</body>", "<!-- release 99 -->"),
                                   ("js/moments.js", "export class", "// release 99\n")):
            with open(os.path.join(site, name)) as f:
                text = f.read()
            with open(os.path.join(site, name), "w") as f:
                f.write(text.replace(before, mark + before, 1))
        for _ in range(2):
            page.driver.refresh()
            page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the page")
        # The page reloads itself under the new release as soon as it is
        # kept whole, while no exercise runs.
        page.wait_for(lambda: releases(page) == ["quorvi-99.0.0-next"], "only the new release is kept")
        page.wait_for(lambda: "release 99" in page.driver.page_source, "the new page")
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the page")
        module = page.driver.execute_async_script(
            "const done = arguments[0]; fetch('js/moments.js').then((r) => r.text()).then(done);")
        self.assertIn("release 99", module)


class TestPrivacy(unittest.TestCase):
    def test_a_whole_exercise_asks_only_its_own_origin_and_keeps_nothing(self):
        server, url = serve(EDITION)
        self.addCleanup(server.shutdown)
        page = open_page(url)
        self.addCleanup(page.close)
        page.press_key("Enter")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        mouse_player(page, self.assertTrue).play(lambda ops: ops)
        page.click("#Informazioni1")
        page.press_key("Enter")
        resources = page.js("return performance.getEntriesByType('resource').map((e) => e.name)")
        resources.append(page.js("return location.href"))
        origin = url.rstrip("/")
        foreign = [r for r in resources if not r.startswith(origin + "/")]
        self.assertEqual(foreign, [], "requests to other origins")
        print("requests of a whole exercise:", sorted(set(r[len(origin):] for r in resources)))
        self.assertEqual(page.js("return window.__violations"), [])
        self.assertEqual(page.js("return document.cookie"), "")
        self.assertEqual(page.cdp("Network.getAllCookies", {})["cookies"], [])
        self.assertEqual(page.js("return localStorage.length + sessionStorage.length"), 0)
        self.assertEqual(page.driver.execute_async_script(
            "const done = arguments[0]; indexedDB.databases().then((d) => done(d.length));"), 0)


# What the answer box does with anything a child or a keyboard can put in it:
# the desktop's answer, nothing (the text goes) or the conversion error.
BAD_INPUT = [
    ("letters", "abc", "discarded"),
    ("a minus", "-5", "discarded"),
    ("a leading blank", " 5", "discarded"),
    ("a trailing blank", "5 ", "error"),
    ("a thousand digits", "1" * 1000, "error"),
    ("past the largest number", "2147483648", "error"),
    ("an emoji", "\U0001F600", "discarded"),
    ("a digit and an emoji", "5\U0001F600", "error"),
    ("a right-to-left mark first", "\u200f5", "discarded"),
    ("a right-to-left mark after", "5\u200f", "error"),
    ("a megabyte", "7" * (1 << 20), "error"),
]


class TestBadInput(unittest.TestCase):
    def setUp(self):
        server, url = serve(EDITION)
        self.addCleanup(server.shutdown)
        self.page = open_page(url)
        self.addCleanup(self.page.close)
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        self.signs = self.page.signs(1)
        self.page.click_cell(1, len(self.signs))

    def box_open(self):
        return self.page.js("return document.getElementById('messageBox').open")

    def test_typed_and_pasted(self):
        for name, text, outcome in BAD_INPUT:
            for how in ("typed", "pasted"):
                if how == "typed" and len(text) > 1000:
                    continue  # a megabyte is pasted, not typed
                with self.subTest(name=name, how=how):
                    self.page.js("document.getElementById('Edit1').value = ''")
                    if how == "typed":
                        for ch in text:
                            self.page.cdp("Input.insertText", {"text": ch})
                    else:
                        self.page.cdp("Input.insertText", {"text": text})
                    self.page.press_key("Enter")
                    self.check(text, outcome)
        # Nothing broke: the question still takes its answer.
        self.page.js("document.getElementById('Edit1').value = ''")
        self.page.answer(value(self.signs))
        self.page.wait_for(lambda: self.page.shown("continua"), "the exercise still ends")

    def check(self, text, outcome):
        if outcome == "discarded":
            self.assertFalse(self.box_open(), "an error box for %r" % text[:20])
            self.assertEqual(self.page.js("return document.getElementById('Edit1').value"), "")
        else:
            self.page.wait_for(self.box_open, "the error box")
            message = self.page.js("return document.getElementById('messageText').textContent")
            self.assertEqual(message, "'%s' is not a valid integer value." % text)
            self.page.press_key("Enter")
            self.page.wait_for(lambda: not self.box_open(), "the box closes")
            self.assertEqual(self.page.focused(), "Edit1")
        self.assertTrue(self.page.shown("calc"), "the question stays open")
        self.assertFalse(self.page.shown("Panel2"), "no \"NO!\" for what is no number")


class TestAccessibilityChecker(unittest.TestCase):
    """axe-core, run inside the page at every situation a child meets."""

    def setUp(self):
        with open(AXE) as f:
            self.axe = f.read()
        server, url = serve(EDITION)
        self.addCleanup(server.shutdown)
        self.page = open_page(url)
        self.addCleanup(self.page.close)

    def violations(self, situation):
        self.page.js(self.axe)
        found = self.page.driver.execute_async_script(
            "const done = arguments[0];"
            "axe.run(document, {resultTypes: ['violations']}).then((r) => done(r.violations.map("
            "(v) => v.id + ': ' + v.help + ' ' + v.nodes.map((n) => n.target.join(' ')).join(', '))));")
        self.assertEqual(found, [], situation)

    def test_no_violation_anywhere(self):
        self.violations("the start panel")
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.live_row() == 1, "row 1")
        signs = self.page.signs(1)
        self.page.click_cell(1, 1)
        self.violations("a refused press and its note")
        self.page.click_cell(1, len(signs))
        self.violations("a question")
        self.page.answer(value(signs) + 1)
        self.violations("\"NO!\"")
        self.page.type("7x")
        self.page.press_key("Enter")
        self.page.wait_for(lambda: self.page.js("return document.getElementById('messageBox').open"), "error box")
        self.violations("the error box")
        self.page.press_key("Enter")
        self.page.js("document.getElementById('Edit1').value = ''")
        self.page.press_key("F1")
        self.violations("the information message")
        self.page.press_key("Escape")
        self.page.answer(value(signs))
        self.page.wait_for(lambda: self.page.shown("continua"), "the end")
        self.violations("the end")


def luminance(css):
    r, g, b = [int(x) / 255 for x in re.findall(r"\d+", css)[:3]]
    channel = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in (r, g, b)]
    return 0.2126 * channel[0] + 0.7152 * channel[1] + 0.0722 * channel[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# Each text and the background it stands on.
TEXTS = """
return [...arguments[0]].flatMap((sel) => [...document.querySelectorAll(sel)])
  .filter((e) => e.offsetParent !== null).map((e) => {
    let back = e;
    while (back && getComputedStyle(back).backgroundColor === 'rgba(0, 0, 0, 0)') back = back.parentElement;
    return [e.id || e.className, getComputedStyle(e).color, getComputedStyle(back).backgroundColor];
  });
"""


class TestScreensAtSchool(unittest.TestCase):
    def screen(self, name, width, height, scale=1, dark=False):
        server, url = serve(EDITION)
        self.addCleanup(server.shutdown)
        page = open_page(url, width, height, scale)
        self.addCleanup(page.close)
        if dark:
            page.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        page.screenshot(os.path.join(SHOTS, "school_%s_start.png" % name))
        return page

    def all_inside(self, page, selectors):
        for selector in selectors:
            box = page.js("const b = document.querySelector(arguments[0]).getBoundingClientRect();"
                          "return [b.left, b.top, b.right, b.bottom, innerWidth, innerHeight];", selector)
            self.assertTrue(box[0] >= 0 and box[1] >= 0 and box[2] <= box[4] + 0.5 and box[3] <= box[5] + 0.5,
                            "%s at %s is off the screen" % (selector, box))

    def question_by_touch(self, page):
        page.tap("#BitBtn2")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        page.tap_at(*page.cell_centre(1, len(page.signs(1))))
        page.wait_for(lambda: page.shown("numberPad"), "the pad")

    def test_dense_board_is_sharp_and_the_pad_keys_are_a_cell_at_least(self):
        page = self.screen("3840x2160_dpr2", 1920, 1080, scale=2)
        self.question_by_touch(page)
        page.answer(999999)
        self.assertTrue(page.js("return document.querySelector('#Image1 img').currentSrc.endsWith('no@2x.png')"))
        cell = page.js("const b = document.querySelector('.cell').getBoundingClientRect(); return [b.width, b.height];")
        keys = page.js("return [...document.querySelectorAll('.pad-key')].map((k) => "
                       "[k.getBoundingClientRect().width, k.getBoundingClientRect().height]);")
        self.assertEqual(len(keys), 12)
        for width, height in keys:
            self.assertGreaterEqual(width, cell[0])
            self.assertGreaterEqual(height, cell[1])
        page.screenshot(os.path.join(SHOTS, "school_3840x2160_dpr2_question.png"))

    def test_zoom_200_leaves_every_control_reachable(self):
        # 200 % of a 1366 x 768 screen: half as many CSS pixels, each two
        # device pixels wide.
        page = self.screen("1366x768_zoom200", 683, 384, scale=2)
        self.all_inside(page, ["#Panel1", "#livello", "#BitBtn2", "#Informazioni1"])
        self.question_by_touch(page)
        self.all_inside(page, ["#calc", "#Edit1", "#BitBtn1", "#numberPad", ".cell[data-r='1'][data-c='24']"])
        page.screenshot(os.path.join(SHOTS, "school_1366x768_zoom200_question.png"))

    def test_dark_scheme_keeps_the_design_and_its_text_readable(self):
        page = self.screen("1920x1080_dark", 1920, 1080, dark=True)
        self.assertTrue(page.js("return matchMedia('(prefers-color-scheme: dark)').matches"))
        self.question_by_touch(page)
        page.click_cell(1, 1)
        page.screenshot(os.path.join(SHOTS, "school_1920x1080_dark_question.png"))
        self.assertEqual(page.js("return getComputedStyle(document.body).backgroundColor"), "rgb(0, 128, 128)")
        texts = page.js(TEXTS, [".cell", "#Label1", "#Edit1", "#BitBtn1", ".pad-key", "#refusalNote",
                                "#Informazioni1"])
        self.assertGreater(len(texts), 20)
        for name, colour, background in texts:
            self.assertGreaterEqual(contrast(colour, background), 4.5, "%s: %s on %s" % (name, colour, background))


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    QuietHandler.requests.clear()
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
