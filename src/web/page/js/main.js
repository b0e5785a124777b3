// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page assembled: the core, the layout and the views, once the start
// panel is drawn (start.js loads this). The core decides everything of the
// exercise; each view only draws what it is told and hands the child's
// presses, keys and answers back.
import { BoardView } from './board_view.js';
import { loadCore } from './core.js';
import { fitAll } from './fit.js';
import { KeyboardFrame } from './keyboard.js';
import { Layout } from './layout.js';
import { MessageBox } from './message_box.js';
import { Moments } from './moments.js';
import { OfflineRelease } from './offline.js';
import { NoPanel, QuestionPanel, RefusalNote } from './panels.js';
import { Speech } from './speech.js';
import { handOver, start } from './start.js';
import { DeviceKeyboard, TouchPad } from './touch.js';

const $ = (id) => document.getElementById(id);

const core = await loadCore();
const texts = core.texts();
const layout = new Layout(core);
const moments = new Moments();
let board = null;
// The board hears of every changed cell first, as the window's board view
// does; then every view hears the moment.
const exercise = new core.Exercise((name, detail) => {
  if (name === 'cell') board.cellChanged(detail);
  else moments.tell(name, detail);
}, undefined);
board = new BoardView(exercise, layout, $('board'));

const messageBox = new MessageBox(texts, () => endPresses());
const speech = new Speech($('announcer'));
const question = new QuestionPanel(exercise, texts, messageBox);
const no = new NoPanel(texts);
const note = new RefusalNote();
const pad = new TouchPad(board, layout, texts);
const deviceKeyboard = new DeviceKeyboard(board, $('Edit1'));
const keyboard = new KeyboardFrame(exercise, board, $('board'));
// A press ends however it ends: a box that opens over it ends it too.
function endPresses() {
  board.endPress();
  keyboard.releaseHeldKey();
}

// The order in which the views hear a moment: the speech first, as it must
// know whether the answer box had the focus before the question panel moves
// it there; the device's keyboard chosen before that focus opens it; then
// the panels, so that the question panel is shown before anything looks for
// it; the pad after the question panel it stands beside; and the keyboard
// frame last, as it takes the focus once every panel is as the moment wants
// it.
for (const view of [speech, deviceKeyboard, start, question, no, note, pad, keyboard]) moments.subscribe(view);
moments.subscribe({ internalFault: ({ message }) => messageBox.show(message, 'error') });
// A newer release waits for the end of every exercise: this one's too, from
// the first, which an OK pressed while the core loaded starts at attach().
const offline = new OfflineRelease(exercise, $('continua'));
moments.subscribe(offline);

function showInformation() {
  messageBox.show(texts.information.join('\n'));
}
$('board').setAttribute('aria-label', texts.boardName);
$('Informazioni1').addEventListener('click', showInformation);
document.addEventListener('keydown', (event) => {
  if (event.key === 'F1' && !messageBox.open) {
    event.preventDefault();
    showInformation();
  }
});
handOver({ showInformation });

// While the page asks to be turned the board is not drawn, and the keyboard
// has nowhere to be: it goes back where it was once the device is turned
// (on the level, if the page opened asking).
let keyboardBeforeTurning = null;
function relayout() {
  if (!layout.measure($('MainMenu1'))) return;
  const turning = layout.arrangement === 'turnTheDevice';
  if (turning && !keyboardBeforeTurning) keyboardBeforeTurning = document.activeElement ?? document.body;
  layout.apply($('clientArea'));
  board.relayout();
  pad.relayout();
  fitAll();
  if (turning || !keyboardBeforeTurning) return;
  const back = keyboardBeforeTurning;
  keyboardBeforeTurning = null;
  if (back !== document.body && back.isConnected && back.offsetParent !== null) back.focus();
  else if (!$('Panel1').hidden) $('livello').querySelector('input:checked')?.focus();
}
relayout();
window.addEventListener('resize', relayout);

start.show();
// The exercise's own OK from here; one pressed while the core was loading
// starts the exercise now.
start.attach(exercise);
// For the tests and the benchmark: the page is ready to play.
document.documentElement.dataset.ready = 'true';
performance.mark('quorvi-ready');

// Offline after one visit, and a newer release taken in whole.
offline.keep();
