# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition in WebKitGTK: Debian's MiniBrowser driven by its
WebKitWebDriver (webkit2gtk-driver) through Selenium's WebKitGTK driver,
input sent as W3C actions, whose state the driver keeps between calls. Its
driver has no finger (a touch action comes to the page as the mouse) and
lets go of the right and middle buttons wrongly: what needs them skips here.

MiniBrowser has no headless mode: the pages open on a private Xvfb server,
started with the first page and ended with the process, large enough for
any window the tests ask for, whatever display the desktop has. The
viewport is sized through the window, whatever the browser's own bar takes
of it, and checked.
"""
import atexit
import glob
import os
import subprocess
import tempfile
import unittest

from browser import ACCESSIBLE, FIRST_LOAD_WAIT, WAIT, PageBase, SeleniumPage, W3CInput, ends_with_the_tests

WEBKIT_DRIVER = os.environ.get("QUORVI_WEBKIT_DRIVER", "/usr/bin/WebKitWebDriver")
MINIBROWSER = os.environ.get("QUORVI_MINIBROWSER") or next(
    iter(sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"), reverse=True)), "MiniBrowser")
# Room for the largest screen the tests ask for, at twice its pixels.
SCREEN = "4000x2400x24"

_display = {}


def display():
    """The private Xvfb's display, started at the first call."""
    if "name" not in _display:
        read, write = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                  pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  preexec_fn=ends_with_the_tests)
        os.close(write)
        with os.fdopen(read) as told:
            number = told.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        atexit.register(lambda: (server.terminate(), server.wait()))
        _display["name"] = ":" + number
    return _display["name"]


def minibrowser(scale):
    from selenium.webdriver.remote.webdriver import WebDriver
    from selenium.webdriver.webkitgtk.options import Options
    from selenium.webdriver.webkitgtk.service import Service

    if scale != int(scale):
        raise unittest.SkipTest("WebKitGTK takes whole device-pixel ratios only (GDK_SCALE), not %g" % scale)
    options = Options()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    for stale in ("platform", "version"):  # Selenium's old defaults, which it warns about
        options.capabilities.pop(stale, None)
    # No sandbox a container may refuse; the device-pixel ratio asked; no
    # accessibility bus to look for, unless the tests read the tree.
    env = dict(os.environ, GDK_SCALE=str(int(scale)), WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS="1")
    if not ACCESSIBLE:
        env.update(DISPLAY=display(), NO_AT_BRIDGE="1")
    log = tempfile.NamedTemporaryFile(prefix="quorvi-webkitdriver-", suffix=".log", delete=False).name
    service = Service(WEBKIT_DRIVER, log_path=log, env=env, popen_kw={"preexec_fn": ends_with_the_tests})
    service.start()
    try:
        driver = WebDriver(command_executor=service.service_url, options=options)
    except BaseException:
        service.stop()
        raise
    driver.service = service
    driver.log = log
    return driver


class WebKitPage(W3CInput, SeleniumPage, PageBase):
    """The edition in WebKitGTK's MiniBrowser."""

    engine = "webkit"
    can_touch = False

    def __init__(self, url, width=1366, height=768, scale=1, before=None, until="ready"):
        if before:
            raise unittest.SkipTest("WebKitGTK's WebDriver runs no script before the page's own")
        self.driver = minibrowser(scale)
        try:
            self.resize(width, height)
            self.go(url)
            self.wait_until(until, FIRST_LOAD_WAIT)
        except BaseException:
            self.close()
            raise

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.driver.service.stop()
            os.remove(self.driver.log)

    def inner(self):
        return self.js("return [innerWidth, innerHeight]")

    def resize(self, width, height):
        """The window, less what the browser's bar takes of it."""
        for _ in range(3):
            inner = self.inner()
            if inner == [width, height]:
                break
            outer = self.driver.get_window_size()
            self.driver.set_window_size(outer["width"] + width - inner[0], outer["height"] + height - inner[1])
            try:
                self.wait_for(lambda: self.inner() != inner, "the window resized", WAIT)
            except AssertionError:
                if inner[0] > width and self.inner() == inner:
                    # MiniBrowser's toolbar keeps its window wider than a phone.
                    raise unittest.SkipTest("MiniBrowser's window is never narrower than %d px, not %d" %
                                            (inner[0], width)) from None
                raise
        if self.inner() != [width, height]:
            raise AssertionError("the viewport is %s, not %dx%d" % (self.inner(), width, height))
        self.width, self.height = width, height

    def mouse(self, kind, x, y, button="left"):
        if button != "left":
            raise unittest.SkipTest("WebKitGTK's WebDriver lets go of the %s button as the left one (mouseup with "
                                    "button 0), and the %s stays held" % (button, button))
        super().mouse(kind, x, y, button)

    def touch(self, kind, x=None, y=None):
        raise unittest.SkipTest("WebKitGTK's WebDriver sends a touch action as the mouse (pointerType 'mouse', "
                                "no touch events)")

    def cut_network(self):
        pass  # nothing to ask of the driver: the test's own server going is the cut

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def _perform(self, sources):
        from selenium.webdriver.remote.command import Command

        self.driver.execute(Command.W3C_ACTIONS, {"actions": sources})
