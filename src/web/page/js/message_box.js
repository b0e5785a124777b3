// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The modal message box: the information message and the conversion error.
// While it is open the rest of the page does not react; when it closes the
// keyboard goes back to where it was.
import { $ } from './dom.js';

export class MessageBox {
  #returnTo = null;
  #caret = null;
  #waiting = [];
  #shown = false;
  #opening;

  // `opening` runs as a box opens: a press still held ends there, as the
  // box takes every event after it.
  constructor(texts, opening = () => {}) {
    this.#opening = opening;
    $('messageTitle').textContent = texts.caption;
    $('messageOk').textContent = texts.ok;
    // Closed here and now, by its OK, Enter or Escape: the browser's own close
    // event comes a task later, and a key pressed in between would find the
    // keyboard given back but the caret not yet.
    $('messageBox').querySelector('form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.#close();
    });
    $('messageBox').addEventListener('cancel', (event) => {
      event.preventDefault();
      this.#close();
    });
    // Closed any other way (a device's back gesture, which no script may
    // refuse).
    $('messageBox').addEventListener('close', () => this.#closed());
    // A press outside the box, on the window behind it, leaves the keyboard
    // in the box.
    $('messageBox').addEventListener('mousedown', (event) => {
      if (event.target === $('messageBox')) event.preventDefault();
    });
  }

  get open() {
    return $('messageBox').open;
  }

  // One box at a time; a second waits for the first to close.
  show(text, kind = 'information') {
    if (this.open) {
      this.#waiting.push([text, kind]);
      return;
    }
    this.#opening();
    this.#returnTo = document.activeElement;
    this.#caret = caretOf(this.#returnTo);
    $('messageBox').dataset.kind = kind;
    $('messageBox').setAttribute('role', kind === 'error' ? 'alertdialog' : 'dialog');
    $('messageText').textContent = text;
    $('messageBox').showModal();
    this.#shown = true;
    $('messageOk').focus();
  }

  #close() {
    $('messageBox').close();
    this.#closed();
  }

  // The box closed by a click leaves the document's selection where the
  // click put it, even with the focus given back to the answer box, which
  // then takes no keys: the box's caret is put back as it was, and with it
  // the selection. Once a box: the close event of one closed here comes
  // after it, maybe with the next box open.
  #closed() {
    if (this.open || !this.#shown) return;
    this.#shown = false;
    const back = this.#returnTo;
    this.#returnTo = null;
    if (back && back.isConnected && !back.closest('[hidden]')) {
      back.focus();
      if (this.#caret) back.setSelectionRange(...this.#caret);
    }
    this.#caret = null;
    if (this.#waiting.length) this.show(...this.#waiting.shift());
  }
}

// A text box's caret and selection, to be put back; null for anything else.
function caretOf(element) {
  if (!(element instanceof HTMLInputElement) || element.selectionStart === null) return null;
  return [element.selectionStart, element.selectionEnd, element.selectionDirection ?? 'none'];
}
