// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own face, cut down to the characters the page shows, holds
// every character the built core says: its table of texts and every sentence
// of a played exercise (each kind of question, both refusals, the wrong and
// the unreadable answer, the end), the cells' captions, signs and words, the
// digits, and what the page's style sheet writes (the OK buttons' mark). A
// character the whole face lacks is drawn from the device's own faces, as
// it always was, and is only listed. The face is the one the style sheet
// names, read with Debian's fontTools.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { shownCells } from './shown_cells.mjs';

const dir = process.env.QUORVI_WEB_DIR;
const wholeFace = process.env.QUORVI_WEB_FONT;
const python = process.env.QUORVI_WEB_PYTHON3 ?? '/usr/bin/python3';
const { default: Quorvi } = await import(path.join(dir, 'quorvi-core.js'));
const core = await Quorvi({ wasmBinary: fs.readFileSync(path.join(dir, 'quorvi-core.wasm')) });
const style = fs.readFileSync(path.join(dir, 'quorvi.css'), 'utf8');

// The face's characters and the names it calls itself by (family, unique,
// full and PostScript name, typographic family).
const READ_FACE = `
import json, sys
from fontTools.ttLib import TTFont
face = TTFont(sys.argv[1])
names = [str(r) for r in face['name'].names if r.nameID in (1, 3, 4, 6, 16)]
print(json.dumps({'characters': sorted(face.getBestCmap()), 'names': names}))
`;
function readFace(file) {
  const face = JSON.parse(execFileSync(python, ['-c', READ_FACE, file], { encoding: 'utf8' }));
  return { characters: new Set(face.characters), names: face.names };
}

const pageFace = style.match(/@font-face\s*{[^}]*url\("([^"]+)"\)/)[1];
const subset = readFace(path.join(dir, pageFace));
const whole = readFace(wholeFace);

const isMulDiv = (cell) => cell.sign === '\u00d7' || cell.sign === '\u00f7';
const isAddSub = (cell) => cell.kind === 'operator' && !isMulDiv(cell);

const row = (ex, r) => shownCells(core, ex, r);

// A new exercise whose row 1 is as `wanted` says, and everything it says.
function exerciseWhere(wanted) {
  for (let tries = 0; tries < 1000; tries++) {
    const heard = [];
    const ex = new core.Exercise((name, detail) => heard.push({ name, ...detail }), undefined);
    ex.startExercise(tries % 3);
    if (wanted(row(ex, 1))) return { ex, heard };
  }
  throw new Error('no such exercise in 1000 tries');
}

const press = (ex, cell) => { ex.press(cell.r, cell.c); ex.release(cell.r, cell.c); };
const number = (cell) => Number(cell.caption);
const product = (cells, i) => (cells[i].sign === '\u00d7' ? number(cells[i - 1]) * number(cells[i + 1])
  : number(cells[i - 1]) / number(cells[i + 1]));

// One exercise played to its end, every operator in its row 1, saying
// everything an exercise can: a number pressed and a + or - pressed too
// early, both refused; the first x or : asked, answered unreadably,
// wrongly, then rightly, and every other one rightly; in the row of + and -
// that is left, the value so far asked for, then the total, answered
// rightly.
function wholeExercise() {
  const everySign = (cells) => ['+', '\u2212', '\u00d7', '\u00f7'].every((sign) => cells.some((c) => c.sign === sign));
  const { ex, heard } = exerciseWhere((cells) => everySign(cells) && cells.filter(isAddSub).length >= 2);
  let cells = row(ex, 1);
  press(ex, cells[0]);
  press(ex, cells.find(isAddSub));
  let i = cells.findIndex(isMulDiv);
  press(ex, cells[i]);
  ex.answer('7x');
  ex.answer(String(product(cells, i) + 1));
  ex.answer(String(product(cells, i)));
  // Row 1 keeps each worked x or :, greyed; the row after it is the rest.
  const open = (cell) => isMulDiv(cell) && cell.enabled;
  for (let rows = 0; (cells = row(ex, ex.currentRow())).some(open) && rows < 12; rows++) {
    i = cells.findIndex(open);
    press(ex, cells[i]);
    ex.answer(String(product(cells, i)));
  }
  press(ex, cells.filter(isAddSub)[1]);
  press(ex, cells.at(-1));
  let total = number(cells[0]);
  for (i = 1; i + 1 < cells.length - 1; i += 2) total += (cells[i].caption === '+' ? 1 : -1) * number(cells[i + 1]);
  ex.answer(String(total));
  return { ex, heard };
}

function stringsIn(value, into) {
  if (typeof value === 'string') into.push(value);
  else if (value && typeof value === 'object') Object.values(value).forEach((v) => stringsIn(v, into));
  return into;
}

// What the page is given to show or say: every string of the texts, of the
// moments but their names, and of the cells but their names, kinds and
// colours, which are never shown.
function everythingSaid(plays) {
  const said = stringsIn(core.texts(), ['0123456789']);
  for (const { ex, heard } of plays) {
    for (const { name, ...detail } of heard) if (name !== 'cell') stringsIn(detail, said);
    for (let r = 1; r <= core.layout().cellsInRow.length; r++) {
      for (const cell of row(ex, r)) said.push(cell.caption, cell.sign, cell.word, cell.place);
    }
  }
  for (const [, content] of style.matchAll(/content:\s*"([^"]*)"/g)) {
    said.push(content.replace(/\\([0-9a-fA-F]{1,6}) ?/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16))));
  }
  return said;
}

test('every character the page shows or says is in its face, where the whole face has it', (t) => {
  const plays = [wholeExercise()];
  const heard = plays.flatMap((p) => p.heard);
  // The plays said what they are for.
  const captions = heard.filter((m) => m.name === 'questionAsked').map((m) => m.caption);
  assert.match(captions[0], /^\d+ [x:] \d+ =$/);
  assert.match(captions.at(-2), /^\.\.\. [+-] \d+ =$/);
  assert.equal(captions.at(-1), 'totale =');
  assert.equal(new Set(heard.filter((m) => m.name === 'choiceRefused').map((m) => m.reason)).size, 2);
  for (const name of ['answerNotANumber', 'wrongAnswer', 'exerciseFinished']) {
    assert.ok(heard.some((m) => m.name === name), name);
  }

  const characters = new Set(everythingSaid(plays).join('').replace(/[\n\t]/g, ''));
  const lacking = [...characters].filter((c) => !subset.characters.has(c.codePointAt(0)));
  const cutAway = lacking.filter((c) => whole.characters.has(c.codePointAt(0)));
  assert.deepEqual(cutAway, [], `${pageFace} lacks what the page shows: ${cutAway.join(' ')}`);
  t.diagnostic(`${characters.size} characters; drawn by the device's own faces: ${lacking.join(' ') || 'none'}`);
});

test('the cut-down face is renamed: the reserved names are the whole face\'s own', () => {
  assert.ok(subset.names.length >= 4, subset.names.join(' | '));
  for (const name of subset.names) assert.doesNotMatch(name, /Liberation|Arimo/, name);
  assert.ok(whole.names.some((name) => /Liberation/.test(name)), 'the whole face is Liberation Sans');
});
