// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A class's exercises: ?esercizio=NAME[&numero=K] draws them from the name,
// as the desktop's --esercizio does; the core reads the name and the number.
// One it cannot use is said on the start panel, and the page draws as
// without it.
import { $ } from './dom.js';
import { setFittedText } from './fit.js';

// {draws: {name, first} or undefined, name or null}; the start panel's line.
export function exercisesAsked(core, texts, search) {
  const address = new URLSearchParams(search);
  if (!address.has('esercizio')) return { name: null };
  const { name } = core.exerciseName(address.get('esercizio'));
  const first = address.has('numero') ? core.exerciseNumber(address.get('numero')) : 1;
  const note = name === undefined ? texts.nameNotUsed : first === null && texts.numberNotUsed;
  if (!note) return { draws: { name, first }, name };
  $('nameNote').hidden = false;
  setFittedText($('nameNote'), note);
  return { name: null };
}

// The title while a name is in use, as the window's: "Quorvi - 3b, esercizio 2".
export class ExerciseTitle {
  constructor(core, name, exercise) {
    this.exerciseStarted = () => { document.title = core.namedCaption(name, exercise.exerciseNumber()); };
    this.exerciseStarted();
  }
}
