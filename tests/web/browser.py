# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition in a real browser: Debian's Chromium, headless,
driven by chromium-driver through Selenium, with the mouse, the finger and
the keyboard sent as the browser's own input events (the DevTools
protocol's Input domain), the way a device sends them.

The page is served from the built folder on a loopback port, as any static
web server would serve it. What the tests read is what the child sees: the
cells' captions, colours and states, the panels shown, the focus.
"""
import functools
import http.server
import os
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import expression  # noqa: E402  the tests' one reference of the expression

CHROMIUM = os.environ.get("QUORVI_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("QUORVI_CHROMEDRIVER", "/usr/bin/chromedriver")
WAIT = 10  # seconds for anything the page does on its own


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".wasm": "application/wasm",
        ".css": "text/css",
        ".ttf": "font/ttf",
    }
    requests = []
    # Paths whose answer waits until the test sets its event: one file on a
    # slow network.
    held = {}

    def log_message(self, *args):
        pass

    def do_GET(self):
        QuietHandler.requests.append(self.path)
        gate = QuietHandler.held.get(self.path)
        if gate is not None:
            gate.wait(WAIT)
        try:
            super().do_GET()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away first: nobody is left to answer


def serve(folder):
    """Serves folder on a free loopback port; returns the server and its URL."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def chromium(width=1366, height=768, scale=1):
    options = Options()
    options.binary_location = CHROMIUM
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--hide-scrollbars", "--lang=it",
                 "--user-data-dir=" + tempfile.mkdtemp(prefix="quorvi-chromium-"),
                 "--window-size=%d,%d" % (width, height)):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
    return driver


# Everything the child sees of the board, row by row: each shown cell's
# column, sign (operators as their mathematical signs, as expression.py
# reads them), colour and whether it is live.
READ_BOARD = """
const rows = [];
for (let r = 1; r <= 11; r++) {
  const cells = [...document.querySelectorAll(`.cell[data-r="${r}"]`)].filter((b) => !b.hidden);
  rows.push(cells.map((b) => ({c: Number(b.dataset.c), sign: b.dataset.sign, caption: b.textContent,
                               colour: getComputedStyle(b).backgroundColor, live: !b.disabled})));
}
return rows;
"""

SHOWN = "const e = document.getElementById(arguments[0]); return !!e && !e.hidden && e.offsetParent !== null;"


class Page:
    """One browser on the served edition."""

    def __init__(self, url, width=1366, height=768, scale=1, before=None, until="ready"):
        """Opens url and waits until the page says `until`: "ready" to play,
        or "startShown", its start panel drawn (the core may still load)."""
        self.driver = chromium(width, height, scale)
        self.width, self.height = width, height
        if before:
            # Runs in every document before its own scripts.
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        self.driver.get(url)
        self.wait_for(lambda: self.js("return document.documentElement.dataset[arguments[0]] === 'true'", until),
                      "the page: " + until)

    def close(self):
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def cdp(self, command, params):
        return self.driver.execute_cdp_cmd(command, params)

    def wait_for(self, condition, what, timeout=WAIT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.02)
        raise AssertionError("waited %g s for: %s" % (timeout, what))

    # What the child sees.
    def board(self):
        return self.js(READ_BOARD)

    def shown(self, element_id):
        return self.js(SHOWN, element_id)

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).textContent", element_id)

    def focused(self):
        return self.js("const e = document.activeElement; return e ? (e.id || e.className) : null")

    def live_row(self):
        """The row being worked: the one whose shown cells are live."""
        for r, cells in enumerate(self.board(), start=1):
            if cells and all(cell["live"] for cell in cells):
                return r
        return None

    def signs(self, r):
        return [cell["sign"] for cell in self.board()[r - 1]]

    def centre(self, selector):
        box = self.js("const b = document.querySelector(arguments[0]).getBoundingClientRect();"
                      "return [b.left + b.width / 2, b.top + b.height / 2];", selector)
        return box[0], box[1]

    def cell_centre(self, r, c):
        return self.centre('.cell[data-r="%d"][data-c="%d"]' % (r, c))

    # The child's hands: the browser's own input events.
    def mouse(self, kind, x, y, button="left"):
        buttons = {"left": 1, "right": 2, "middle": 4}[button]
        self.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                              "buttons": buttons if kind == "mousePressed" else 0,
                                              "clickCount": 1})

    def click_at(self, x, y, button="left"):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button)
        self.mouse("mouseReleased", x, y, button)

    def click(self, selector):
        self.click_at(*self.centre(selector))

    def click_cell(self, r, c):
        self.click_at(*self.cell_centre(r, c))

    def touch(self, kind, x=None, y=None):
        points = [] if kind in ("touchEnd", "touchCancel") else [{"x": x, "y": y, "id": 1}]
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap_at(self, x, y):
        self.touch("touchStart", x, y)
        self.touch("touchEnd")

    def tap(self, selector):
        self.tap_at(*self.centre(selector))

    KEYS = {
        "Enter": (13, "Enter", "\r"), " ": (32, "Space", " "), "ArrowLeft": (37, "ArrowLeft", ""),
        "ArrowRight": (39, "ArrowRight", ""), "Home": (36, "Home", ""), "End": (35, "End", ""),
        "Backspace": (8, "Backspace", ""), "F1": (112, "F1", ""), "Escape": (27, "Escape", ""),
        "Tab": (9, "Tab", ""),
    }

    def key(self, kind, key):
        if key in self.KEYS:
            code, name, text = self.KEYS[key]
        elif key.isdigit():
            code, name, text = ord(key), "Digit" + key, key
        else:
            code, name, text = ord(key.upper()), "Key" + key.upper(), key
        params = {"type": kind, "key": key, "code": name, "windowsVirtualKeyCode": code,
                  "nativeVirtualKeyCode": code}
        if kind == "keyDown" and text:
            params["text"] = text
        self.cdp("Input.dispatchKeyEvent", params)

    def press_key(self, key):
        self.key("keyDown", key)
        self.key("keyUp", key)

    def type(self, text):
        for ch in text:
            if ch.isdigit() or ch in " ":
                self.press_key(ch)
            else:
                self.cdp("Input.insertText", {"text": ch})

    def answer(self, value):
        self.type(str(value))
        self.press_key("Enter")

    def screenshot(self, path):
        self.driver.save_screenshot(path)


