// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start panel and "continua", drawn before the core has loaded, from the
// texts the built core answered (snapshot.js). The child may choose a level
// and press OK at once: a press made before the core is there is held and
// handed to it, in its order, as soon as it is; the core then decides as
// always.
import { $ } from './dom.js';
import { setFittedText } from './fit.js';

const back = ['ArrowLeft', 'ArrowUp'];
const forth = ['ArrowRight', 'ArrowDown'];

// The arrows stop at "1" and at "3", as in the window, instead of going
// round: a child who counts presses from "2" finds "1" after two Lefts.
function keepToTheLevels(event) {
  const items = [...event.currentTarget.querySelectorAll('input')];
  const at = items.indexOf(event.target);
  if ((back.includes(event.key) && at === 0) || (forth.includes(event.key) && at === items.length - 1)) {
    event.preventDefault();
  }
}

// Said through the page's live region, in a task of its own, once the page
// is ready: a screen reader that took the focus on a level while the page
// loaded may say nothing of it then (Orca in Chromium only says it is in
// focus mode), and what a live region said while the page loaded it drops.
// Said once: not with every level the arrows reach.
function sayOnce(text) {
  setTimeout(() => { $('announcer').textContent = text; });
}

// Panel1: the level and its OK (Enter anywhere in the panel), then hidden
// for the rest of the run; "continua" after every exercise.
export class StartPanel {
  #exercise = null;
  #held = [];
  #shown = false;
  #startLevel;

  constructor(texts) {
    this.#startLevel = texts.startLevel;
    setFittedText($('Label3'), texts.startHint);
    setFittedText($('Label2'), texts.clickHint);
    const group = $('livello');
    group.querySelector('legend').textContent = texts.levelTitle;
    $('keyboardInstructions').textContent = texts.keyboardInstructions;
    texts.levels.forEach((level, index) => {
      const label = document.createElement('label');
      const item = document.createElement('input');
      item.type = 'radio';
      item.name = 'livello';
      item.value = String(index);
      item.checked = index === texts.startLevel;
      label.append(item, level);
      group.append(label);
    });
    group.addEventListener('keydown', keepToTheLevels);
    setFittedText($('BitBtn2'), texts.ok);
    $('Panel1').addEventListener('submit', (event) => {
      event.preventDefault();
      this.#start(this.level());
    });
    setFittedText($('continua'), texts.continua);
    $('continua').addEventListener('click', () => this.#exercise.nextExercise());
  }

  // The exercise from now on: every OK held until now goes to it first.
  attach(exercise) {
    this.#exercise = exercise;
    sayOnce($('keyboardInstructions').textContent);
    for (const level of this.#held.splice(0)) exercise.startExercise(level);
  }

  level() {
    return Number($('livello').querySelector('input:checked')?.value ?? this.#startLevel);
  }

  // The client area is laid out: the panel is shown with the selected level
  // focused, once; later layouts leave the focus where the child put it.
  show() {
    if (this.#shown) return;
    this.#shown = true;
    document.body.classList.remove('loading');
    $('livello').querySelector('input:checked')?.focus();
    // For the tests and the benchmark: the start panel is drawn.
    document.documentElement.dataset.startShown = 'true';
    performance.mark('quorvi-start-shown');
  }

  exerciseStarted() {
    $('Panel1').hidden = true;
    $('continua').hidden = true;
  }

  // With the focus on it, Enter starts the next exercise.
  exerciseFinished() {
    $('continua').hidden = false;
    $('continua').focus();
  }

  #start(level) {
    if (this.#exercise) this.#exercise.startExercise(level);
    else this.#held.push(level);
  }
}
