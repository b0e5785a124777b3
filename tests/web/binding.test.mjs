// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The binding as the page uses it, in node: the built module of the browser
// edition, loaded with its WebAssembly handed over (node has no page to
// fetch it from).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { shownCells } from './shown_cells.mjs';

const dir = process.env.QUORVI_WEB_DIR;
const { default: Quorvi } = await import(path.join(dir, 'quorvi-core.js'));
const core = await Quorvi({ wasmBinary: fs.readFileSync(path.join(dir, 'quorvi-core.wasm')) });
// What the start panel is drawn from before the core has loaded.
const { scaling, snapshot } = await import(path.join(dir, 'js', 'snapshot.js'));
const { coreBeforeTheCore } = await import(path.join(dir, 'js', 'layout.js'));

// An exercise that records what it hears; `draw` scripts the draws.
function exercise(draw) {
  const heard = [];
  const ex = new core.Exercise((name, detail) => heard.push({ name, ...detail }), draw);
  const moments = () => heard.filter((m) => m.name !== 'cell' && m.name !== 'heard').map((m) => m.name);
  return { ex, heard, moments };
}

// What is heard of the first moment `name`: the "heard" told just before it.
function heardOf(heard, name) {
  const i = heard.findIndex((m) => m.name === name);
  assert.ok(i > 0, `${name} is told`);
  assert.equal(heard[i - 1].name, 'heard', `${name} is heard`);
  const { how, sentence } = heard[i - 1];
  return { how, sentence };
}

const row = (ex, r) => shownCells(core, ex, r);

// The first multiplication or division of row 1, and its two numbers.
function firstMulDiv(ex) {
  const cells = row(ex, 1);
  const i = cells.findIndex((cell) => cell.sign === '\u00d7' || cell.sign === '\u00f7');
  if (i < 0) return null;
  const [a, b] = [Number(cells[i - 1].caption), Number(cells[i + 1].caption)];
  return { cell: cells[i], value: cells[i].sign === '\u00d7' ? a * b : a / b };
}

test('a level starts an exercise in row 1, the frame on its first cell', () => {
  const { ex, moments } = exercise();
  assert.equal(ex.phase(), 'choosingLevel');
  ex.startExercise(2);
  assert.equal(ex.phase(), 'working');
  assert.deepEqual(moments(), ['exerciseStarted']);
  const cells = row(ex, 1);
  assert.equal(cells.length, 24, '12 numbers, 11 operators and "="');
  assert.equal(cells.at(-1).kind, 'equals');
  assert.deepEqual(ex.frame(), { r: 1, c: 1 });
});

test('levels outside the three start nothing, and a second start is ignored', () => {
  for (const level of [-1, 3, 99]) {
    const { ex, moments } = exercise();
    ex.startExercise(level);
    assert.equal(ex.phase(), 'choosingLevel');
    assert.deepEqual(moments(), []);
  }
  const { ex, moments } = exercise();
  ex.startExercise(0);
  ex.startExercise(1);
  assert.deepEqual(moments(), ['exerciseStarted']);
});

test('the same draws give the same exercise', () => {
  const draws = [];
  const first = exercise((n) => {
    const d = Math.floor(Math.random() * n);
    draws.push(d);
    return d;
  });
  first.ex.startExercise(1);
  const again = exercise((n) => {
    const d = draws.shift();
    assert.ok(d < n);
    return d;
  });
  again.ex.startExercise(1);
  assert.deepEqual(row(again.ex, 1).map((c) => c.caption), row(first.ex, 1).map((c) => c.caption));
});