def signs_of(cells):
    return [cell["sign"] for cell in cells]


class Player:
    """Plays whole exercises by one kind of input, checking the board
    against expression.py after every step. `choose(r, c)` presses a cell,
    `answer(value)` types and confirms an answer, both the way the input
    does it."""

    def __init__(self, page, choose, answer, check):
        self.page, self.choose, self.answer, self.check = page, choose, answer, check

    def question_for(self, r, c, caption):
        self.choose(r, c)
        self.page.wait_for(lambda: self.page.shown("calc"), "the question panel")
        self.check(self.page.text("Label1") == caption,
                   "the question is %r, not %r" % (self.page.text("Label1"), caption))

    def step(self, answer):
        self.answer(answer)
        self.page.wait_for(lambda: not self.page.shown("calc"), "the question panel goes after a right answer")

    def work_row_one(self):
        """Every multiplication and division of row 1, left to right."""
        first = self.page.signs(1)
        for i, sign in enumerate(first):
            if sign not in expression.FIRST:
                continue
            a, b = int(first[i - 1]), int(first[i + 1])
            self.question_for(1, i + 1, "%d %s %d =" % (a, expression.OPERATORS[sign].caption, b))
            self.step(expression.operate(a, sign, b))
        if any(sign in expression.FIRST for sign in first):
            self.page.wait_for(lambda: self.page.live_row() == 2, "row 2 is live")
            self.check(expression.value(self.page.signs(2)) == expression.value(first),
                       "row 2 comes to %d, row 1 to %d" % (expression.value(self.page.signs(2)),
                                                           expression.value(first)))
            return 2
        return 1

    def play(self, choose_k=lambda ops: 1):
        """One whole exercise from row 1; returns its result."""
        total = expression.value(self.page.signs(1))
        r = self.work_row_one()
        while True:
            signs = self.page.signs(r)
            ops = (len(signs) - 1) // 2
            k = choose_k(ops)
            if k == 1:
                caption = "%s %s %s =" % (signs[0], expression.OPERATORS[signs[1]].caption, signs[2])
            else:
                caption = "... %s %s =" % (expression.OPERATORS[signs[2 * k - 1]].caption, signs[2 * k])
            self.question_for(r, 2 * k, caption)
            value = expression.leading_value(signs, k)
            self.step(value)
            if k == ops:
                self.page.wait_for(lambda: self.page.shown("continua"), "continua at the end")
                self.check(value == total, "the exercise ended at %d, its expression comes to %d" % (value, total))
                return value
            self.page.wait_for(lambda: self.page.live_row() == r + 1, "row %d is live" % (r + 1))
            expected = [str(value)] + signs[2 * k + 1:]
            self.check(self.page.signs(r + 1) == expected,
                       "row %d is %s, not %s" % (r + 1, self.page.signs(r + 1), expected))
            r += 1
