# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser edition's budgets, measured in Debian's Chromium:

- start: the frame that first shows the start panel, against the platform
  floor: the frame that first shows the button of a page that has only what
  any offline, installable school page pays (the empty page's one button, a
  stylesheet, a manifest and a service worker that answers the page's files
  from its cache; floor.html), as the ratio of the medians (budget 1.5).
  The ratio to the empty page with the one button alone is printed too (no
  budget). The three pages are loaded in turn in the same browser with its
  cache off, each visited once first so that the edition's and the floor's
  service workers control them. Each time is the browser's own: Element
  Timing's render time of the text marked `elementtiming="start-panel"`
  (the panel's first line; the button's caption), with none of WebDriver's
  latency in noticing the page. The panel is drawn before the core has
  loaded, so the moment the page is ready to play is given too, against the
  moment the floor's module has run (no budget);
- size: everything a first visit downloads, gzip-compressed, the face
  included: the service worker and every file it keeps (budget 120 KiB;
  tests/web/school_test.py's TestFirstVisit holds the same budget);
- press: from a press on a cell (the pointer event's time) to the frame
  that paints it, in frames of the browser's refresh (budget: a median
  within one frame).

Lighthouse's figures come from lighthouse.py beside this file.

Usage: budgets.py EDITION_DIR [ROUNDS]   (prints the figures; exits 1 if a
budget is not kept)
"""
import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Page, serve  # noqa: E402

EDITION = sys.argv[1]
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 15

# When the browser presented the frame that first painted the marked text,
# and when the page was ready to play, in ms from the navigation's start.
FIRST_FRAME = """
const done = arguments[arguments.length - 1];
new PerformanceObserver((list, observer) => {
  const entry = list.getEntries().find((e) => e.identifier === 'start-panel');
  if (!entry) return;
  observer.disconnect();
  done([entry.renderTime, performance.getEntriesByName('quorvi-ready')[0].startTime]);
}).observe({type: 'element', buffered: true});
"""


PRESS = """
const done = arguments[arguments.length - 1];
const cell = document.querySelector('.cell[data-r="1"][data-c="1"]');
const b = cell.getBoundingClientRect();
window.__press = null;
document.addEventListener('pointerdown', (e) => {
  const t0 = e.timeStamp;
  requestAnimationFrame((t1) => { window.__press = {t0, t1, colour: getComputedStyle(cell).backgroundColor}; });
}, {once: true, capture: true});
done([b.left + b.width / 2, b.top + b.height / 2]);
"""


def gzip_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 9))


def sizes():
    """What a first visit downloads, and the face's part of it."""
    with open(os.path.join(EDITION, "sw.js")) as f:
        names = ["sw.js"] + re.findall(r"^  '([^']+)',$", f.read(), re.M)
    size = {name: gzip_size(os.path.join(EDITION, name)) for name in names}
    return sum(size.values()), sum(s for name, s in size.items() if name.startswith("fonts/"))


def first_frame(page, url):
    page.driver.get(url)
    page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "ready")
    return page.driver.execute_async_script(FIRST_FRAME)


def refresh_interval(page):
    return page.driver.execute_async_script("""
const done = arguments[arguments.length - 1]; const times = [];
function tick(t) { times.push(t); if (times.length < 31) requestAnimationFrame(tick);
  else { const d = times.slice(1).map((t, i) => t - times[i]); d.sort((a, b) => a - b); done(d[15]); } }
requestAnimationFrame(tick);""")


def presses(page, url, count=41):
    page.driver.get(url)
    page.wait_for(lambda: page.js("return document.documentElement.dataset.ready === 'true'"), "ready")
    page.press_key("Enter")
    page.wait_for(lambda: page.live_row() == 1, "row 1")
    frame = refresh_interval(page)
    delays = []
    for _ in range(count):
        x, y = page.driver.execute_async_script(PRESS)
        page.mouse("mouseMoved", x, y)
        page.mouse("mousePressed", x, y)
        page.wait_for(lambda: page.js("return window.__press !== null"), "the press's frame")
        press = page.js("return window.__press")
        assert press["colour"] == "rgb(255, 0, 0)", press
        delays.append((press["t1"] - press["t0"]) / frame)
        page.mouse("mouseReleased", x, y)
    return statistics.median(delays), frame


