// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as the child sees it: one button a cell, drawn from what the
// core tells of each changed cell. It listens to nothing: the inputs
// (pointer.js, keyboard.js) ask it which cell an event is on.
import { setFittedText, fit } from './fit.js';
import { place } from './layout.js';

export class BoardView {
  #layout;
  #container;
  #cells = new Map();
  #rowInWords;
  #rowsToLabel = new Set();

  // `rowInWords(r)`: the core's words of row r, for a braille display.
  constructor(layout, container, rowInWords) {
    this.#layout = layout;
    this.#container = container;
    this.#rowInWords = rowInWords;
  }

  cellAt(r, c) {
    return this.#cells.get(`${r},${c}`) ?? null;
  }

  // The cell an event's target is, or is in: its button and place; null off
  // the cells.
  cellOf(target) {
    const button = target.closest?.('.cell');
    if (!button) return null;
    return { button, r: Number(button.dataset.r), c: Number(button.dataset.c) };
  }

  // The core changed a cell: draw it as the core tells it. The cells are
  // made at the first change, when an exercise is written: the start panel
  // alone needs none of them.
  cellChanged(cell) {
    if (this.#cells.size === 0) this.#build();
    this.#draw(this.cellAt(cell.r, cell.c), cell);
    if (this.#rowsToLabel.size === 0) queueMicrotask(() => this.#labelRowsForBraille());
    this.#rowsToLabel.add(cell.r);
  }

  relayout() {
    for (const button of this.#cells.values()) {
      place(button, this.#layout.cellRect(Number(button.dataset.r), Number(button.dataset.c)));
      if (!button.hidden) fit(button);
    }
  }

  #build() {
    const rows = this.#layout.cellsInRow;
    const cells = document.createDocumentFragment();
    for (let r = 1; r <= rows.length; r++) {
      for (let c = 1; c <= rows[r - 1]; c++) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'cell';
        button.tabIndex = -1;
        button.hidden = true;
        button.dataset.r = r;
        button.dataset.c = c;
        place(button, this.#layout.cellRect(r, c));
        this.#cells.set(`${r},${c}`, button);
        cells.append(button);
      }
    }
    this.#container.append(cells);
  }

  #draw(button, cell) {
    button.id = cell.id;
    button.hidden = !cell.visible;
    button.disabled = !cell.enabled;
    button.style.background = cell.colour;
    button.dataset.kind = cell.kind;
    button.dataset.sign = cell.sign;
    button.setAttribute('aria-label', `${cell.word}, ${cell.place}`);
    if (cell.visible) setFittedText(button, cell.caption);
  }

  // A braille display shows a cell's name alone: each cell of a row that
  // changed carries, for braille, its name and then its whole row in words,
  // up to "=", which a reader pans to from the cell. Once the moment's
  // cells are all drawn.
  #labelRowsForBraille() {
    for (const r of this.#rowsToLabel) {
      const words = this.#rowInWords(r);
      for (let c = 1; this.cellAt(r, c) && !this.cellAt(r, c).hidden; c++) {
        const button = this.cellAt(r, c);
        button.setAttribute('aria-braillelabel', `${button.getAttribute('aria-label')}: ${words}`);
        if (button.dataset.kind === 'equals') break;
      }
    }
    this.#rowsToLabel.clear();
  }
}
