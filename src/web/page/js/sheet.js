// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheet to print (foglio.html): the exercises of the name in the
// address, each row 1 in the board's own look with room to work it, then
// the key, each exercise worked row by row in the key's order and its
// result. The core judges the address, draws the exercises from the name
// and works them, as it does for the desktop's --foglio; this module only
// lays out what it is given.
import QuorviSheet from '../quorvi-sheet.js';
import { $ } from './dom.js';
import { setFittedText } from './fit.js';

// The board's cells as the core lays out row 1, in design pixels from its
// first cell's left edge; the sheet's width spans that row.
const cellLefts = [];
// The core with the sheet's calls (src/web/sheet.cpp) and the design's
// tables: the same code as the page's and the desktop's.
const core = await QuorviSheet();
const asked = {};
for (const [key, value] of new URLSearchParams(window.location.search)) {
  if (['esercizio', 'numero', 'livello', 'esercizi', 'parentesi'].includes(key) && !(key in asked)) asked[key] = value;
}
const request = core.sheetRequest(asked, new URL('./', window.location.href).href);
if (request.fault) {
  $('sheetFault').textContent = request.fault;
  $('sheetFault').hidden = false;
} else {
  if (request.drawn) keepTheDrawnName(request.name);
  drawSheet(request, core.workedSeries(request));
}
// For the tests: the sheet, or its fault, is on the page.
document.documentElement.dataset.sheetReady = 'true';

// A sheet nobody named gets a new name: the address keeps it, so the same
// sheet prints again after a reload.
function keepTheDrawnName(name) {
  const address = new URL(window.location.href);
  address.searchParams.set('esercizio', name);
  window.history.replaceState(null, '', address);
}

function drawSheet(request, worked) {
  document.title = request.heading;
  cellDesign();
  const print = $('print');
  print.textContent = request.print;
  print.hidden = false;
  print.addEventListener('click', () => window.print());
  const sheet = part('sheet-part');
  sheet.append(element('h1', request.heading), element('p', request.howToOpen, 'how-to-open'),
               element('p', request.address, 'address'), pupilLines(request));
  for (const exercise of worked) sheet.append(exerciseToWork(exercise));
  const key = part('key');
  key.append(element('h1', request.keyHeading));
  for (const exercise of worked) key.append(workedExercise(exercise));
  $('sheet').append(sheet, key);
}

function cellDesign() {
  const first = core.cellDesign(1, 1);
  const cells = core.layout().cellsInRow[0];
  for (let c = 1; c <= cells; c++) cellLefts.push(core.cellDesign(1, c).left - first.left);
  const last = core.cellDesign(1, cells);
  const root = document.documentElement.style;
  root.setProperty('--unit', `calc(var(--sheet-width) / ${last.left + last.width - first.left})`);
  root.setProperty('--cell-width', String(first.width));
  root.setProperty('--cell-height', String(first.height));
  root.setProperty('--money-green', core.colour('moneyGreen'));
}

function element(tag, text, className) {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (className) made.className = className;
  return made;
}

function part(className) {
  return element('section', undefined, `part ${className}`);
}

// "Nome ________  Data ______", to be written by hand.
function pupilLines({ pupil, date }) {
  const lines = element('div', undefined, 'pupil');
  lines.append(element('span', pupil), element('span', undefined, 'blank'), element('span', date),
               element('span', undefined, 'blank date'));
  return lines;
}

// A row as the board shows it, each caption squeezed into its cell as the
// board squeezes a long number; the result, when `result`, in bold.
function cellRow(captions, result = false) {
  const row = element('div', undefined, 'cells');
  captions.forEach((caption, i) => {
    const cell = element('div', undefined, 'cell');
    if (result && i === captions.length - 1) cell.classList.add('result');
    cell.style.left = `calc(${cellLefts[i]} * var(--unit))`;
    row.append(cell);
    setFittedText(cell, caption);
  });
  return row;
}

// Row 1, and a ruled line below it for each row the exercise takes.
function exerciseToWork({ title, rows }) {
  const block = element('article', undefined, 'exercise');
  block.append(element('h2', title), cellRow(rows[0]));
  for (let r = 1; r < rows.length; r++) block.append(element('div', undefined, 'work-line'));
  return block;
}

function workedExercise({ title, rows, resultText }) {
  const block = element('article', undefined, 'exercise');
  block.append(element('h2', title));
  rows.forEach((row, r) => block.append(cellRow(row, r === rows.length - 1)));
  block.append(element('p', resultText, 'result-text'));
  return block;
}