# The pages timed, in a round's order; each round starts one further on, so
# that none is always the first after another.
PAGES = (("bare", "empty/empty.html"), ("floor", "floor/floor.html"), ("edition", "quorvi/"))
FLOOR = ("floor.html", "floor.js", "floor_sw.js", "floor.css", "floor.webmanifest", "floor-icon.svg")


def site():
    """The edition, the empty page and the floor, in the folders PAGES names."""
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(tempfile.mkdtemp(prefix="quorvi-bench-"), "site")
    shutil.copytree(EDITION, os.path.join(folder, "quorvi"))
    for name, files in (("empty", ("empty.html", "empty.js")), ("floor", FLOOR)):
        os.makedirs(os.path.join(folder, name))
        for file in files:
            shutil.copy(os.path.join(here, file), os.path.join(folder, name, file))
    return folder


def controlled(page, url):
    """Visits url until its service worker controls it: a second visit."""
    page.driver.get(url)
    page.wait_for(lambda: page.js("return navigator.serviceWorker.controller !== null"), "the service worker")


def timed_rounds(page, url):
    """Each page's (first frame, ready) for every round."""
    times = {name: [] for name, _ in PAGES}
    for r in range(ROUNDS):
        for name, path in PAGES[r % len(PAGES):] + PAGES[:r % len(PAGES)]:
            times[name].append(first_frame(page, url + path))
    return times


def spread(values):
    low, median, high = statistics.quantiles(values, n=4, method="inclusive")
    return "%.1f ms (quartiles %.1f-%.1f, all %.1f-%.1f)" % (median, low, high, min(values), max(values))


def report_start(times):
    """Prints the start-up figures; returns the ratio to the floor."""
    frames = {name: [t[0] for t in runs] for name, runs in times.items()}
    ready = {name: [t[1] for t in runs] for name, runs in times.items()}
    median = {name: statistics.median(values) for name, values in frames.items()}
    print("first frame as the browser painted it, median of %d rounds:" % ROUNDS)
    for name, _ in PAGES:
        print("  %-8s %s" % (name, spread(frames[name])))
    ratio = median["edition"] / median["floor"]
    print("edition / floor: %.2f x (budget 1.5 x); edition / bare page: %.2f x (no budget)"
          % (ratio, median["edition"] / median["bare"]))
    edition_ready, floor_ready = (statistics.median(ready[name]) for name in ("edition", "floor"))
    print("ready to play (the core loaded): %s; the floor's module run: %s; %.2f x (no budget)"
          % (spread(ready["edition"]), spread(ready["floor"]), edition_ready / floor_ready))
    return ratio


def main():
    server, url = serve(site())
    page = Page(url + "empty/empty.html")
    page.cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    for path in ("floor/floor.html", "quorvi/"):
        controlled(page, url + path)
    times = timed_rounds(page, url)
    press, frame = presses(page, url + "quorvi/")
    page.close()
    server.shutdown()

    ratio = report_start(times)
    first_visit, face = sizes()
    print("a first visit gzip-compressed: %.1f KiB, the face %.1f KiB of it (budget 120)"
          % (first_visit / 1024, face / 1024))
    print("press to its frame, median of 41: %.2f frames of %.1f ms (budget 1)" % (press, frame))
    kept = ratio <= 1.5 and first_visit <= 120 * 1024 and press <= 1
    print("budgets kept" if kept else "A BUDGET IS NOT KEPT")
    return 0 if kept else 1


if __name__ == "__main__":
    sys.exit(main())
