// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class's exercises: a name in the page's address (?esercizio=NAME, and
// &numero=K to start at exercise K) draws every exercise from that name, as
// the desktop's --esercizio does, so the whiteboard and every pupil's
// device show the same row 1. The core reads the name and the number and
// draws from them; the page only hands them over. Without a name the page
// is as it always was; with one it cannot use, the start panel says so in
// one line and the exercises are drawn as without it.
import { $ } from './dom.js';
import { setFittedText } from './fit.js';

// The draws to make the exercise with ({name, first}, or undefined for the
// browser's own), the name in use (or null) and the line for the start
// panel (or null).
export function exercisesAsked(core, texts, search) {
  const address = new URLSearchParams(search);
  const none = { draws: undefined, name: null, note: null };
  if (!address.has('esercizio')) return none;
  const { name } = core.exerciseName(address.get('esercizio'));
  if (name === undefined) return { ...none, note: texts.nameNotUsed };
  const first = address.has('numero') ? core.exerciseNumber(address.get('numero')) : 1;
  if (first === null) return { ...none, note: texts.numberNotUsed };
  return { draws: { name, first }, name, note: null };
}

export function showNote(note) {
  if (!note) return;
  const line = $('nameNote');
  line.hidden = false;
  setFittedText(line, note);
}

// While a name is in use the page's title says it and the exercise's
// number, as the window's title does: "Quorvi - 3b-martedi, esercizio 2".
export class ExerciseTitle {
  #core;
  #name;
  #exercise;

  constructor(core, name, exercise) {
    this.#core = core;
    this.#name = name;
    this.#exercise = exercise;
    this.exerciseStarted();
  }

  exerciseStarted() {
    document.title = this.#core.namedCaption(this.#name, this.#exercise.exerciseNumber());
  }
}
