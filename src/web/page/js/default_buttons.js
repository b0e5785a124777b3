// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard as the window takes it, wherever the child clicked or tapped.
// A press on anything that takes no keys of its own (the teal background, a
// grey cell, the question's label, "NO!", a panel) leaves the keyboard
// where it was: in the answer box, on the framed cell, on the level. Plain
// Enter where no control of its own takes it clicks the OK that is shown;
// Enter with Shift, Ctrl or Alt does nothing anywhere.
const kTakesKeys = 'input, button:not(:disabled), select, textarea, label, a[href]';

function plain(event) {
  return !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
}

function shown(element) {
  return !element.hidden && element.offsetParent !== null;
}

// `defaults`: the OK buttons, first the one to click when both are shown.
export function keepTheKeyboard(defaults) {
  document.addEventListener('mousedown', (event) => {
    if (!event.target.closest?.(kTakesKeys)) event.preventDefault();
  });
  // After every control's own handler: a key it took is not clicked again.
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.defaultPrevented) return;
    if (!plain(event)) {
      event.preventDefault();
      return;
    }
    const focused = document.activeElement;
    if (focused && focused !== document.body && focused.matches(`${kTakesKeys}, .cell, dialog, dialog *`)) return;
    const ok = defaults.find(shown);
    if (!ok) return;
    event.preventDefault();
    ok.click();
  });
}