test('a press and its answers tell their moments in the engine order', () => {
  // Until row 1 holds a multiplication or division.
  let play;
  do {
    play = exercise();
    play.ex.startExercise(1);
  } while (!firstMulDiv(play.ex));
  const { ex, heard, moments } = play;
  const { cell, value } = firstMulDiv(ex);

  ex.press(1, cell.c);
  assert.equal(ex.cell(1, cell.c).colour, core.colour('lime'));
  ex.release(1, cell.c);
  assert.equal(ex.cell(1, cell.c).colour, core.colour('moneyGreen'));
  const asked = heard.find((m) => m.name === 'questionAsked');
  assert.match(asked.caption, /^\d+ [x:] \d+ =$/);
  assert.equal(heardOf(heard, 'questionAsked').how, 'question');
  assert.match(heardOf(heard, 'questionAsked').sentence, / (per|diviso) \d+ uguale$/);

  ex.answer(String(value + 1));
  ex.answer('7x');
  ex.answer('abc');
  ex.answer(String(value));
  assert.deepEqual(moments(), [
    'exerciseStarted', 'questionAsked', 'cellReleased', 'wrongAnswer', 'answerNotANumber',
    'answerDiscarded', 'rightAnswer', ...moments().slice(7),
  ]);
  assert.equal(heard.find((m) => m.name === 'answerNotANumber').message, "'7x' is not a valid integer value.");
  assert.equal(row(ex, 2).some((c) => c.caption === String(value)), true, 'the result is written into row 2');
});

test('the moments that are heard carry the desktop speech\'s sentences', () => {
  const { ex, heard } = exercise();
  ex.startExercise(1);
  const words = row(ex, 1).map((c) => c.word).join(' ');
  assert.deepEqual(heardOf(heard, 'exerciseStarted'), { how: 'announced', sentence: `Nuovo esercizio. Riga 1, ${words}` });
  assert.match(words, / uguale$/);
  const equals = row(ex, 1).at(-1);
  ex.press(1, equals.c);
  ex.release(1, equals.c);
  assert.deepEqual(heardOf(heard, 'questionAsked'), { how: 'question', sentence: 'totale uguale' });
  ex.answer('999999');
  assert.deepEqual(heardOf(heard, 'wrongAnswer'), { how: 'announced', sentence: 'NO! Riprova.' });
});

test('a refused press says why, in the desktop words, and stays red until released', () => {
  const { ex, heard } = exercise();
  ex.startExercise(0);
  ex.press(1, 1);
  const refused = heard.find((m) => m.name === 'choiceRefused');
  assert.equal(refused.reason, 'Questo è un numero. Scegli un\'operazione.');
  assert.deepEqual(heardOf(heard, 'choiceRefused'), { how: 'announced', sentence: refused.reason });
  assert.equal(ex.cell(1, 1).colour, core.colour('red'));
  ex.release(1, 1);
  assert.equal(ex.cell(1, 1).colour, core.colour('moneyGreen'));
});

test('a pointer\'s press whose release nobody hears ends in the core, once', () => {
  const { ex, heard } = exercise();
  ex.startExercise(0);
  ex.press(1, 1);
  ex.endPress();
  assert.equal(ex.cell(1, 1).colour, core.colour('moneyGreen'));
  const released = heard.filter((m) => m.name === 'cellReleased').length;
  assert.equal(released, 1);
  ex.release(1, 1);
  assert.equal(heard.filter((m) => m.name === 'cellReleased').length, released);
});

test('"=" asks for the total at any time, and the total ends the exercise', () => {
  const { ex, heard, moments } = exercise();
  ex.startExercise(1);
  const equals = row(ex, 1).at(-1);
  ex.press(1, equals.c);
  ex.release(1, equals.c);
  assert.equal(heard.find((m) => m.name === 'questionAsked').caption, 'totale =');
  // The total is not known to the test: every candidate but the right one is
  // a wrong answer, so try upwards until the exercise ends.
  for (let guess = 0; ex.phase() === 'asking' && guess < 1_000_000; guess++) ex.answer(String(guess));
  assert.equal(ex.phase(), 'finished');
  const finished = heard.find((m) => m.name === 'exerciseFinished');
  assert.deepEqual(heardOf(heard, 'exerciseFinished'),
                   { how: 'announced', sentence: `Esercizio finito, il risultato è ${finished.result}. Premi Invio su continua.` });
  assert.deepEqual(moments().slice(-2), ['rightAnswer', 'exerciseFinished']);
  // Presses after the end do nothing.
  const before = heard.length;
  ex.press(1, 2);
  assert.equal(heard.length, before);
  ex.nextExercise();
  assert.equal(ex.phase(), 'working');
});

