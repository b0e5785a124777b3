# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition in Debian's Firefox ESR, headless, driven over
WebDriver BiDi: Debian has no geckodriver, and Firefox speaks the protocol
itself on a websocket (websocket-client, python3-websocket). A small client:
one session, one tab, commands answered in order; events are not asked for.

Scripts run as Selenium runs them (a function body, its arguments in
`arguments`), and what they return comes back as Python values. The mouse,
the finger and the keyboard are W3C input actions, whose state the browser
keeps between calls: a button pressed in one call stays down until a later
one lets it go.
"""
import base64
import json
import math
import os
import re
import shutil
import subprocess
import tempfile
import time

import websocket

from browser import ACCESSIBLE, FIRST_LOAD_WAIT, WAIT, PageBase, W3CInput, ends_with_the_tests

FIREFOX = os.environ.get("QUORVI_FIREFOX", "/usr/bin/firefox-esr")
COMMAND_TIMEOUT = 60  # seconds for one command's answer, a page's load included

# A quiet profile: nothing asked of any server but the tests' own, no first
# run, no update; the page's language as a school's.
PREFS = {
    "app.normandy.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "app.update.disabledForTesting": True,
    "browser.newtabpage.enabled": False,
    "browser.region.network.url": "",
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.topsites.contile.enabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "extensions.update.enabled": False,
    "intl.accept_languages": "it",
    "media.gmp-manager.updateEnabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "toolkit.telemetry.reportingpolicy.firstRun": False,
}

LISTENING = re.compile(r"WebDriver BiDi listening on (ws://\S+)")


class BidiError(Exception):
    pass


class Bidi:
    """One WebDriver BiDi session on the websocket at `address`."""

    def __init__(self, address):
        # Firefox turns away a websocket that says where a page sent it from.
        self.socket = websocket.create_connection(address + "/session", timeout=COMMAND_TIMEOUT,
                                                  suppress_origin=True)
        self.last = 0
        self.send("session.new", {"capabilities": {}})

    def send(self, method, params):
        self.last += 1
        self.socket.send(json.dumps({"id": self.last, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") != self.last:
                continue  # an event
            if message.get("type") == "error":
                raise BidiError("%s: %s: %s" % (method, message.get("error"), message.get("message")))
            return message["result"]

    def close(self):
        try:
            self.send("session.end", {})
        finally:
            self.socket.close()


def local_value(value):
    """A Python value as the protocol's LocalValue."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (int, float)):
        if isinstance(value, float) and not math.isfinite(value):
            return {"type": "number", "value": "NaN" if math.isnan(value) else
                    ("Infinity" if value > 0 else "-Infinity")}
        return {"type": "number", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[str(k), local_value(v)] for k, v in value.items()]}
    raise TypeError("no script argument of type %s" % type(value).__name__)


SPECIAL_NUMBERS = {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}


def python_value(remote):
    """The protocol's RemoteValue as Python: what Selenium would return for it.
    Nodes, functions and the like come back as the protocol describes them."""
    kind = remote["type"]
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind == "number":
        return SPECIAL_NUMBERS.get(remote["value"], remote["value"])
    if kind == "bigint":
        return int(remote["value"])
    if kind in ("array", "set"):
        return [python_value(v) for v in remote.get("value", [])]
    if kind in ("object", "map"):
        return {k if isinstance(k, str) else python_value(k): python_value(v) for k, v in remote.get("value", [])}
    return remote


