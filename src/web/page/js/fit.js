// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of text in a box it may not fit: laid out at its natural width,
// then squeezed sideways to exactly the box's width, never cut off, as the
// desktop's cells and labels draw a long number. The line is a box of its
// own (.line, an inline block): an inline run of text has no width to read
// in every engine, and not every engine transforms one.
export function setFittedText(box, text) {
  let line = box.querySelector(':scope > .line');
  if (!line) {
    line = document.createElement('span');
    line.className = 'line';
    // The browser times the paint of text whose own parent is marked: the
    // mark goes on with the text.
    const mark = box.getAttribute('elementtiming');
    if (mark) line.setAttribute('elementtiming', mark);
    box.append(line);
    resized.observe(box);
    resized.observe(line);
  }
  if (line.textContent !== text) line.textContent = text;
  fit(box);
}

// A box shown again, laid out anew, or a line whose face has arrived: its
// size changed, so the squeeze is measured again before the next frame. A
// transform changes no size, so the squeeze itself never calls back here.
const resized = new ResizeObserver((entries) => {
  const boxes = new Set(entries.map(({ target }) => (target.classList.contains('line') ? target.parentElement : target)));
  for (const box of boxes) fit(box);
});

// The room a line has, [left, width] on the page: its box's content, or,
// for a line drawn from its box's corner over a transparent box (the start
// panel's texts), what is left of its panel to the right, as far from the
// panel's edge as the box is from the other one.
function room(box) {
  const { left } = box.getBoundingClientRect();
  if (box.classList.contains('start-text')) {
    return [left, box.offsetParent ? box.offsetParent.clientWidth - 2 * box.offsetLeft : 0];
  }
  const style = getComputedStyle(box);
  const padding = parseFloat(style.paddingLeft);
  return [left + box.clientLeft + padding, box.clientWidth - padding - parseFloat(style.paddingRight)];
}

// A line wider than its box overflows it on one side, not round its centre:
// the squeezed line is moved to the room's left edge as it is squeezed.
export function fit(box) {
  const line = box.querySelector(':scope > .line');
  if (!line) return;
  line.style.transform = '';
  const [left, width] = room(box);
  const natural = line.getBoundingClientRect();
  if (width <= 0 || natural.width <= width) return;
  line.style.transform = `translateX(${left - natural.left}px) scaleX(${width / natural.width})`;
}

// Every fitted line on the page again, after the layout changed its boxes.
export function fitAll() {
  for (const line of document.querySelectorAll('.line')) fit(line.parentElement);
}