test('the frame moves over the cells a press would reach', () => {
  const { ex } = exercise();
  ex.startExercise(1);
  // A key on the framed cell, as the page hands it over.
  const key = (name, { r, c } = ex.frame()) => ex.keyDown(r, c, name, false, true);
  key('ArrowRight');
  assert.deepEqual(ex.frame(), { r: 1, c: 2 });
  key('End');
  assert.deepEqual(ex.frame(), { r: 1, c: 24 });
  key('ArrowRight');
  assert.deepEqual(ex.frame(), { r: 1, c: 24 });
  key('Home');
  key('ArrowLeft');
  assert.deepEqual(ex.frame(), { r: 1, c: 1 });
  key('a', { r: 5, c: 1 });
  assert.deepEqual(ex.frame(), { r: 1, c: 1 }, 'a hidden cell takes no frame');
});

test('cells outside the board are no cells', () => {
  const { ex, heard } = exercise();
  ex.startExercise(0);
  const before = heard.length;
  for (const [r, c] of [[0, 1], [1, 0], [1, 26], [12, 1], [11, 6]]) {
    assert.equal(ex.cell(r, c), null);
    ex.press(r, c);
    ex.release(r, c);
  }
  assert.equal(heard.length, before);
});

test('texts and layout come from the one table the desktop reads', () => {
  const texts = core.texts();
  assert.equal(texts.information.length, 6);
  assert.equal(texts.information[0], 'Programma in versione sperimentale. -  ver. 0.1');
  assert.deepEqual(texts.levels, ['1', '2', '3']);
  assert.equal(texts.startLevel, 1); // the item "2", as on the desktop
  assert.equal(texts.startHint, 'Dopo aver scelto il grado di difficoltà...');
  const layout = core.layout();
  assert.deepEqual(layout.placements.calc, { left: 400, top: 160, width: 217, height: 41 });
  assert.deepEqual(core.scaledRect(core.cellDesign(1, 1), 768), { left: 49, top: 49, width: 34, height: 31 });
  assert.equal(core.scaledPoints(12, 1080), 26);
  assert.equal(core.colour('teal'), '#008080');
  // The pad's keys as on a telephone: 1 2 3 / 4 5 6 / 7 8 9 / delete 0 OK.
  const digit = (d) => ({ kind: 'digit', digit: d });
  assert.deepEqual(layout.padFaces, [1, 2, 3, 4, 5, 6, 7, 8, 9].map(digit)
    .concat([{ kind: 'delete' }, digit(0), { kind: 'ok' }]));
  assert.equal(layout.padFaces.length, layout.padKeys.length, 'a place for every key');
});

test('the start panel\'s snapshot is what the core answers', () => {
  assert.deepEqual(snapshot.texts, core.texts());
  assert.deepEqual(snapshot.layout, core.layout());
  const colourNames = ['moneyGreen', 'cream', 'lime', 'red', 'blue', 'teal', 'skyBlue', 'silver', 'black',
                       'greyedText'];
  assert.deepEqual(Object.keys(snapshot.colours), colourNames);
  assert.deepEqual(snapshot.colours, core.colours());
  for (const name of colourNames) assert.equal(snapshot.colours[name], core.colour(name), name);
  assert.equal(core.colour('greyedText'), '#6e6e6e', 'a worked cell\'s text, as the window draws it');
});

