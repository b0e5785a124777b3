// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as the child sees it: one button a cell, drawn from what the
// core's board holds, and the presses of mouse, pen and finger handed to the
// core. A press of any button is a press, as on the desktop: lime or red
// while it lasts, money green when it ends, wherever it ends, because the
// pressed cell keeps the pointer until then.
import { setFittedText, fit } from './fit.js';
import { place } from './layout.js';

export class BoardView {
  #exercise;
  #layout;
  #container;
  #cells = new Map();
  #held = null; // { pointerId, r, c }
  #fingerDown = false;

  constructor(exercise, layout, container) {
    this.#exercise = exercise;
    this.#layout = layout;
    this.#container = container;
    container.addEventListener('pointerdown', (event) => this.#pointerDown(event));
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      container.addEventListener(end, (event) => this.#pointerEnd(event));
    }
    // No focus by a click and no menu by the right button: a cell is pressed,
    // nothing else.
    container.addEventListener('mousedown', (event) => event.preventDefault());
    container.addEventListener('contextmenu', (event) => event.preventDefault());
    // A press whose end goes elsewhere (another window, a hidden page) still
    // ends.
    window.addEventListener('blur', () => this.endPress());
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) this.endPress();
    });
  }

  // True while a finger that pressed a cell is still down: what it asks is
  // asked by touch.
  get fingerDown() {
    return this.#fingerDown;
  }

  cellAt(r, c) {
    return this.#cells.get(`${r},${c}`) ?? null;
  }

  // The core changed cell (r, c): draw it as the board now holds it. The
  // cells are made at the first change, when an exercise is written: the
  // start panel alone needs none of them.
  cellChanged({ r, c }) {
    if (this.#cells.size === 0) this.#build();
    this.#draw(this.cellAt(r, c), this.#exercise.cell(r, c));
  }

  relayout() {
    for (const button of this.#cells.values()) {
      place(button, this.#layout.cellRect(Number(button.dataset.r), Number(button.dataset.c)));
      if (!button.hidden) fit(button);
    }
  }

  // Ends a press that is still held, as its release would.
  endPress() {
    const held = this.#held;
    if (!held) return;
    this.#held = null;
    this.#fingerDown = false;
    this.#exercise.release(held.r, held.c);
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
    button.id = cell.name;
    button.hidden = !cell.visible;
    button.disabled = !cell.enabled;
    button.style.background = cell.colour;
    button.dataset.kind = cell.kind;
    button.dataset.sign = cell.sign;
    button.setAttribute('aria-label', `${cell.word}, ${cell.place}`);
    if (cell.visible) setFittedText(button, cell.caption);
  }

  #pointerDown(event) {
    const button = event.target.closest('.cell');
    if (!button || button.disabled || !event.isPrimary || this.#held) return;
    const r = Number(button.dataset.r);
    const c = Number(button.dataset.c);
    this.#held = { pointerId: event.pointerId, r, c };
    this.#fingerDown = event.pointerType === 'touch';
    button.setPointerCapture(event.pointerId);
    this.#exercise.press(r, c);
  }

  #pointerEnd(event) {
    if (this.#held?.pointerId === event.pointerId) this.endPress();
  }
}
