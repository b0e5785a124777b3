// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shown cells of row r of an exercise of the core, left to right.
export function shownCells(core, ex, r) {
  const cells = [];
  for (let c = 1; c <= core.layout().cellsInRow[r - 1]; c++) {
    const cell = ex.cell(r, c);
    if (cell.visible) cells.push(cell);
  }
  return cells;
}