test('before the core, the layout is scaled and fitted as the core does it', () => {
  const early = coreBeforeTheCore(snapshot, scaling);
  const layout = core.layout();
  const designs = { window: layout.window, ...layout.placements };
  layout.padKeys.forEach((key, i) => { designs[`pad key ${i}`] = key; });
  layout.cellsInRow.forEach((cells, r) => {
    for (let c = 1; c <= cells; c++) designs[`cell ${r + 1},${c}`] = core.cellDesign(r + 1, c);
  });
  // Every M from a sliver of a screen to a wall, halves rounding both ways.
  for (const m of [1, 2, 3, 7, 250, 499, 500, 501, 577, 713, 744, 768, 1000, 1056, 1080, 1440, 2160, 4320]) {
    for (const [name, design] of Object.entries(designs)) {
      assert.deepEqual(early.scaledRect(design, m), core.scaledRect(design, m), `${name} at M = ${m}`);
    }
    assert.equal(early.scaledPoints(layout.fontPoints, m), core.scaledPoints(layout.fontPoints, m), `font at M = ${m}`);
  }
  const screens = {
    'a laptop, the height decides': [768, 1366, 744],
    'a full HD screen': [1080, 1920, 1056],
    'a portrait tablet, the width decides': [1280, 800, 1256],
    'a short wide window, the room decides': [900, 1600, 300],
    'a room of zero sets no limit': [768, 0, 0],
    'a one-pixel window': [1, 1, 1],
    'no screen at all': [0, 0, 0],
    'a video wall': [4320, 7680, 4296],
  };
  for (const [name, screen] of Object.entries(screens)) {
    assert.equal(early.fittedScale(...screen), core.fittedScale(...screen), name);
    assert.equal(early.uprightScale(...screen), core.uprightScale(...screen), `${name}, upright`);
  }
  // The arrangement of a viewport width x height with its room below the
  // menu bar, held either way.
  const viewports = [[1366, 768], [768, 1024], [820, 1180], [390, 844], [360, 640], [600, 960], [1080, 1920],
                     [800, 800], [1, 2], [0, 0]];
  for (const [width, height] of viewports) {
    for (const [w, h] of [[width, height], [height, width]]) {
      assert.equal(early.arrangement(w, h, h - 24), core.arrangement(w, h, h - 24), `${w} x ${h}`);
    }
  }
  assert.equal(core.arrangement(768, 1024, 1000), 'upright');
  assert.equal(core.arrangement(390, 844, 820), 'turnTheDevice');
  assert.equal(core.arrangement(844, 390, 366), 'landscape');
  assert.deepEqual(layout.arrangements, ['landscape', 'upright', 'turnTheDevice']);
  // The upright arrangement's places, scaled as the first one's.
  const upright = { window: layout.upright.window, ...layout.upright.placements };
  layout.upright.padKeys.forEach((key, i) => { upright[`pad key ${i}`] = key; });
  for (const m of [250, 577, 768, 1080]) {
    for (const [name, design] of Object.entries(upright)) {
      assert.deepEqual(early.scaledRect(design, m), core.scaledRect(design, m), `upright ${name} at M = ${m}`);
    }
  }
  assert.deepEqual(early.colour('teal'), core.colour('teal'));
  assert.deepEqual(early.layout(), layout);
});

test('a changed cell carries everything the page draws of it, as the core holds it', () => {
  const { ex, heard } = exercise();
  ex.startExercise(1);
  const told = new Map();
  for (const m of heard.filter((m) => m.name === 'cell')) told.set(`${m.r},${m.c}`, m);
  assert.ok(told.size >= 24, 'row 1 is told cell by cell');
  for (const cell of told.values()) {
    const { name, ...drawn } = cell;
    assert.equal(name, 'cell');
    assert.deepEqual(drawn, ex.cell(cell.r, cell.c), `${cell.r},${cell.c}`);
  }
  assert.equal(told.get('1,1').id, 'La01');
  assert.equal(told.get('1,1').place, 'riga 1, colonna 1');
});

test('a press reaches only a cell that can be chosen, and says so', () => {
  const { ex, moments } = exercise();
  assert.equal(ex.press(1, 1), false, 'no exercise yet');
  ex.startExercise(0);
  assert.equal(ex.press(2, 1), false, 'row 2 is hidden');
  assert.equal(ex.press(0, 1), false, 'no cell');
  assert.deepEqual(moments(), ['exerciseStarted']);
  assert.equal(ex.press(1, 1), true);
  ex.release(1, 1);
  assert.deepEqual(moments(), ['exerciseStarted', 'choiceRefused', 'cellReleased']);
});

