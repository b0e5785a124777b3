#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The printed sheet and its key, read back from the PDF the program writes.

Usage: sheet_test.py QUORVI WORKED_SERIES WORK. For a few command lines,
Quorvi --foglio writes a PDF without a display; pdftotext must find in it the
name, the level, how to open the same exercises, and each exercise's row 1
(on the sheet, and again in the key) with every later row and the result
that worked_series (the core playing the same name) gives. pdftoppm renders
every page: no pixel outside the page's margins may be drawn. A second run
with the same arguments must give the same text and the same pages. Without
--esercizio the name printed on the sheet is a name, and the exercises are
that name's.
"""
import os
import re
import subprocess
import sys

MARGIN_MM = 15
DPI = 60  # enough to see a stroke of text; small enough to stay quick

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(command):
    return subprocess.run(command, capture_output=True, text=True, env={"PATH": os.environ.get("PATH", "")},
                          timeout=120)


def worked_series(tool, name, level, first, count, kind):
    """The exercises as the core plays them, of that kind ("parentesi" or "classica"): a list of (rows, result)."""
    out = run([tool, name, str(level), str(first), str(count), kind]).stdout
    exercises = []
    for line in out.splitlines():
        word, _, rest = line.partition(" ")
        if word == "exercise":
            exercises.append({"number": int(rest), "rows": [], "result": None})
        elif word == "row":
            exercises[-1]["rows"].append(rest)
        elif word == "result":
            exercises[-1]["result"] = int(rest)
    return exercises


def pdf_text(pdf):
    """Each line of the PDF's text with its runs of blanks made one."""
    out = run(["pdftotext", "-layout", pdf, "-"]).stdout
    return [" ".join(line.split()) for line in out.splitlines()]


def pages(pdf, prefix):
    """Every page rendered in grey: (width, height, bytes) each."""
    run(["pdftoppm", "-gray", "-r", str(DPI), pdf, prefix])
    folder, stem = os.path.split(prefix)
    rendered = []
    for file in sorted(f for f in os.listdir(folder) if f.startswith(stem + "-") and f.endswith(".pgm")):
        with open(os.path.join(folder, file), "rb") as picture:
            data = picture.read()
        header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        width, height = int(header.group(1)), int(header.group(2))
        rendered.append((width, height, data[header.end():]))
        os.remove(os.path.join(folder, file))
    return rendered


def check_margins(label, rendered):
    margin = int(MARGIN_MM / 25.4 * DPI) - 1  # a pixel's rounding
    for number, (width, height, pixels) in enumerate(rendered, 1):
        for y in range(height):
            row = pixels[y * width:(y + 1) * width]
            inside = margin <= y < height - margin
            outside = row if not inside else row[:margin] + row[width - margin:]
            if any(value < 250 for value in outside):
                fail(f"{label}: page {number} is drawn on in its margin at y = {y}")
                break
        if all(value >= 250 for value in pixels):
            fail(f"{label}: page {number} is blank")


def check_text(label, lines, name, level, first, exercises, brackets):
    text = "\n".join(lines)
    kind_words = "con le parentesi " if brackets else ""
    heading = f"Esercizi {kind_words}«{name}» · livello {level}"
    if heading not in lines:
        fail(f"{label}: no heading '{heading}'")
    if f"Soluzioni · {heading}" not in lines:
        fail(f"{label}: no key's heading")
    command, address = f"--esercizio {name}", f"?esercizio={name}"
    if brackets:
        command, address = f"Quorvi --parentesi {command}", f"?parentesi&esercizio={name}"
    if first != 1:
        command, address = f"{command} --numero {first}", f"{address}&numero={first}"
    words = " ".join(lines)  # the sentence may be wrapped anywhere
    if command not in words or address not in words:
        fail(f"{label}: the sheet does not say '{command}' and '{address}'")
    if not re.search(r"^Nome\b.*\bData$", text, re.M):
        fail(f"{label}: no lines for Nome and Data")
    for exercise in exercises:
        where = f"{label}, exercise {exercise['number']}"
        rows = exercise["rows"]
        if lines.count(rows[0]) != 2:
            fail(f"{where}: row 1 '{rows[0]}' is {lines.count(rows[0])} times in the PDF, not twice")
        # In the key, every row in order right after the row before.
        start = max(i for i, line in enumerate(lines) if line == rows[0])
        shown = [line for line in lines[start:] if line][:len(rows) + 1]
        if shown != rows + [f"Risultato: {exercise['result']}"]:
            fail(f"{where}: the key reads {shown}, the core plays {rows} and {exercise['result']}")
    numbers = [int(n) for n in re.findall(r"^Esercizio (\d+)$", text, re.M)]
    wanted = [e["number"] for e in exercises] * 2
    if numbers != wanted:
        fail(f"{label}: the exercises are numbered {numbers}, not {wanted}")


def sheet(quorvi, work, label, arguments):
    pdf = os.path.join(work, label + ".pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    result = run([quorvi, "--foglio", pdf] + arguments)
    if result.returncode != 0 or not os.path.exists(pdf):
        fail(f"{label}: exit {result.returncode}, stderr {result.stderr[:300]!r}")
        return None
    return pdf


def one_case(quorvi, tool, work, label, arguments, name, level, first, count):
    pdf = sheet(quorvi, work, label, arguments)
    if pdf is None:
        return
    lines = pdf_text(pdf)
    if name is None:  # drawn by the program: read off the sheet
        found = [m.group(1) for line in lines for m in [re.match(r"^Esercizi (?:con le parentesi )?«(.+)» · livello", line)] if m]
        name = found[0] if found else ""
        if not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", name) or len(name) > 24:
            fail(f"{label}: the drawn name '{name}' is no name")
    brackets = "--parentesi" in arguments
    exercises = worked_series(tool, name, level, first, count, "parentesi" if brackets else "classica")
    if len(exercises) != count:
        fail(f"{label}: worked_series gave {len(exercises)} exercises")
    check_text(label, lines, name, level, first, exercises, brackets)
    rendered = pages(pdf, os.path.join(work, label))
    check_margins(label, rendered)
    again = sheet(quorvi, work, label, arguments)
    if again is not None and name is not None and "--esercizio" in arguments:
        if pdf_text(again) != lines:
            fail(f"{label}: a second run gives another text")
        if pages(again, os.path.join(work, label)) != rendered:
            fail(f"{label}: a second run gives other pages")
    print(f"{label}: {len(rendered)} pages, name {name}, row 1 of exercise {first}: {exercises[0]['rows'][0]}")


def main():
    quorvi, tool, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    cases = [
        # label, arguments, name as read, level, first, count
        ("defaults", ["--esercizio", "3B-Martedi"], "3b-martedi", 1, 1, 4),
        ("level2", ["--esercizio", "3b-martedi", "--livello", "2", "--esercizi", "1"], "3b-martedi", 2, 1, 1),
        ("level3Eight", ["--livello=3", "--esercizi=8", "--esercizio=4A", "--numero", "12"], "4a", 3, 12, 8),
        ("drawnName", ["--esercizi", "2"], None, 1, 1, 2),
        ("brackets", ["--parentesi", "--esercizio", "3B-martedi", "--livello", "3", "--numero", "4"], "3b-martedi", 3, 4, 4),
    ]
    for case in cases:
        one_case(quorvi, tool, work, *case)
    if failures:
        sys.exit(f"{len(failures)} failures")
    print(f"PASS: {len(cases)} sheets")


if __name__ == "__main__":
    main()
