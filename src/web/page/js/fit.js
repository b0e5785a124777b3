// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of text in a box it may not fit: laid out at its natural width,
// then squeezed sideways to exactly the box's width, never cut off, as the
// desktop's cells and labels draw a long number.
export function setFittedText(box, text) {
  let line = box.firstElementChild;
  if (!line) {
    line = document.createElement('span');
    box.append(line);
  }
  if (line.textContent !== text) line.textContent = text;
  fit(box);
}

export function fit(box) {
  const line = box.firstElementChild;
  if (!line) return;
  line.style.transform = '';
  const room = box.clientWidth;
  const needed = line.scrollWidth;
  if (room > 0 && needed > room) line.style.transform = `scaleX(${room / needed})`;
}