test('each key is one call: what it did and where the frame is after it', () => {
  const { ex, moments } = exercise();
  ex.startExercise(1);
  assert.deepEqual(ex.keyDown(1, 1, 'ArrowRight', false, true), { r: 1, c: 2, effect: 'frameMoved' });
  assert.deepEqual(ex.keyDown(1, 2, 'ArrowRight', false, false), { r: 1, c: 2, effect: 'ignored' });
  assert.deepEqual(ex.keyDown(1, 2, '5', false, true), { r: 1, c: 2, effect: 'ignored' });
  // A press on a number whose key will come up where nobody hears it (a
  // box opened): it ends at once, and its key's release is nobody's.
  assert.deepEqual(ex.keyDown(1, 1, ' ', false, true), { r: 1, c: 1, effect: 'taken' });
  ex.endHeldKey();
  assert.equal(ex.keyUp(' ', false), false);
  assert.deepEqual(moments(), ['exerciseStarted', 'choiceRefused', 'cellReleased']);
  assert.deepEqual(ex.keyDown(1, 1, 'End', false, true), { r: 1, c: 24, effect: 'frameMoved' });
  // The "=": Enter presses it, its repeats are its own, and only its own
  // release, not a repeat's, ends the press.
  assert.deepEqual(ex.keyDown(1, 24, 'Enter', false, true), { r: 1, c: 24, effect: 'taken' });
  assert.equal(ex.phase(), 'asking');
  assert.equal(ex.keyDown(0, 0, 'Enter', true, true).effect, 'heldKeyRepeat');
  assert.equal(ex.keyUp('Enter', true), true);
  assert.equal(ex.keyUp(' ', false), false);
  assert.deepEqual(moments().slice(3), ['questionAsked'], 'still held');
  assert.equal(ex.keyUp('Enter', false), true);
  assert.equal(ex.keyUp('Enter', false), false, 'its press is over');
  assert.deepEqual(moments().slice(3), ['questionAsked', 'cellReleased']);
  // A question open: the cells take no key.
  assert.equal(ex.keyDown(1, 24, 'ArrowLeft', false, true).effect, 'ignored');
});

test('the panels that go by themselves stay as long as the core says', () => {
  assert.deepEqual(core.durations(), { noPanelMs: 1000, refusalNoteMs: 2000 });
});

test('an exercise of the kind with brackets is made by its name and played as the core plays it', () => {
  // Level "1": 7 + 3 x ( 33 - 20 : 5 ) = (94)
  const draws = [1, 1, 0, 0, 2, 0, 32, 1, 3, 2, 3, 1, 1, 0, 1, 1, 0, 6, 0, 1, 1];
  const heard = [];
  const ex = new core.Exercise((name, detail) => heard.push({ name, ...detail }), (n) => draws.shift(), 'parentesi');
  assert.equal(ex.kind(), 'parentesi');
  ex.startExercise(0);
  const cells = row(ex, 1);
  assert.deepEqual(cells.map((c) => c.caption).join(' '), '7 + 3 x ( 33 - 20 : 5 ) =');
  const open = cells[4];
  assert.deepEqual([open.kind, open.sign, open.word], ['bracket', '(', 'parentesi tonda aperta']);
  assert.equal(ex.press(1, 5), true);
  ex.release(1, 5);
  const refused = heard.find((m) => m.name === 'choiceRefused');
  assert.equal(refused.reason, "Questa è una parentesi. Scegli un'operazione.");
  assert.deepEqual(heardOf(heard, 'choiceRefused'), { how: 'announced', sentence: refused.reason });
  ex.press(1, 9);
  ex.release(1, 9);
  assert.equal(heard.findLast((m) => m.name === 'questionAsked').caption, '20 : 5 =');
  ex.answer('4');
  assert.equal(ex.currentRow(), 2);
  assert.deepEqual(heardOf(heard, 'rowStarted'), {
    how: 'announced',
    sentence: 'Riga 2, 7 più 3 per parentesi tonda aperta 33 meno 4 parentesi tonda chiusa uguale',
  });
  assert.equal(new core.Exercise(() => {}, null, 'classica').kind(), 'classica');
  assert.equal(new core.Exercise(() => {}, null).kind(), 'classica');
});

test('each kind has its information message', () => {
  const { information, informationOf } = core.texts();
  assert.deepEqual(informationOf.classica, information);
  const brackets = informationOf.parentesi;
  assert.equal(brackets[1], 'Prima si calcolano le operazioni nelle parentesi tonde, poi nelle quadre, poi nelle graffe');
  assert.equal(brackets[2], 'Dentro le parentesi: prima moltiplicazioni e divisioni, poi addizioni e sottrazioni');
  assert.deepEqual([brackets[0], ...brackets.slice(3)], [information[0], ...information.slice(3)]);
});
