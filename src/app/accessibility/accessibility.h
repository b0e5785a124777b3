// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace quorvi {

// What a screen reader learns of the window beyond what its widgets tell by
// themselves. Nothing here is drawn: it lives in the accessibility layer.
//
// Cells are read by their value and their place. A number's name is its
// caption; an operator's name is its mathematical sign ("+", "−" U+2212,
// "×", "÷", "="), which the speech layer reads in the user's language ("più",
// "meno", "per", "diviso", "uguale"), where the captions' "-", "x" and ":"
// would be read as a dash, a letter and a colon; a braille display shows the
// word. A cell's role is one whose description Orca speaks, so its place,
// "riga 1, colonna 3", is heard with it (a label's description is dropped).
// The cells of a row are grouped in a container named after the row, "Riga
// 2", which Orca names when the focus moves into another row; the board view
// answers which cell is which. A cell's braille line holds its whole row and
// its column too, before the row's name.

// Installs the window's accessible interfaces. Call once the QApplication
// exists and before any interface of the window's widgets is asked for
// (Qt caches an interface on first use); later calls do nothing.
void installAccessibility();

// A control over the board whose words a screen reader already hears from an
// announcement: kept out of the tree, so it is not read twice.
void keepUnheard(QWidget* control);

}  // namespace quorvi
