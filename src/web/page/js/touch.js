// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A question asked by a finger brings the number pad beside the question
// panel: its keys in the core's order (1 2 3 / 4 5 6 / 7 8 9 / ⌫ 0 OK),
// drawn like the cells. A digit
// and ⌫ edit the answer box where its caret stands, OK is the question
// panel's OK. Without a touch the pad is never made.
import { $ } from './dom.js';
import { setFittedText } from './fit.js';
import { place } from './layout.js';

// Asked by a finger, the pad is the keyboard: the answer box opens none of
// the device's own over it (a real keyboard still types). Asked by the
// mouse or the keys, the device's number keyboard as before. It hears the
// question before the question panel puts the focus in the box, as a device
// opens its keyboard then.
export class DeviceKeyboard {
  #pointer;
  #box;

  // `box`: the question panel's answer box.
  constructor(pointer, box) {
    this.#pointer = pointer;
    this.#box = box;
  }

  questionAsked() {
    this.#box.inputMode = this.#pointer.fingerDown ? 'none' : 'numeric';
  }
}

export class TouchPad {
  #pointer;
  #layout;
  #texts;
  #box;
  #keys = [];

  // `box`: the question panel's answer box, which the keys type into.
  constructor(pointer, layout, texts, box) {
    this.#pointer = pointer;
    this.#layout = layout;
    this.#texts = texts;
    this.#box = box;
  }

  // Asked by the mouse or the keys, no pad, whatever the question before
  // was asked by.
  questionAsked() {
    const byFinger = this.#pointer.fingerDown;
    if (byFinger && this.#keys.length === 0) this.#build();
    $('numberPad').hidden = !byFinger;
  }

  exerciseStarted() {
    $('numberPad').hidden = true;
  }

  rightAnswer() {
    $('numberPad').hidden = true;
  }

  relayout() {
    this.#keys.forEach((key, index) => place(key, this.#layout.padKeyRect(index)));
  }

  #build() {
    const pad = $('numberPad');
    pad.setAttribute('aria-label', this.#texts.numberPadName);
    const captions = { delete: this.#texts.deleteKey, ok: this.#texts.ok };
    for (const face of this.#layout.padFaces) {
      const key = document.createElement('button');
      key.type = 'button';
      key.className = 'pad-key';
      key.tabIndex = -1;
      setFittedText(key, face.kind === 'digit' ? String(face.digit) : captions[face.kind]);
      if (face.kind === 'delete') key.setAttribute('aria-label', this.#texts.deleteKeyName);
      this.#listen(key, face);
      this.#keys.push(key);
      pad.append(key);
    }
    this.relayout();
  }

  // The answer box keeps the focus, so the caret stays where the child put it.
  #listen(key, face) {
    key.addEventListener('mousedown', (event) => event.preventDefault());
    key.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      key.setPointerCapture(event.pointerId);
      key.classList.add('down');
    });
    key.addEventListener('pointercancel', () => key.classList.remove('down'));
    key.addEventListener('pointerup', (event) => {
      const over = key.getBoundingClientRect();
      const inside = event.clientX >= over.left && event.clientX <= over.right &&
                     event.clientY >= over.top && event.clientY <= over.bottom;
      key.classList.remove('down');
      if (inside) this.#type(face);
    });
  }

  #type({ kind, digit }) {
    const box = this.#box;
    if (kind === 'ok') {
      box.form.requestSubmit();
      return;
    }
    const start = box.selectionStart ?? box.value.length;
    const end = box.selectionEnd ?? start;
    if (kind === 'delete') {
      const from = start === end ? Math.max(0, start - 1) : start;
      box.setRangeText('', from, end, 'end');
    } else {
      box.setRangeText(String(digit), start, end, 'end');
    }
  }
}
