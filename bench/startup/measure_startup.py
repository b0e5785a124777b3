#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up time and peak memory of Quorvi against an empty Qt main window,
and against the same window with a one-item menu bar (the least that loads
fonts and draws text).

Both programs are benchmark builds with the start-up probe compiled in
(bench/startup/first_frame_probe.h): Quorvi's is quorvi_startup, the same
main and window as the installed program. Each run starts one of them; it
prints the CLOCK_MONOTONIC time of its first painted maximized frame and
quits. Start-up is that time minus the time read just before the process was
started; peak resident memory comes from wait4() once the process has ended.
The two programs alternate, so a slow moment of the machine hits both.
"""
import argparse
import json
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    for display in range(90, 120):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                return proc, f":{display}"
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        proc.kill()
    sys.exit("could not start Xvfb")


def run_once(command, env, limit_s=20):
    program = command[0]
    start = time.monotonic_ns()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    # A program that never paints must not hang the measurement.
    ready, _, _ = select.select([proc.stdout], [], [], limit_s)
    line = proc.stdout.readline() if ready else ""
    if not ready:
        proc.kill()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    fields = line.split()
    if len(fields) < 4 or fields[0] != "first-frame":
        sys.exit(f"{program} printed no first-frame line (got {line!r}, exit {proc.returncode})")
    # Peak resident set over the whole life of the process, as the kernel
    # counts it; the probe quits right after the first frame.
    return (int(fields[1]) - start) / 1e6, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorvi", required=True)
    parser.add_argument("--empty", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--platform", choices=["offscreen", "xvfb"], default="offscreen")
    args = parser.parse_args()

    env = dict(os.environ)
    xvfb = None
    if args.platform == "xvfb":
        xvfb, display = start_xvfb()
        env.update(QT_QPA_PLATFORM="xcb", DISPLAY=display)
    else:
        # The offscreen screen is 800 x 600 unless told otherwise; give it the
        # size of the Xvfb screen so both platforms lay out the same window.
        config = tempfile.NamedTemporaryFile("w", suffix=".json", delete=False)
        json.dump({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1366, "height": 768,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}, config)
        config.close()
        env["QT_QPA_PLATFORM"] = f"offscreen:configfile={config.name}"
    try:
        programs = {"Quorvi": [args.quorvi], "empty window": [args.empty],
                    "empty window + menu": [args.empty, "--menu"]}
        for command in programs.values():  # warm the page cache
            run_once(command, env)
        times = {name: [] for name in programs}
        rss = {name: [] for name in programs}
        for i in range(args.runs):
            order = list(programs.items()) if i % 2 == 0 else list(reversed(programs.items()))
            for name, command in order:
                ms, kib = run_once(command, env)
                times[name].append(ms)
                rss[name].append(kib)
    finally:
        if xvfb:
            xvfb.send_signal(signal.SIGTERM)
            xvfb.wait()

    if args.platform == "offscreen":
        os.unlink(config.name)

    q_ms, e_ms, m_ms = (statistics.median(times[name]) for name in programs)
    q_kib, e_kib, m_kib = (statistics.median(rss[name]) for name in programs)
    print(f"| {args.platform} | start-up to first frame, median of {args.runs} (ms) | "
          f"{q_ms:.1f} | {e_ms:.1f} | {q_ms / e_ms:.3f} | {m_ms:.1f} | {q_ms / m_ms:.3f} |")
    print(f"| {args.platform} | peak resident set, median of {args.runs} (MiB) | "
          f"{q_kib / 1024:.1f} | {e_kib / 1024:.1f} | {q_kib / e_kib:.3f} | {m_kib / 1024:.1f} | {q_kib / m_kib:.3f} |")

if __name__ == "__main__":
    main()
