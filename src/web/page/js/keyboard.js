// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing the board from the keyboard: every key goes to the core's keyboard
// frame, once, and the frame says what it did. Between questions the focus
// stands on one cell of the row being worked, drawn with a dark frame; Left
// and Right (Home and End) move it over the cells a press would reach, and
// Space or Enter presses it: the key going down is the button going down, the
// key coming up is the release, wherever the focus has gone by then (an
// accepted press moves it to the answer box).
function plain(event) {
  return !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
}

export class KeyboardFrame {
  #exercise;
  #board;
  #container;

  constructor(exercise, board, container) {
    this.#exercise = exercise;
    this.#board = board;
    this.#container = container;
    // Before anything else sees them: the held key's repeats and release
    // belong to the cell it pressed, and must not type into the answer box.
    document.addEventListener('keydown', (event) => this.#keyDown(event), true);
    document.addEventListener('keyup', (event) => this.#keyUp(event), true);
    window.addEventListener('blur', () => this.releaseHeldKey());
  }

  exerciseStarted() {
    this.#frame(this.#exercise.frame());
  }

  choiceAwaited() {
    this.#frame(this.#exercise.frame());
  }

  #frame({ r, c }) {
    const cell = c === 0 ? null : this.#board.cellAt(r, c);
    if (!cell) return;
    cell.classList.add('framed');
    cell.focus();
  }

  #keyDown(event) {
    const onBoard = this.#container.contains(event.target) ? this.#board.cellOf(event.target) : null;
    const { r = 0, c = 0 } = onBoard ?? {};
    const done = this.#exercise.keyDown(r, c, event.key, event.repeat, plain(event));
    if (done.effect === 'ignored') return;
    event.preventDefault();
    if (done.effect === 'heldKeyRepeat') event.stopPropagation();
    if (done.effect === 'frameMoved') this.#frame(done);
  }

  #keyUp(event) {
    if (!this.#exercise.keyUp(event.key, event.repeat)) return;
    event.preventDefault();
    event.stopPropagation();
  }

  // Ends a press by key that is still held, as its release would.
  releaseHeldKey() {
    this.#exercise.endHeldKey();
  }
}
