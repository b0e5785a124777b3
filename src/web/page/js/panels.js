// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's panels, each a listener of the exercise's moments that owns
// its controls: the question panel, the "NO!" panel with its timer, and the
// note that says why a press was refused (the start panel and "continua",
// drawn before the rest, are in start_panel.js). None of them decides
// anything of the exercise: they show what the core tells and hand the
// child's choices back to it.
import { $ } from './dom.js';
import { setFittedText } from './fit.js';

// calc: the question, the answer box and OK (Enter in the box). The panel
// hands its box to the views that work with it; the box's form is the
// panel, whose submission is its OK.
export class QuestionPanel {
  #exercise;
  #messageBox;
  #panel = $('calc');
  #box = $('Edit1');
  #name;

  constructor(exercise, texts, messageBox) {
    this.#exercise = exercise;
    this.#messageBox = messageBox;
    this.#name = texts.answerBoxName;
    this.#box.setAttribute('aria-label', texts.answerBoxName);
    setFittedText($('BitBtn1'), texts.ok);
    this.#panel.addEventListener('submit', (event) => {
      event.preventDefault();
      this.#exercise.answer(this.#box.value);
    });
  }

  get answerBox() {
    return this.#box;
  }

  questionAsked({ caption }) {
    this.#panel.hidden = false;
    setFittedText($('Label1'), caption);
    // A braille display shows the box's name and what is typed, and nothing
    // of its description: its line carries the question too, the words the
    // speech has just written into that description.
    this.#box.setAttribute('aria-braillelabel', `${this.#name}, ${$('questionWords').textContent}`);
    this.#box.focus();
  }

  wrongAnswer() {
    this.#clear();
  }

  rightAnswer() {
    this.#clear();
    setFittedText($('Label1'), '');
    this.#box.removeAttribute('aria-braillelabel');
    this.#panel.hidden = true;
  }

  answerDiscarded() {
    this.#clear();
  }

  answerNotANumber({ message }) {
    this.#messageBox.show(message, 'error');
  }

  #clear() {
    this.#box.value = '';
  }
}

// Panel2 and Timer1. The timer runs from the start, as the window's does;
// its tick stops it and hides "NO!". A wrong answer shows "NO!" and a right
// one lets a "NO!" still shown go at the pending tick: enabling a timer that
// runs changes nothing, so "NO!" never stays longer than the core's
// interval, a second.
export class NoPanel {
  #interval;
  #tick = null;

  constructor(texts, { noPanelMs }) {
    this.#interval = noPanelMs;
    $('Panel2').setAttribute('aria-label', texts.noPanelName);
    this.#enable();
  }

  wrongAnswer() {
    $('Panel2').hidden = false;
    this.#enable();
  }

  rightAnswer() {
    this.#enable();
  }

  #enable() {
    if (this.#tick !== null) return;
    this.#tick = setTimeout(() => this.#timer1Timer(), this.#interval);
  }

  #timer1Timer() {
    this.#tick = null;
    $('Panel2').hidden = true;
  }
}

// Why a press was refused, in the words a screen reader hears: shown at the
// press, gone the core's two seconds after its release or at once at the
// next action.
export class RefusalNote {
  #lingerMs;
  #linger = null;

  constructor({ refusalNoteMs }) {
    this.#lingerMs = refusalNoteMs;
  }

  choiceRefused({ reason }) {
    this.#stop();
    $('refusalNote').hidden = false;
    setFittedText($('refusalNote'), reason);
  }

  cellReleased() {
    if (!$('refusalNote').hidden && this.#linger === null) {
      this.#linger = setTimeout(() => this.#hide(), this.#lingerMs);
    }
  }

  exerciseStarted() { this.#hide(); }
  questionAsked() { this.#hide(); }
  wrongAnswer() { this.#hide(); }
  rightAnswer() { this.#hide(); }
  answerDiscarded() { this.#hide(); }
  answerNotANumber() { this.#hide(); }

  #stop() {
    clearTimeout(this.#linger);
    this.#linger = null;
  }

  #hide() {
    this.#stop();
    $('refusalNote').hidden = true;
  }
}
