# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Lighthouse on the served edition, in Debian's Chromium: its four
categories (performance, accessibility, best practices, SEO) and what the
page transferred, for each of

- the desktop and the mobile preset (Lighthouse's own: the mobile one
  simulates a slow phone on a slow 4G network, the desktop one a desktop on
  cable);
- cold (a fresh profile, storage and cache cleared: a first visit) and warm
  (the page visited once until its service worker controls it, then loaded
  again with nothing cleared: a school's second visit);
- a device with the face (this machine has Liberation Sans, which the
  stylesheet's @font-face names first as a local face) and one without it
  (a copy of the edition whose @font-face names no local face, so the page
  waits for fonts/quorvi-sans.woff2 as such a device does).

The edition is served on loopback by a static server that compresses text
with gzip, as a school's web server would. Each run is one Lighthouse in a
Chromium of its own (lighthouse_run.mjs); the configurations alternate, so a
busy moment of the machine falls on all of them. A benchmark, not a test:
the scores move with the machine's load (Lighthouse reports its measure of
the machine's speed as the benchmark index).

Usage: lighthouse.py EDITION_DIR [ROUNDS [NODE_MODULES]]
  NODE_MODULES: where tests/web/package-lock.json was installed with npm ci
  (scripts/test.sh puts it in build-test/npm/node_modules).
Prints one row per run; exits 1 if a category is below 100 in any run.
"""
import functools
import gzip
import http.server
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
CHROMIUM = os.environ.get("QUORVI_CHROMIUM", "/usr/bin/chromium")
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
# What a static server compresses: the text, and the WebAssembly.
COMPRESSIBLE = (".html", ".js", ".css", ".svg", ".webmanifest", ".wasm", ".txt")


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".css": "text/css",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
        ".svg": "image/svg+xml",
    }

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and path.endswith(COMPRESSIBLE) and os.path.isfile(path)):
            return super().send_head()
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), 9)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def handle(self):
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away first


def serve(folder):
    handler = functools.partial(CompressingHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def without_local_face(edition, folder):
    """A copy of the edition as a device without the face gets it: the
    @font-face's local() sources gone, so the web font is fetched."""
    shutil.copytree(edition, folder)
    css = os.path.join(folder, "quorvi.css")
    with open(css) as f:
        text = f.read()
    bare = re.sub(r'local\("[^"]*"\),\s*', "", text)
    if bare == text or "local(" in bare:
        sys.exit("quorvi.css's @font-face has changed: no local face to take away")
    with open(css, "w") as f:
        f.write(bare)


def run(modules, url, preset, state):
    env = dict(os.environ, CHROME_PATH=CHROMIUM)
    out = subprocess.run(["node", os.path.join(HERE, "lighthouse_run.mjs"), modules, url, preset, state],
                         env=env, check=True, capture_output=True, text=True, timeout=600).stdout
    return json.loads(out.strip().splitlines()[-1])


def row(preset, state, face, result):
    scores = " | ".join("%d" % round(100 * result["scores"][c]) for c in CATEGORIES)
    fetched = "%.1f KiB" % (result["faceBytes"] / 1024) if result["faceFetched"] else "not fetched"
    return ("| %s | %s | %s | %s | %.1f KiB, %d requests | %s | %.0f | %.0f | %.0f | %.3f | %.0f |"
            % (preset, state, face, scores, result["bytes"] / 1024, result["requests"], fetched,
               result["fcp"], result["lcp"], result["tbt"], result["cls"], result["benchmarkIndex"]))


def main():
    edition = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    modules = sys.argv[3] if len(sys.argv) > 3 else os.path.join(ROOT, "build-test", "npm", "node_modules")
    site = os.path.join(tempfile.mkdtemp(prefix="quorvi-lighthouse-"), "site")
    shutil.copytree(edition, os.path.join(site, "quorvi"))
    without_local_face(edition, os.path.join(site, "noface"))
    server, url = serve(site)
    faces = (("local", "quorvi/"), ("downloaded", "noface/"))
    print("| preset | visit | face | perf. | a11y | best pr. | SEO | transferred | face by the page"
          " | FCP ms | LCP ms | TBT ms | CLS | bench. index |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    short = []
    for _ in range(rounds):
        for preset in ("desktop", "mobile"):
            for state in ("cold", "warm"):
                for face, path in faces:
                    result = run(modules, url + path, preset, state)
                    print(row(preset, state, face, result), flush=True)
                    if any(result["scores"][c] < 1 for c in CATEGORIES):
                        short.append("%s %s %s: %s" % (preset, state, face, ", ".join(result["failed"])))
    server.shutdown()
    for line in short:
        print("below 100:", line)
    print("all four categories at 100 in every run" if not short else "A CATEGORY IS BELOW 100 IN %d RUNS"
          % len(short))
    return 0 if not short else 1


if __name__ == "__main__":
    sys.exit(main())
