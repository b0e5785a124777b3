# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's own sheet (foglio.html), printed to PDF by Chromium as its
print dialog would (DevTools' Page.printToPDF), read back as the desktop's
sheet is read (tests/app/sheet_test.py): pdftotext must find the name, the
level, how to open the same exercises, the lines for Nome and Data, each
row 1 on the sheet and again in the key with every later row and the
result that worked_series (the core playing the same name, natively) gives,
and never the "Stampa" button; pdftoppm renders every page, and nothing is
drawn in the margins. A value the sheet cannot use gets the line that says
what to change, and no sheet.

Usage: page_sheet_test.py EDITION_DIR SHOTS_DIR WORKED_SERIES DESKTOP_SHEET_TEST [unittest arguments]
"""
import base64
import importlib.util
import os
import sys
import unittest
import urllib.parse

from browser import chromium_only, open_page, serve

EDITION, SHOTS, WORKED_SERIES, DESKTOP_SHEET_TEST = sys.argv[1:5]
SERVER, URL = serve(EDITION)

# The desktop sheet's reading of a PDF, shared so both sheets are read alike.
desktop_sheet_file = importlib.util.spec_from_file_location("desktop_sheet", DESKTOP_SHEET_TEST)
desktop_sheet = importlib.util.module_from_spec(desktop_sheet_file)
desktop_sheet_file.loader.exec_module(desktop_sheet)

PRINT = {"preferCSSPageSize": True, "printBackground": True}


class TestSheet(unittest.TestCase):
    def open(self, query):
        page = open_page(URL + "foglio.html" + query, until="sheetReady")
        self.addCleanup(page.close)
        return page

    def printed(self, page, label):
        pdf = os.path.join(SHOTS, "sheet_%s.pdf" % label)
        with open(pdf, "wb") as f:
            f.write(base64.b64decode(page.cdp("Page.printToPDF", PRINT)["data"]))
        return pdf

    def read_back(self, label, pdf, name, level, first, count):
        del desktop_sheet.failures[:]
        lines = desktop_sheet.pdf_text(pdf)
        exercises = desktop_sheet.worked_series(WORKED_SERIES, name, level, first, count, "classica")
        self.assertEqual(len(exercises), count)
        desktop_sheet.check_text(label, lines, name, level, first, exercises, brackets=False)
        rendered = desktop_sheet.pages(pdf, os.path.join(SHOTS, "sheet_" + label))
        desktop_sheet.check_margins(label, rendered)
        self.assertEqual(desktop_sheet.failures, [])
        self.assertNotIn("Stampa", " ".join(lines), "the button is not printed")
        return lines, rendered

    # label, query, the name as read, level, first, count
    SHEETS = [
        ("defaults", "?esercizio=3B-Martedi", "3b-martedi", 1, 1, 4),
        ("level2", "?esercizio=3b-martedi&livello=2&esercizi=1", "3b-martedi", 2, 1, 1),
        ("level3Eight", "?livello=3&esercizi=8&esercizio=4A&numero=12", "4a", 3, 12, 8),
    ]

    @chromium_only("DevTools' Page.printToPDF")
    def test_the_printed_sheet_reads_as_the_core_works_the_name(self):
        for label, query, name, level, first, count in self.SHEETS:
            with self.subTest(label):
                page = self.open(query)
                self.assertTrue(page.shown("print"), "the button shows on the screen")
                self.assertEqual(page.text("print"), "Stampa")
                page.screenshot(os.path.join(SHOTS, "sheet_%s.png" % label))
                lines, rendered = self.read_back(label, self.printed(page, label), name, level, first, count)
                self.assertGreaterEqual(len(rendered), 2, "the key on pages of its own")
                self.assertIn("Nel browser: %s?esercizio=%s%s" % (URL, name, "" if first == 1 else
                                                                  "&numero=%d" % first), lines)
                print("%s: %d pages" % (label, len(rendered)), file=sys.stderr)

    @chromium_only("DevTools' Page.printToPDF")
    def test_a_sheet_without_a_name_gets_one_and_keeps_it_in_its_address(self):
        page = self.open("?esercizi=2")
        query = urllib.parse.parse_qs(urllib.parse.urlparse(page.js("return location.href")).query)
        name = query["esercizio"][0]
        self.assertRegex(name, r"^[a-z0-9]+(-[a-z0-9]+)*$")
        self.assertEqual(page.js("return document.title"), "Esercizi «%s» · livello 1" % name)
        self.read_back("drawnName", self.printed(page, "drawnName"), name, 1, 1, 2)

    def test_stampa_opens_the_browsers_print(self):
        page = self.open("?esercizio=4a&esercizi=1")
        page.js("window.print = () => { document.documentElement.dataset.printAsked = 'true'; };")
        page.click("#print")
        page.wait_until("printAsked")

    def test_a_value_it_cannot_use_says_what_to_change(self):
        for query, fault in [
            ("?esercizio=3B%20marted%C3%AC",
             "Cambia l'indirizzo del foglio: il nome «3B martedì» può avere solo lettere senza accenti, "
             "cifre e \"-\"."),
            ("?esercizio=4a&livello=4", "Cambia l'indirizzo del foglio: livello= vuole 1, 2 o 3, non «4»."),
            ("?esercizio=4a&esercizi=0",
             "Cambia l'indirizzo del foglio: esercizi= vuole un numero da 1 a 8, non «0»."),
        ]:
            with self.subTest(query):
                page = self.open(query)
                self.assertTrue(page.shown("sheetFault"))
                self.assertEqual(page.text("sheetFault"), fault)
                self.assertFalse(page.shown("print"))
                self.assertEqual(page.js("return document.querySelectorAll('#sheet .cell').length"), 0)
                page.close()


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
