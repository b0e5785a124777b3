// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's panels, each a listener of the exercise's moments that owns
// its controls: the start panel and "continua", the question panel, the
// "NO!" panel with its timer, and the note that says why a press was
// refused. None of them decides anything of the exercise: they show what
// the core tells and hand the child's choices back to it.
import { setFittedText } from './fit.js';

const $ = (id) => document.getElementById(id);

// Panel1: the level and its OK (Enter anywhere in the panel), then hidden
// for the rest of the run; "continua" after every exercise.
export class StartPanel {
  #exercise;

  constructor(exercise, texts) {
    this.#exercise = exercise;
    $('Label3').textContent = texts.startHint;
    $('Label2').textContent = texts.clickHint;
    const group = $('livello');
    group.querySelector('legend').textContent = texts.levelTitle;
    texts.levels.forEach((level, index) => {
      const label = document.createElement('label');
      const item = document.createElement('input');
      item.type = 'radio';
      item.name = 'livello';
      item.value = String(index);
      item.checked = index === texts.startLevel;
      item.setAttribute('aria-description', texts.keyboardInstructions);
      label.append(item, level);
      group.append(label);
    });
    $('BitBtn2').append(texts.ok);
    $('Panel1').addEventListener('submit', (event) => {
      event.preventDefault();
      this.#exercise.startExercise(this.level());
    });
    $('continua').textContent = texts.continua;
    $('continua').addEventListener('click', () => this.#exercise.nextExercise());
  }

  level() {
    return Number($('livello').querySelector('input:checked')?.value ?? 1);
  }

  // The first control that takes the focus: the selected level.
  focus() {
    $('livello').querySelector('input:checked')?.focus();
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
}

// calc: the question, the answer box and OK (Enter in the box).
export class QuestionPanel {
  #exercise;
  #messageBox;

  constructor(exercise, texts, messageBox) {
    this.#exercise = exercise;
    this.#messageBox = messageBox;
    $('Edit1').setAttribute('aria-label', texts.answerBoxName);
    $('BitBtn1').append(texts.ok);
    $('calc').addEventListener('submit', (event) => {
      event.preventDefault();
      this.#exercise.answer($('Edit1').value);
    });
  }

  questionAsked({ caption, spoken }) {
    $('calc').hidden = false;
    setFittedText($('Label1'), caption);
    $('Edit1').setAttribute('aria-description', spoken);
    $('Edit1').focus();
  }

  wrongAnswer() {
    this.#clear();
  }

  rightAnswer() {
    this.#clear();
    setFittedText($('Label1'), '');
    $('calc').hidden = true;
  }

  answerDiscarded() {
    this.#clear();
  }

  answerNotANumber({ message }) {
    this.#messageBox.show(message, 'error');
  }

  #clear() {
    $('Edit1').value = '';
  }
}

// Panel2 and Timer1. The timer runs from the start, as the window's does;
// its tick stops it and hides "NO!". A wrong answer shows "NO!" and a right
// one lets a "NO!" still shown go at the pending tick: enabling a timer that
// runs changes nothing, so "NO!" never stays longer than a second.
export class NoPanel {
  static interval = 1000;
  #tick = null;

  constructor(texts) {
    $('Panel2').setAttribute('aria-label', texts.noPanelName);
    this.#enable();
  }

  get timerActive() {
    return this.#tick !== null;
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
    this.#tick = setTimeout(() => this.#timer1Timer(), NoPanel.interval);
  }

  #timer1Timer() {
    this.#tick = null;
    $('Panel2').hidden = true;
  }
}

// Why a press was refused, in the words a screen reader hears: shown at the
// press, gone two seconds after its release or at once at the next action.
export class RefusalNote {
  static lingerMs = 2000;
  #linger = null;

  choiceRefused({ reason }) {
    this.#stop();
    $('refusalNote').hidden = false;
    setFittedText($('refusalNote'), reason);
  }

  cellReleased() {
    if (!$('refusalNote').hidden && this.#linger === null) {
      this.#linger = setTimeout(() => this.#hide(), RefusalNote.lingerMs);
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
