# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition as a school uses it, in a browser (Chromium, or the
engine QUORVI_ENGINE names: firefox, webkit): what a first visit
downloads; offline after one visit and a new release taking over whole;
nothing asked of any other origin, nothing stored, no
Content-Security-Policy violation; whatever is typed or pasted into the
answer box; an accessibility checker inside the page at every situation;
large, dense, zoomed and dark screens. And the server examples, run as
nginx and Apache run them where those are installed, and the development
server of scripts/web.sh: what each sends with each file.

Usage: school_test.py EDITION_DIR SHOTS_DIR AXE_JS [unittest arguments]
"""
import gzip
import io
import os
import re
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

import browser
from browser import Player, QuietHandler, chromium_only, serve
from expression import value

EDITION, SHOTS, AXE = sys.argv[1], sys.argv[2], sys.argv[3]
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
EXAMPLES = os.path.join(SOURCE, "packaging", "web")

# Installed before any script of the page runs, so nothing is missed; only
# where a test reads it, as WebKitGTK's driver cannot install it.
WATCH = """
window.__violations = [];
document.addEventListener('securitypolicyviolation',
  (e) => window.__violations.push(e.violatedDirective + ' ' + e.blockedURI + ' ' + e.sourceFile));
"""


def edition_copy():
    site = tempfile.mkdtemp(prefix="quorvi-site-")
    shutil.copytree(EDITION, site, dirs_exist_ok=True)
    return site


def open_page(url, width=1366, height=768, scale=1, watch=False):
    page = browser.open_page(url, width, height, scale, before=WATCH if watch else None)
    return page


def controlled(page):
    page.wait_for(lambda: page.js("return navigator.serviceWorker.controller !== null"),
                  "the service worker keeps the page")


def releases(page):
    return page.js_async("const done = arguments[0]; caches.keys().then(done);")


def mouse_player(page, check):
    return Player(page, lambda r, c: page.click_cell(r, c), page.answer, check)


def page_policy():
    with open(os.path.join(EDITION, "index.html")) as f:
        return re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', f.read()).group(1)


def released_files():
    """The page's folder, its service worker and every file the worker keeps:
    all that a browser asks for."""
    with open(os.path.join(EDITION, "sw.js")) as f:
        return ["", "sw.js"] + re.findall(r"^  '([^']+)',$", f.read(), re.M)


# Each kind of file of the edition: its type, and whether it is sent
# compressed (PNG and WOFF2 are compressed already).
SERVED = {
    ".html": ("text/html", True),
    ".css": ("text/css", True),
    ".js": ("text/javascript", True),
    ".wasm": ("application/wasm", True),
    ".svg": ("image/svg+xml", True),
    ".webmanifest": ("application/manifest+json", True),
    ".png": ("image/png", False),
    ".woff2": ("font/woff2", False),
}
KEPT_LONG = "max-age=31536000, immutable"
# The page, its folder and its worker are asked for again at every visit.
FRESH = ("", "index.html", "sw.js")


def fetched(url):
    """The headers and the body, as sent, of url (a certificate of the
    test's own is taken as it is)."""
    request = urllib.request.Request(url, headers={"Accept-Encoding": "gzip"})
    with urllib.request.urlopen(request, context=ssl._create_unverified_context(), timeout=10) as response:
        return response.headers, response.read()


def asked_again(url, headers):
    """The status of asking for url again, with what its answer said of it:
    304 where it has not changed."""
    validators = {"If-Modified-Since": headers["Last-Modified"], "If-None-Match": headers["ETag"]}
    request = urllib.request.Request(url, headers={"Accept-Encoding": "gzip", **{
        name: value for name, value in validators.items() if value}})
    try:
        with urllib.request.urlopen(request, context=ssl._create_unverified_context(), timeout=10) as response:
            return response.status
    except urllib.error.HTTPError as answer:
        return answer.code


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def certificate(work):
    """A certificate and its key for 127.0.0.1, made for one test."""
    cert, key = os.path.join(work, "cert.pem"), os.path.join(work, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-subj", "/CN=127.0.0.1", "-days", "1"], check=True, capture_output=True)
    return cert, key


def example(name):
    """A server example, publishing this edition where the package puts its own."""
    with open(os.path.join(EXAMPLES, name)) as f:
        return f.read().replace("/usr/share/quorvi-web", os.path.abspath(EDITION))


class TestServerExamples(unittest.TestCase):
    """The packaged server examples and the development server send the
    page's own policy as a header, every file with its type, text
    compressed, and the page, its folder and its worker fresh at every visit
    while every other file is kept long where a service worker keeps the
    release (HTTPS, and the loopback address)."""

    def test_they_send_the_pages_policy(self):
        for name in ("apache.conf", "nginx.conf"):
            with self.subTest(name=name), open(os.path.join(EXAMPLES, name)) as f:
                sent = re.search(r'Content-Security-Policy "([^"]*)"', f.read()).group(1)
                self.assertEqual(sent, page_policy() + "; frame-ancestors 'self'")

    def test_the_development_server(self):
        process = subprocess.Popen([sys.executable, os.path.join(SOURCE, "scripts", "web_server.py"), EDITION, "0"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.stop, process)
        self.check_served(process.stdout.readline().strip(), kept=True)

    def test_nginx_as_the_example_says(self):
        nginx = shutil.which("nginx", path="/usr/sbin:/usr/bin")
        if not nginx:
            self.skipTest("skipped: no nginx")
        work = tempfile.mkdtemp(prefix="quorvi-nginx-")
        cert, key = certificate(work)
        plain, tls = free_port(), free_port()
        site = example("nginx.conf")
        with open(os.path.join(work, "nginx.conf"), "w") as f:
            f.write("""daemon off; master_process off; pid %(w)s/nginx.pid; error_log %(w)s/error.log;
events {}
http {
  access_log off; client_body_temp_path %(w)s/body; proxy_temp_path %(w)s/proxy;
  fastcgi_temp_path %(w)s/fastcgi; uwsgi_temp_path %(w)s/uwsgi; scgi_temp_path %(w)s/scgi;
  server { listen 127.0.0.1:%(plain)d; %(site)s }
  server { listen 127.0.0.1:%(tls)d ssl; ssl_certificate %(cert)s; ssl_certificate_key %(key)s; %(site)s }
}
""" % {"w": work, "plain": plain, "tls": tls, "site": site, "cert": cert, "key": key})
        self.run_server([nginx, "-p", work, "-e", work + "/error.log", "-c", work + "/nginx.conf"], work,
                        plain, tls)

    def test_apache_as_the_example_says(self):
        apache = shutil.which("apache2", path="/usr/sbin")
        if not apache:
            self.skipTest("skipped: no apache2")
        work = tempfile.mkdtemp(prefix="quorvi-apache-")
        cert, key = certificate(work)
        plain, tls = free_port(), free_port()
        modules = "".join("LoadModule %s_module /usr/lib/apache2/modules/mod_%s.so\n" % (m, m) for m in (
            "mpm_event", "authz_core", "alias", "mime", "dir", "headers", "filter", "deflate", "socache_shmcb",
            "ssl"))
        with open(os.path.join(work, "apache.conf"), "w") as f:
            f.write("""ServerRoot %(w)s
ServerName 127.0.0.1
DefaultRuntimeDir %(w)s
PidFile %(w)s/apache.pid
ErrorLog %(w)s/error.log
%(modules)sTypesConfig /etc/mime.types
DirectoryIndex index.html
Listen 127.0.0.1:%(plain)d
Listen 127.0.0.1:%(tls)d
<VirtualHost 127.0.0.1:%(tls)d>
    SSLEngine on
    SSLCertificateFile %(cert)s
    SSLCertificateKeyFile %(key)s
</VirtualHost>
%(site)s
""" % {"w": work, "plain": plain, "tls": tls, "modules": modules, "cert": cert, "key": key,
                "site": example("apache.conf")})
        self.run_server([apache, "-X", "-f", work + "/apache.conf"], work, plain, tls)

    def run_server(self, command, work, plain, tls):
        """Runs a server on the two ports and checks the edition at /quorvi/
        on each: over HTTPS every file but the page is kept long; over plain
        HTTP, where a browser runs no service worker, none is."""
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop, process)
        for scheme, port, kept in (("http", plain, False), ("https", tls, True)):
            url = "%s://127.0.0.1:%d/quorvi/" % (scheme, port)
            self.wait_for_answer(url, process, work)
            self.check_served(url, kept)

    def wait_for_answer(self, url, process, work):
        deadline = time.monotonic() + 20
        while True:
            try:
                fetched(url)
                return
            except (urllib.error.URLError, ConnectionError):
                if process.poll() is not None or time.monotonic() > deadline:
                    log = os.path.join(work, "error.log")
                    with open(log) if os.path.exists(log) else io.StringIO("no log") as f:
                        self.fail("%s does not answer: %s" % (url, f.read()))
                time.sleep(0.05)

    @staticmethod
    def stop(process):
        process.terminate()
        process.wait(10)
        if process.stdout:
            process.stdout.close()

    def check_served(self, url, kept):
        for name in released_files():
            with self.subTest(url=url + name):
                headers, body = fetched(url + name)
                with open(os.path.join(EDITION, name or "index.html"), "rb") as f:
                    content = f.read()
                kind, compressed = SERVED[os.path.splitext(name or "index.html")[1]]
                self.assertEqual(headers.get_content_type(), kind)
                self.assertEqual(headers["Content-Encoding"], "gzip" if compressed else None)
                self.assertEqual(gzip.decompress(body) if compressed else body, content)
                self.assertEqual(headers["Cache-Control"], KEPT_LONG if kept and name not in FRESH else "no-cache")
                self.assertEqual(headers["Content-Security-Policy"], page_policy() + "; frame-ancestors 'self'")
                self.assertEqual(headers["X-Content-Type-Options"], "nosniff")
                self.assertEqual(headers["Referrer-Policy"], "no-referrer")
                # Asked again (as "no-cache" has it asked), an unchanged
                # file is a short "not modified".
                self.assertEqual(asked_again(url + name, headers), 304)


class TestFirstVisit(unittest.TestCase):
    """Everything a device that has never seen the page downloads, its face
    included (the worker keeps it even where the device has a copy of its
    own), each file once and compressed as the server examples send it:
    120 KiB at most."""

    BUDGET = 120 * 1024

    def test_everything_a_first_visit_downloads_compressed_is_120_kib_at_most(self):
        server, url = serve(edition_copy())
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        QuietHandler.requests.clear()
        page = open_page(url)
        self.addCleanup(page.close)
        controlled(page)
        asked = {path.split("?", 1)[0].lstrip("/") or "index.html" for path in QuietHandler.requests}
        with open(os.path.join(EDITION, "quorvi.css")) as f:
            face = re.search(r'@font-face\s*{[^}]*url\("([^"]+)"\)', f.read()).group(1)
        self.assertIn(face, asked)
        self.assertIn("quorvi-core.wasm", asked)
        sizes = {}
        for name in asked:
            with open(os.path.join(EDITION, name), "rb") as f:
                content = f.read()
            # A kind of file the examples do not know is counted compressed.
            _, compressed = SERVED.get(os.path.splitext(name)[1], (None, True))
            sizes[name] = len(gzip.compress(content, 9)) if compressed else len(content)
        total = sum(sizes.values())
        print("\nfirst visit: %d files, %.1f KiB compressed, the face %.1f KiB (budget %d KiB)"
              % (len(sizes), total / 1024, sizes[face] / 1024, self.BUDGET // 1024), file=sys.stderr)
        self.assertLessEqual(total, self.BUDGET, sorted(sizes.items(), key=lambda item: -item[1]))


class TestOffline(unittest.TestCase):
    @chromium_only("Resource Timing's workerMatchedSourceType, which tells the route that answered each file")
    def test_at_the_next_visit_the_browser_answers_the_releases_files_from_the_cache(self):
        server, url = serve(edition_copy())
        self.addCleanup(server.shutdown)
        page = open_page(url)
        self.addCleanup(page.close)
        controlled(page)
        page.reload()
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
        page.cut_network()
        page.go(url + "?classe=3B")
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the page offline")
        self.assertEqual(page.js("return performance.getEntriesByType('navigation')[0].workerMatchedSourceType"), "")

    def test_after_one_visit_it_opens_and_plays_with_the_network_cut(self):
        server, url = serve(edition_copy())
        page = open_page(url)
        self.addCleanup(page.close)
        controlled(page)
        page.cut_network()
        server.shutdown()
        server.server_close()
        page.reload()
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"),
                      "the page, from what the service worker keeps")
        page.press_key("Enter")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        signs = page.signs(1)
        page.click_cell(1, len(signs))
        page.answer(value(signs))
        page.wait_for(lambda: page.shown("continua"), "the exercise ends offline")


    def test_the_expressions_with_brackets_open_offline_too(self):
        server, url = serve(edition_copy())
        page = open_page(url)
        self.addCleanup(page.close)
        controlled(page)
        page.cut_network()
        server.shutdown()
        server.server_close()
        page.go(url + "?parentesi")
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"),
                      "the page with brackets, from what the service worker keeps")
        page.press_key("Enter")
        page.wait_for(lambda: page.live_row() == 1, "row 1")
        self.assertIn("[", page.signs(1), "level 2 of the expressions with brackets")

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
            page.reload()
            page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the page")
        # The page reloads itself under the new release as soon as it is
        # kept whole, while no exercise runs.
        page.wait_for(lambda: releases(page) == ["quorvi-99.0.0-next"], "only the new release is kept")
        page.wait_for(lambda: "release 99" in page.source(), "the new page")
        page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "the page")
        module = page.js_async(
            "const done = arguments[0]; fetch('js/moments.js').then((r) => r.text()).then(done);")
        self.assertIn("release 99", module)


class TestPrivacy(unittest.TestCase):
    @chromium_only("the browser's cookie jar, Network.getAllCookies")
    def test_a_whole_exercise_asks_only_its_own_origin_and_keeps_nothing(self):
        server, url = serve(EDITION)
        self.addCleanup(server.shutdown)
        page = open_page(url, watch=True)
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
        self.assertEqual(page.js_async(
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

    @chromium_only("text typed and pasted as Input.insertText")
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
        found = self.page.js_async(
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

    @chromium_only("the dark scheme, Emulation.setEmulatedMedia")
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
