// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears beyond the controls' own names: the core's
// sentence of each moment that is heard (a new exercise or row with its
// whole expression, "NO! Riprova.", why a press was refused, the result, the
// question), the same sentences the desktop's speech says at the same
// moments, told before any view hears the moment. An announcement is said
// through a live region. A question is the answer box's description, heard
// with the box as it takes the focus (WebKit passes on no aria-description,
// so the description is an element of words the box points to); a box that
// has the focus already would not tell it again, so it is said then.
export class Speech {
  #region;
  #answerBox;
  #description;
  #pending = null;

  constructor(region, answerBox, description) {
    this.#region = region;
    this.#answerBox = answerBox;
    this.#description = description;
  }

  heard({ how, sentence }) {
    if (how === 'announced') {
      this.#say(sentence);
      return;
    }
    this.#description.textContent = sentence;
    if (document.activeElement === this.#answerBox) this.#say(sentence);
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
