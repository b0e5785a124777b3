#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Serves the browser edition on this machine's loopback address, as the
server examples (packaging/web/apache.conf, nginx.conf) publish it: the
page's own Content-Security-Policy as a header, text compressed, and the
page, its folder and its service worker asked for again at every visit
while every other file is kept long: as over HTTPS, a browser runs the
service worker on the loopback address, and the worker fetches a new
release's files itself, past any cache.

Prints the address it serves, then serves until stopped.
"""
import email.utils
import functools
import gzip
import http.server
import io
import os
import re
import sys

USAGE = "usage: web_server.py FOLDER [PORT]   (PORT 0, or none: any free port)"
TYPES = {
    ".html": "text/html",
    ".css": "text/css",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".woff2": "font/woff2",
}
# What compresses: PNG and WOFF2 are compressed already.
COMPRESSED = {"text/html", "text/css", "text/javascript", "application/wasm", "image/svg+xml",
              "application/manifest+json"}
FRESH = "no-cache"
KEPT = "max-age=31536000, immutable"


def lifetime(path):
    """The Cache-Control of a path of the edition."""
    name = path.split("?", 1)[0].rsplit("/", 1)[-1]
    return FRESH if name in ("", "index.html", "sw.js") else KEPT


def page_policy(folder):
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', f.read()).group(1)
    return policy + "; frame-ancestors 'self'"


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    policy = ""

    def send_response(self, code, message=None):
        self.status = code
        super().send_response(code, message)

    def end_headers(self):
        self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        if self.status in (200, 304):
            self.send_header("Cache-Control", lifetime(self.path))
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        kind = self.guess_type(path)
        accepted = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepted and kind in COMPRESSED and os.path.isfile(path)):
            return super().send_head()
        changed = int(os.stat(path).st_mtime)
        if self.unchanged_since(changed):
            self.send_response(304)
            self.end_headers()
            return None
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), 9, mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(changed))
        self.end_headers()
        return io.BytesIO(body)

    def unchanged_since(self, changed):
        try:
            since = email.utils.parsedate_to_datetime(self.headers["If-Modified-Since"])
        except (TypeError, ValueError):
            return False
        return since.timestamp() >= changed


def main(folder, port=0):
    handler = functools.partial(Handler, directory=folder)
    Handler.policy = page_policy(folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler)
    print("http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(USAGE)
    main(*sys.argv[1:])
