# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""python3 make_face.py FACE LICENCE OUT_DIR STYLE TEXT_SOURCE...

Writes OUT_DIR/quorvi-sans.woff2: FACE cut down to the characters the page
can show, and OUT_DIR/LICENCE: LICENCE with a word on what was changed.
Those characters are every character of every string literal of the
TEXT_SOURCEs (the core's table of texts: the page writes no word of its
own), of the generated content of STYLE (the OK buttons' check mark), the
digits and the space. A character FACE lacks stays out: the browser draws it
from a face of the device's own, as it always did.

A cut-down face is a modified version, and the face's licence keeps its
reserved names for the original: the copy is renamed "Quorvi Sans", the
family the style sheet already calls it by. Its copyright and licence
records stay.
"""
import re
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Quorvi Sans"
POSTSCRIPT = "QuorviSans-Regular"
# Copyright, the names (renamed below), the version, the licence and its
# address: nothing that names the original as this face's own.
KEPT_NAMES = [0, 1, 2, 3, 4, 5, 6, 13, 14]
RENAMED = {1: FAMILY, 3: FAMILY + " Regular", 4: FAMILY, 6: POSTSCRIPT, 16: FAMILY}

# What C++ source holds, in the order it must be read: comments and
# preprocessor lines (an #include's path is no text), character literals,
# and the string literals whose text is wanted.
CPP = re.compile(r"""
    //[^\n]*
  | /\*.*?\*/
  | ^[ \t]*\#[^\n]*
  | '(?:[^'\\\n]|\\.)*'
  | (?:u8|u|U|L)?"(?P<text>(?:[^"\\\n]|\\.)*)"
""", re.VERBOSE | re.DOTALL | re.MULTILINE)
CPP_ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\", "?": "?"}
# A CSS string in a `content` declaration, and a CSS escape in it.
CSS_CONTENT = re.compile(r"""content:\s*(?P<value>(?:"(?:[^"\\]|\\.)*"\s*)+)""")
CSS_ESCAPE = re.compile(r"\\([0-9a-fA-F]{1,6}) ?|\\(.)")


def cpp_unescape(match):
    escape = match.group(1)
    if escape[0] in "uU":
        return chr(int(escape[1:], 16))
    if escape in SIMPLE_ESCAPES:
        return SIMPLE_ESCAPES[escape]
    # An octal or hex escape is a byte of UTF-8, not a character: spell the
    # character itself, or its \u escape.
    raise SystemExit("make_face.py: cannot read the escape \\%s" % escape)


def cpp_texts(source):
    for match in CPP.finditer(source):
        if match.group("text") is not None:
            yield CPP_ESCAPE.sub(cpp_unescape, match.group("text"))


def css_texts(style):
    for match in CSS_CONTENT.finditer(style):
        for text in re.findall(r'"((?:[^"\\]|\\.)*)"', match.group("value")):
            yield CSS_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), text)


def shown_characters(style_path, text_sources):
    texts = ["0123456789 "]
    for path in text_sources:
        with open(path, encoding="utf-8") as f:
            texts.extend(cpp_texts(f.read()))
    with open(style_path, encoding="utf-8") as f:
        texts.extend(css_texts(f.read()))
    # Line breaks and tabs are no glyphs.
    return {c for text in texts for c in text if unicodedata.category(c) != "Cc"}


def rename(face):
    names = face["name"]
    for record in names.names:
        if record.nameID in RENAMED:
            names.setName(RENAMED[record.nameID], record.nameID, record.platformID, record.platEncID,
                          record.langID)


def main(face_path, licence_path, out_dir, style_path, *text_sources):
    characters = shown_characters(style_path, text_sources)
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = KEPT_NAMES
    # FontForge's own timestamp, which the subsetter does not know.
    options.drop_tables += ["FFTM"]
    # Its own date, not the build's: the same sources make the same file.
    face = TTFont(face_path, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(map(ord, characters)))
    subsetter.subset(face)
    rename(face)
    subset.save_font(face, out_dir + "/quorvi-sans.woff2", options)
    with open(licence_path, encoding="utf-8") as f:
        licence = f.read()
    with open(out_dir + "/LICENCE", "w", encoding="utf-8") as f:
        f.write("quorvi-sans.woff2 is Liberation Sans Regular cut down to the characters Quorvi shows\n"
                "and renamed \"Quorvi Sans\", as its licence asks of a modified version. Its licence:\n\n")
        f.write(licence)


if __name__ == "__main__":
    if len(sys.argv) < 6:
        sys.exit(__doc__.splitlines()[0])
    main(*sys.argv[1:])
