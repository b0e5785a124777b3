# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The whole screen as a picture, and the colour of one of its pixels: what
the tests that check the program's look measure with, on an X server
(ImageMagick's import) or on Weston (its screenshooter, which any client may
use while Weston runs with --debug)."""
import glob
import os
import subprocess

from atspi_board import fail


def screenshot(work, name, platform="xcb"):
    """The whole screen, taken now, as the picture WORK/NAME; returns its path."""
    shot = os.path.join(work, name)
    if platform == "wayland":
        os.replace(weston_screenshot(work), shot)
    else:
        subprocess.run(["import", "-window", "root", shot], check=True, timeout=20, stdin=subprocess.DEVNULL)
    return shot


def weston_screenshot(work):
    """The screenshooter names its picture after the time, in its working
    directory: the one new picture there is this one."""
    for old in glob.glob(os.path.join(work, "wayland-screenshot-*.png")):
        os.remove(old)
    subprocess.run(["weston-screenshooter"], cwd=work, check=True, timeout=20, stdin=subprocess.DEVNULL)
    shots = glob.glob(os.path.join(work, "wayland-screenshot-*.png"))
    if len(shots) != 1:
        fail("the screenshooter left %d pictures" % len(shots))
    return shots[0]


def pixel(shot, point):
    """(r, g, b) of the pixel at point (x, y) of the picture."""
    x, y = point
    text = subprocess.run(["convert", shot, "-format", "%%[fx:int(255*p{%d,%d}.r+.5)],%%[fx:int(255*p{%d,%d}.g+.5)],"
                           "%%[fx:int(255*p{%d,%d}.b+.5)]" % (x, y, x, y, x, y), "info:"],
                          check=True, capture_output=True, text=True).stdout
    return tuple(map(int, text.split(",")))
