// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears beyond the controls' own names: the core's
// announcement of a moment (a new exercise or row with its whole expression,
// "NO! Riprova.", why a press was refused, the result), said through a live
// region, the same sentences the desktop's speech says at the same moments.
// A question is heard with the answer box as it takes the focus (its
// description); a box that has the focus already would not tell it again, so
// it is said then.
export class Speech {
  #region;
  #answerBox;
  #pending = null;

  constructor(region, answerBox) {
    this.#region = region;
    this.#answerBox = answerBox;
  }

  exerciseStarted({ announcement }) { this.#say(announcement); }
  wrongAnswer({ announcement }) { this.#say(announcement); }
  choiceRefused({ announcement }) { this.#say(announcement); }
  rowStarted({ announcement }) { this.#say(announcement); }
  exerciseFinished({ announcement }) { this.#say(announcement); }

  questionAsked({ spoken }) {
    if (document.activeElement === this.#answerBox) this.#say(spoken);
  }

  // Emptied first, then filled: the same sentence twice in a row ("NO!
  // Riprova." after a second wrong answer) is a change, and is heard again.
  #say(sentence) {
    clearTimeout(this.#pending);
    this.#region.textContent = '';
    this.#pending = setTimeout(() => {
      this.#region.textContent = sentence;
    }, 50);
  }
}
