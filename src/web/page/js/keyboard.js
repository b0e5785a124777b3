// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing the board from the keyboard. Between questions the focus stands on
// one cell of the row being worked, drawn with a dark frame; Left and Right
// (Home and End) move it over the cells a press would reach, as the core
// says, and Space or Enter presses it: the key going down is the button going
// down, the key coming up is the release, wherever the focus has gone by
// then (an accepted press moves it to the answer box).
const kMoves = new Set(['ArrowLeft', 'ArrowRight', 'Home', 'End']);
const kPressKeys = new Set([' ', 'Enter']);

function plain(event) {
  return !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
}

export class KeyboardFrame {
  #exercise;
  #board;
  #held = null; // { key, r, c }

  constructor(exercise, board, container) {
    this.#exercise = exercise;
    this.#board = board;
    container.addEventListener('keydown', (event) => this.#cellKey(event));
    // Before anything else sees them: the held key's repeats and release
    // belong to the cell it pressed, and must not type into the answer box.
    document.addEventListener('keydown', (event) => this.#heldKey(event), true);
    document.addEventListener('keyup', (event) => this.#heldKey(event), true);
    window.addEventListener('blur', () => this.releaseHeldKey());
  }

  exerciseStarted() {
    this.#frame();
  }

  choiceAwaited() {
    this.#frame();
  }

  #frame() {
    const { r, c } = this.#exercise.frame();
    const cell = c === 0 ? null : this.#board.cellAt(r, c);
    if (!cell) return;
    cell.classList.add('framed');
    cell.focus();
  }

  #cellKey(event) {
    const cell = this.#board.cellOf(event.target);
    if (!cell || !plain(event) || this.#exercise.phase() !== 'working') return;
    const { r, c } = cell;
    this.#exercise.putFrame(r, c);
    if (kMoves.has(event.key)) {
      event.preventDefault();
      this.#exercise.moveFrame(event.key.replace('Arrow', ''));
      this.#frame();
    } else if (kPressKeys.has(event.key)) {
      event.preventDefault();
      if (event.repeat) return;
      this.#held = { key: event.key, r, c };
      this.#exercise.press(r, c);
    }
  }

  #heldKey(event) {
    if (!this.#held || event.key !== this.#held.key) return;
    if (event.type === 'keydown' && !event.repeat) return; // its first press, on the cell
    event.preventDefault();
    event.stopPropagation();
    if (event.type === 'keyup') this.releaseHeldKey();
  }

  // Ends a press by key that is still held, as its release would.
  releaseHeldKey() {
    const held = this.#held;
    if (!held) return;
    this.#held = null;
    this.#exercise.release(held.r, held.c);
  }
}
