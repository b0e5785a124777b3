// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The presses of mouse, pen and finger on the board's cells, handed to the
// core, which says whether the cell takes one and holds the press until it
// ends; the board view draws what the core then holds. This keeps only which
// pointer is pressing. A press of any button is a press, as on the desktop: lime
// or red while it lasts, and it ends wherever it ends, because the pressed
// cell keeps the pointer until then.
export class PointerInput {
  #exercise;
  #board;
  #pointerId = null; // the pointer whose press the core holds
  #fingerDown = false;

  // `board`: the board view, which tells the cell a pointer went down on.
  constructor(exercise, board, container) {
    this.#exercise = exercise;
    this.#board = board;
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

  // Ends a press that is still held, as its release would.
  endPress() {
    if (this.#pointerId === null) return;
    this.#pointerId = null;
    this.#fingerDown = false;
    this.#exercise.endPress();
  }

  #pointerDown(event) {
    const cell = this.#board.cellOf(event.target);
    // A grey cell is the board behind it, as on the desktop. A disabled
    // button is sent no mousedown, whose default the board keeps from moving
    // the focus: the pointer's own default is kept from it here, which keeps
    // the focus where it was in every engine, by mouse and by finger.
    if (cell?.button.disabled) {
      event.preventDefault();
      return;
    }
    if (!cell || !event.isPrimary || this.#pointerId !== null) return;
    const { button, r, c } = cell;
    // Pressing before the press is told: the question it asks looks for the
    // finger.
    this.#pointerId = event.pointerId;
    this.#fingerDown = event.pointerType === 'touch';
    if (!this.#exercise.press(r, c)) {
      this.#pointerId = null;
      this.#fingerDown = false;
      return;
    }
    button.setPointerCapture(event.pointerId);
  }

  #pointerEnd(event) {
    if (this.#pointerId === event.pointerId) this.endPress();
  }
}
