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
  for (const { target } of entries) pending.add(target.classList.contains('line') ? target.parentElement : target);
  squeezePending();
});

// The boxes whose lines are to be measured again, all at once: every line is
// read first and squeezed after, so the page is laid out once for all of
// them, not once a box (165 cells, the panels' texts), which on a slow
// device would hold the page up for a good part of a second.
const pending = new Set();
let squeezeAsked = false;

function squeezePending() {
  squeezeAsked = false;
  const boxes = [...pending];
  pending.clear();
  const squeezes = boxes.map(measure);
  for (const squeeze of squeezes) if (squeeze) apply(squeeze);
}

// The squeeze each line has now, [dx, scale]: what a line's transformed box
// is read back through, so no line needs its transform taken off to be
// measured.
const applied = new WeakMap();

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

// A line's own box as it is laid out, before its squeeze: its transform
// (from the line's left edge) moves and scales it sideways only.
function natural(line) {
  const shown = line.getBoundingClientRect();
  const [dx, scale] = applied.get(line) ?? [0, 1];
  return { left: shown.left - dx, width: shown.width / scale };
}

// A line wider than its box overflows it on one side, not round its centre:
// the squeezed line is moved to the room's left edge as it is squeezed. Null
// for a box with no line, or none laid out (a hidden one).
function measure(box) {
  const line = box.querySelector(':scope > .line');
  if (!line) return null;
  const [left, width] = room(box);
  const { left: naturalLeft, width: naturalWidth } = natural(line);
  if (width <= 0) return null;
  return { line, squeeze: naturalWidth <= width ? [0, 1] : [left - naturalLeft, width / naturalWidth] };
}

function apply({ line, squeeze }) {
  const [dx, scale] = squeeze;
  const [oldDx, oldScale] = applied.get(line) ?? [0, 1];
  if (dx === oldDx && scale === oldScale) return;
  applied.set(line, squeeze);
  line.style.transform = scale === 1 ? '' : `translateX(${dx}px) scaleX(${scale})`;
}

// The box's line is squeezed again before the next frame is drawn: measured
// as that frame lays the page out, not in the script that changed it.
export function fit(box) {
  pending.add(box);
  if (squeezeAsked) return;
  squeezeAsked = true;
  requestAnimationFrame(squeezePending);
}

// Every fitted line on the page again, after the layout changed its boxes.
export function fitAll() {
  for (const line of document.querySelectorAll('.line')) fit(line.parentElement);
}
