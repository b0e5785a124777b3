# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition in a real browser: by default Debian's Chromium,
headless, driven by chromium-driver through Selenium, with the mouse, the
finger and the keyboard sent as the browser's own input events (the DevTools
protocol's Input domain), the way a device sends them. QUORVI_ENGINE=firefox
opens Firefox ESR instead, over WebDriver BiDi (firefox_bidi.py), and
QUORVI_ENGINE=webkit WebKitGTK's MiniBrowser through its WebDriver
(webkit.py), both with W3C input actions; open_page() opens the one named.

The page is served from the built folder on a loopback port, as any static
web server would serve it. What the tests read is what the child sees: the
cells' captions, colours and states, the panels shown, the focus.
"""
import ctypes
import functools
import http.server
import os
import signal
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import brackets  # noqa: E402  and of the expression with brackets
import expression  # noqa: E402  the tests' one reference of the expression

CHROMIUM = os.environ.get("QUORVI_CHROMIUM", "/usr/bin/chromium")
# QUORVI_ACCESSIBLE=1: each engine opens its window on the display the
# environment names, its accessibility tree on the session's accessibility
# bus, as a screen reader finds it; otherwise headless, or on a private
# display, with no accessibility bus looked for.
ACCESSIBLE = os.environ.get("QUORVI_ACCESSIBLE") == "1"
CHROMEDRIVER = os.environ.get("QUORVI_CHROMEDRIVER", "/usr/bin/chromedriver")
WAIT = 10  # seconds for anything the page does on its own
# A browser just started loads its first page as fast as the machine lets
# it: on a busy one that is what takes longest, so the wait is for the page
# and this is only how long to wait before calling it lost.
FIRST_LOAD_WAIT = 90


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


def ends_with_the_tests():
    """Run in a browser's or a display server's process before it starts: the
    kernel ends it when the tests' process goes, even killed at a timeout."""
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def chromium(width=1366, height=768, scale=1):
    # Selenium only where Chromium runs: Firefox's tests need none.
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service

    options = Options()
    options.binary_location = CHROMIUM
    looks = ("--force-renderer-accessibility", "--window-position=0,0") if ACCESSIBLE else ("--headless=new",)
    for flag in looks + ("--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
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

# Every shown cell as the core places it and as the page draws it, read at
# once: [r, c, caption, the background's colour, its box, the core's
# rectangle for it], boxes as [left, top, width, height] in the viewport. The
# core's rectangle is asked of the core itself, loaded anew, at the scale it
# gives this viewport held across.
CELL_BOXES = """
const done = arguments[arguments.length - 1];
import(new URL('quorvi-core.js', location.href)).then((module) => module.default()).then((core) => {
  const menu = document.getElementById('MainMenu1');
  const m = core.fittedScale(innerHeight, innerWidth, innerHeight - menu.offsetHeight);
  const area = document.getElementById('clientArea').getBoundingClientRect();
  done([...document.querySelectorAll('.cell')].filter((b) => !b.hidden).map((b) => {
    const r = Number(b.dataset.r), c = Number(b.dataset.c);
    const box = b.getBoundingClientRect();
    const rect = core.scaledRect(core.cellDesign(r, c), m);
    return [r, c, b.textContent, getComputedStyle(b).backgroundColor, [box.left, box.top, box.width, box.height],
            [area.left + rect.left, area.top + rect.top, rect.width, rect.height]];
  }));
});
"""

SHOWN = "const e = document.getElementById(arguments[0]); return !!e && !e.hidden && e.offsetParent !== null;"

# The engine the pages open in: chromium, firefox or webkit.
ENGINE = os.environ.get("QUORVI_ENGINE", "chromium")
ENGINES = ("chromium", "firefox", "webkit")


def chromium_only(why):
    """Skips a test in the other engines: it needs `why`, which only
    Chromium has (mostly its DevTools protocol)."""
    return unittest.skipUnless(ENGINE == "chromium", "only Chromium has %s; the engine is %s" % (why, ENGINE))


class PageBase:
    """One browser on the served edition, whichever its engine. An engine
    gives the primitives (scripts, navigation, the viewport, input events);
    what the child sees and does is read and done through them alike in all.

    Input takes the DevTools protocol's names in every engine: mouse kinds
    "mouseMoved", "mousePressed", "mouseReleased"; touch kinds "touchStart",
    "touchMove", "touchEnd"; key kinds "keyDown", "keyUp". A button or a
    finger pressed stays pressed until a later call lets it go."""

    engine = None
    # Whether the engine's driver sends touch events (touch() skips if not).
    can_touch = True
    width = height = 0

    # The engine's primitives.
    def close(self):
        raise NotImplementedError

    def js(self, script, *args):
        """Runs a function body (its arguments in `arguments`); returns what
        it returns."""
        raise NotImplementedError

    def js_async(self, script, *args):
        """As js(), the result given to the callback passed last."""
        raise NotImplementedError

    def go(self, url):
        raise NotImplementedError

    def reload(self):
        raise NotImplementedError

    def source(self):
        """The document as the browser serializes it now."""
        raise NotImplementedError

    def resize(self, width, height):
        """Makes the viewport width x height CSS pixels, as a tablet turned."""
        raise NotImplementedError

    def cut_network(self):
        """Takes the browser offline where its driver can; a test cuts its
        server as well, which is the cut every engine sees."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def mouse(self, kind, x, y, button="left"):
        raise NotImplementedError

    def touch(self, kind, x=None, y=None):
        raise NotImplementedError

    def _key(self, kind, key, modifiers):
        """One key event while exactly `modifiers` are held."""
        raise NotImplementedError

    def cdp(self, command, params):
        raise unittest.SkipTest("only Chromium has the DevTools protocol's %s; the engine is %s"
                                % (command, self.engine))

    # Shared by every engine.
    def wait_until(self, until, timeout=WAIT):
        self.wait_for(lambda: self.js("return document.documentElement.dataset[arguments[0]] === 'true'", until),
                      "the page: " + until, timeout)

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
    def click_at(self, x, y, button="left"):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button)
        self.mouse("mouseReleased", x, y, button)

    def click(self, selector):
        self.click_at(*self.centre(selector))

    def click_cell(self, r, c):
        self.click_at(*self.cell_centre(r, c))

    def tap_at(self, x, y):
        self.touch("touchStart", x, y)
        self.touch("touchEnd")

    def tap(self, selector):
        self.tap_at(*self.centre(selector))

    MODIFIERS = ("Alt", "Control", "Meta", "Shift")

    def key(self, kind, key, modifiers=()):
        """A key event with `modifiers` held ("Shift", "Control", "Alt",
        "Meta"): those not yet held are pressed first, those held and not
        named are let go; they stay as they are after it."""
        self.hold(modifiers)
        self._key(kind, key, self.held())

    def held(self):
        """The modifier keys held now, in MODIFIERS' order."""
        return tuple(m for m in self.MODIFIERS if m in self.__dict__.get("_held", ()))

    def hold(self, modifiers):
        """Presses and lets go of modifier keys until exactly `modifiers` are held."""
        unknown = set(modifiers) - set(self.MODIFIERS)
        if unknown:
            raise ValueError("no modifier key %s" % ", ".join(sorted(unknown)))
        held = self.__dict__.setdefault("_held", set())
        for name in [m for m in self.held() if m not in modifiers]:
            held.discard(name)
            self._key("keyUp", name, self.held())
        for name in [m for m in self.MODIFIERS if m in modifiers and m not in held]:
            held.add(name)
            self._key("keyDown", name, self.held())

    def press_key(self, key, modifiers=()):
        self.key("keyDown", key, modifiers)
        self.key("keyUp", key, modifiers)
        self.hold(())

    def type(self, text):
        for ch in text:
            self.press_key(ch)

    def answer(self, value):
        self.type(str(value))
        self.press_key("Enter")


class SeleniumPage:
    """The primitives a Selenium driver (self.driver) gives every engine it
    drives."""

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        return self.driver.execute_async_script(script, *args)

    def go(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def source(self):
        return self.driver.page_source


class Page(SeleniumPage, PageBase):
    """The edition in Chromium, input sent by the DevTools protocol."""

    engine = "chromium"

    def __init__(self, url, width=1366, height=768, scale=1, before=None, until="ready"):
        """Opens url and waits until the page says `until`: "ready" to play,
        or "startShown", its start panel drawn (the core may still load)."""
        self.driver = chromium(width, height, scale)
        self.width, self.height, self.scale = width, height, scale
        if before:
            # Runs in every document before its own scripts.
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        self.driver.get(url)
        self.wait_until(until, FIRST_LOAD_WAIT)

    def close(self):
        self.driver.quit()

    def resize(self, width, height):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": self.scale, "mobile": False})
        self.width, self.height = width, height

    def cut_network(self):
        self.cdp("Network.enable", {})
        self.cdp("Network.emulateNetworkConditions",
                 {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def cdp(self, command, params):
        return self.driver.execute_cdp_cmd(command, params)

    def mouse(self, kind, x, y, button="left"):
        buttons = {"left": 1, "right": 2, "middle": 4}[button]
        self.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": button,
                                              "buttons": buttons if kind == "mousePressed" else 0,
                                              "clickCount": 1})

    def touch(self, kind, x=None, y=None):
        points = [] if kind in ("touchEnd", "touchCancel") else [{"x": x, "y": y, "id": 1}]
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    KEYS = {
        "Enter": (13, "Enter", "\r"), " ": (32, "Space", " "), "ArrowLeft": (37, "ArrowLeft", ""),
        "ArrowRight": (39, "ArrowRight", ""), "Home": (36, "Home", ""), "End": (35, "End", ""),
        "Backspace": (8, "Backspace", ""), "F1": (112, "F1", ""), "Escape": (27, "Escape", ""),
        "Tab": (9, "Tab", ""), "Shift": (16, "ShiftLeft", ""), "Control": (17, "ControlLeft", ""),
        "Alt": (18, "AltLeft", ""), "Meta": (91, "MetaLeft", ""),
    }
    # The protocol's modifier bits.
    MODIFIER_BITS = {"Alt": 1, "Control": 2, "Meta": 4, "Shift": 8}

    def _key(self, kind, key, modifiers):
        if key in self.KEYS:
            code, name, text = self.KEYS[key]
        elif key.isdigit():
            code, name, text = ord(key), "Digit" + key, key
        else:
            code, name, text = ord(key.upper()), "Key" + key.upper(), key
        params = {"type": kind, "key": key, "code": name, "windowsVirtualKeyCode": code,
                  "nativeVirtualKeyCode": code}
        if modifiers:
            params["modifiers"] = sum(self.MODIFIER_BITS[m] for m in modifiers)
        # A shortcut (Ctrl+A) types nothing, as on a keyboard.
        if kind == "keyDown" and text and not set(modifiers) - {"Shift"}:
            params["text"] = text
        self.cdp("Input.dispatchKeyEvent", params)

    def type(self, text):
        for ch in text:
            if ch.isdigit() or ch in " ":
                self.press_key(ch)
            else:
                self.cdp("Input.insertText", {"text": ch})

    def screenshot(self, path):
        self.driver.save_screenshot(path)


class W3CInput:
    """Input as W3C WebDriver actions, for the engines driven by them: the
    mouse, one finger and the keyboard are each an input source whose state
    (a button or a finger down, where the pointer stands) lasts between
    calls, as the protocol keeps it. `_perform(sources)` sends them."""

    BUTTONS = {"left": 0, "middle": 1, "right": 2}
    # The protocol's code points of the keys the tests press by name.
    KEY_VALUES = {
        "Enter": "\ue007", "Shift": "\ue008", "Control": "\ue009", "Alt": "\ue00a", "Meta": "\ue03d",
        "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015",
        "Home": "\ue011", "End": "\ue010", "Backspace": "\ue003", "Delete": "\ue017", "F1": "\ue031",
        "Escape": "\ue00c", "Tab": "\ue004", "PageUp": "\ue00e", "PageDown": "\ue00f",
    }

    def _perform(self, sources):
        raise NotImplementedError

    def _point(self, x, y):
        return {"type": "pointerMove", "x": x, "y": y, "origin": "viewport", "duration": 0}

    def _mouse_to(self, x, y):
        """The move to (x, y), none where the mouse stands already: a press
        or a release where the pointer is moves nothing, as with the
        DevTools protocol."""
        if self.__dict__.get("_mouse_at") == (x, y):
            return []
        self._mouse_at = (x, y)
        return [self._point(x, y)]

    def _pointer(self, source, pointer_type, actions):
        self._perform([{"type": "pointer", "id": source, "parameters": {"pointerType": pointer_type},
                        "actions": actions}])

    def mouse(self, kind, x, y, button="left"):
        actions = self._mouse_to(x, y)
        if kind == "mousePressed":
            actions.append({"type": "pointerDown", "button": self.BUTTONS[button]})
        elif kind == "mouseReleased":
            actions.append({"type": "pointerUp", "button": self.BUTTONS[button]})
        self._pointer("mouse", "mouse", actions)

    def touch(self, kind, x=None, y=None):
        if kind in ("touchEnd", "touchCancel"):
            actions = [{"type": "pointerUp", "button": 0}]
        else:
            actions = [self._point(x, y)]
            if kind == "touchStart":
                actions.append({"type": "pointerDown", "button": 0})
        self._pointer("finger", "touch", actions)

    def _key(self, kind, key, modifiers):
        # The modifiers held were pressed as keys of their own: the browser knows them.
        value = self.KEY_VALUES.get(key, key)
        self._perform([{"type": "key", "id": "keyboard", "actions": [{"type": kind, "value": value}]}])


def open_page(url, width=1366, height=768, scale=1, before=None, until="ready"):
    """A page in the engine QUORVI_ENGINE names (chromium by default),
    opened as Page() opens it."""
    if ENGINE == "chromium":
        return Page(url, width, height, scale, before, until)
    if ENGINE == "firefox":
        from firefox_bidi import FirefoxPage
        return FirefoxPage(url, width, height, scale, before, until)
    if ENGINE == "webkit":
        from webkit import WebKitPage
        return WebKitPage(url, width, height, scale, before, until)
    raise ValueError("QUORVI_ENGINE is %r: one of %s" % (ENGINE, ", ".join(ENGINES)))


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


class BracketPlayer(Player):
    """Plays a whole expression with brackets as Player plays the classic
    one, one step a row, each choice among those brackets.py allows, each
    row after checked to keep the value of row 1."""

    def play(self, pick=lambda choices: choices[0]):
        r = self.page.live_row()
        total = brackets.value(self.page.signs(r))
        while True:
            signs = self.page.signs(r)
            index, caption, value = pick(brackets.allowed(signs))
            self.question_for(r, index + 1, caption)
            self.step(value)
            self.page.wait_for(lambda: self.page.shown("continua") or self.page.live_row() == r + 1,
                               "the next row, or the end")
            if self.page.shown("continua"):
                self.check(value == total, "the exercise ended at %d, row 1 comes to %d" % (value, total))
                self.check(self.page.signs(r)[-1] == str(total), "the result is written after the row's =")
                return value
            self.check(brackets.value(self.page.signs(r + 1)) == total,
                       "row %d is %s, which does not come to %d" % (r + 1, self.page.signs(r + 1), total))
            self.check(all(not cell["live"] for cell in self.page.board()[r - 1]), "row %d turns grey" % r)
            r += 1