def launch(folder, width, height, headless=True):
    """Starts Firefox on a fresh profile in folder, headless or with a window
    on the display; returns the process and its BiDi address."""
    profile = os.path.join(folder, "profile")
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w") as f:
        for name, value in PREFS.items():
            f.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
    log_path = os.path.join(folder, "firefox.log")
    env = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1")
    headless = headless and not ACCESSIBLE
    if headless:
        env["MOZ_HEADLESS"] = "1"
        env.pop("DISPLAY", None)
    else:
        env["GNOME_ACCESSIBILITY"] = "1"
    with open(log_path, "w") as log:
        process = subprocess.Popen([FIREFOX] + (["--headless"] if headless else []) +
                                   ["--no-remote", "--profile", profile,
                                    "--remote-debugging-port=0", "--window-size=%d,%d" % (width, height),
                                    "about:blank"], stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   env=env, preexec_fn=ends_with_the_tests)
    deadline = time.monotonic() + 3 * WAIT
    while time.monotonic() < deadline:
        with open(log_path, errors="replace") as log:
            found = LISTENING.search(log.read())
        if found:
            return process, found.group(1)
        if process.poll() is not None:
            break
        time.sleep(0.05)
    process.kill()
    process.wait()
    with open(log_path, errors="replace") as log:
        raise RuntimeError("Firefox did not open WebDriver BiDi:\n" + log.read()[-2000:])


# Selenium's asynchronous scripts: the callback comes last, its value is the result.
ASYNC = """function() {
  const args = [...arguments];
  return new Promise((done) => (function() {
%s
  }).apply(this, [...args, done]));
}"""


class FirefoxPage(W3CInput, PageBase):
    """The edition in Firefox ESR over WebDriver BiDi."""

    engine = "firefox"

    def __init__(self, url, width=1366, height=768, scale=1, before=None, until="ready", headless=True):
        self.folder = tempfile.mkdtemp(prefix="quorvi-firefox-")
        self.process = self.bidi = None
        try:
            self.process, address = launch(self.folder, width, height, headless)
            self.bidi = Bidi(address)
            self.context = self.foreground_tab()
            self.scale = scale
            self.resize(width, height)
            if before:
                # Runs in every document before its own scripts.
                self.bidi.send("script.addPreloadScript", {"functionDeclaration": "() => {\n%s\n}" % before})
            self.go(url)
            self.wait_until(until, FIRST_LOAD_WAIT)
        except BaseException:
            self.close()
            raise

    def foreground_tab(self):
        """A new tab in front, the first one closed: the tab Firefox opens
        with never has the window's focus (document.hasFocus() is false), and
        there Enter and Space do not press a focused button."""
        first = self.bidi.send("browsingContext.getTree", {"maxDepth": 0})["contexts"][0]["context"]
        tab = self.bidi.send("browsingContext.create", {"type": "tab", "background": False})["context"]
        self.bidi.send("browsingContext.close", {"context": first})
        return tab

    def close(self):
        try:
            if self.bidi:
                self.bidi.close()
        except (BidiError, OSError, websocket.WebSocketException):
            pass  # the browser is ended below all the same
        finally:
            self.bidi = None
            if self.process:
                self.process.terminate()
                try:
                    self.process.wait(WAIT)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            shutil.rmtree(self.folder, ignore_errors=True)

    def call(self, declaration, args, wait):
        answer = self.bidi.send("script.callFunction", {
            "functionDeclaration": declaration, "arguments": [local_value(a) for a in args],
            "target": {"context": self.context}, "awaitPromise": wait, "resultOwnership": "none"})
        if answer["type"] == "exception":
            details = answer["exceptionDetails"]
            raise BidiError("the script threw: %s" % details.get("text"))
        return python_value(answer["result"])

    def js(self, script, *args):
        return self.call("function() {\n%s\n}" % script, args, False)

    def js_async(self, script, *args):
        return self.call(ASYNC % script, args, True)

    def go(self, url):
        self.bidi.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def reload(self):
        self.bidi.send("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def source(self):
        return self.js("return document.documentElement.outerHTML")

    def resize(self, width, height):
        self.bidi.send("browsingContext.setViewport", {"context": self.context,
                                                       "viewport": {"width": width, "height": height},
                                                       "devicePixelRatio": self.scale})
        self.width, self.height = width, height

    def cut_network(self):
        self.bidi.send("emulation.setNetworkConditions", {"networkConditions": {"type": "offline"},
                                                          "contexts": [self.context]})

    def screenshot(self, path):
        shot = self.bidi.send("browsingContext.captureScreenshot", {"context": self.context})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))

    def _perform(self, sources):
        self.bidi.send("input.performActions", {"context": self.context, "actions": sources})
