// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rest of the page, assembled around the start panel the entry has drawn
// (start.js loads this and hands it the panel): the core, the layout, the
// views and the inputs. The core decides everything of the exercise; each
// view only draws what it is told, and the inputs hand the child's presses,
// keys and answers back.
import { BoardView } from './board_view.js';
import { ExerciseTitle, exercisesAsked } from './class_exercises.js';
import { loadCore } from './core.js';
import { $ } from './dom.js';
import { fitAll } from './fit.js';
import { KeyboardFrame } from './keyboard.js';
import { Layout } from './layout.js';
import { MessageBox } from './message_box.js';
import { Moments } from './moments.js';
import { OfflineRelease } from './offline.js';
import { NoPanel, QuestionPanel, RefusalNote } from './panels.js';
import { PointerInput } from './pointer.js';
import { Speech } from './speech.js';
import { DeviceKeyboard, TouchPad } from './touch.js';

// `start`: the start panel, its OKs held until the exercise is there;
// `handOver`: gives the page the menu and F1, and opens the information
// asked for meanwhile.
export async function assemble(start, handOver) {
  const core = await loadCore();
  // The core's own start and the page's assembly in tasks of their own: on a
  // slow device each is a good part of a frame, and a key or a tap that
  // comes meanwhile is answered between them.
  await nextTask();
  const texts = core.texts();
  const layout = new Layout(core);
  const moments = new Moments();
  const asked = exercisesAsked(core, texts, window.location.search);
  const views = makeViews(core, texts, layout, moments, asked.draws);
  subscribeInOrder(moments, start, views);
  if (asked.name) moments.subscribe(new ExerciseTitle(core, asked.name, views.exercise));
  // A newer release waits for the end of every exercise: this one's too, from
  // the first, which an OK pressed while the core loaded starts at attach().
  const offline = new OfflineRelease(views.exercise, $('continua'));
  moments.subscribe(offline);
  $('board').setAttribute('aria-label', texts.boardName);
  handOver({ showInformation: offerInformation(texts.informationOf[views.exercise.kind()], views.messageBox) });
  await nextTask();
  const relayout = relayoutFor(layout, views);
  relayout();
  window.addEventListener('resize', relayout);
  start.show();
  // The exercise's own OK from here; one pressed while the core was loading
  // starts the exercise now.
  start.attach(views.exercise);
  // For the tests and the benchmark: the page is ready to play.
  document.documentElement.dataset.ready = 'true';
  performance.mark('quorvi-ready');
  // Offline after one visit, and a newer release taken in whole.
  offline.keep();
}

// The browser's next turn: whatever waits (a frame, the child's input) comes
// first.
function nextTask() {
  return new Promise((resolve) => {
    setTimeout(resolve, 0);
  });
}

// The exercise, and every view and input of it. The board hears of every
// changed cell first, as the window's board view does; then every view
// hears the moment. The question panel hands its answer box to those that
// work with it. Of the two inputs' listeners to one event (the window losing
// the focus), the pointer's comes first. `draws`: a class's exercises by
// their name ({name, first}), or undefined for the browser's own draws.
function makeViews(core, texts, layout, moments, draws) {
  let board = null;
  const exercise = new core.Exercise((name, detail) => {
    if (name === 'cell') board.cellChanged(detail);
    else moments.tell(name, detail);
  }, draws, kindOfTheAddress());
  board = new BoardView(layout, $('board'), (r) => exercise.rowInWords(r));
  const pointer = new PointerInput(exercise, board, $('board'));
  const keyboard = new KeyboardFrame(exercise, board, $('board'));
  // A press ends however it ends: a box that opens over it ends it too.
  const messageBox = new MessageBox(texts, () => {
    pointer.endPress();
    keyboard.releaseHeldKey();
  });
  const question = new QuestionPanel(exercise, texts, messageBox);
  const { answerBox } = question;
  const durations = core.durations();
  return {
    exercise, board, keyboard, messageBox, question,
    speech: new Speech($('announcer'), answerBox, $('questionWords')),
    no: new NoPanel(texts, durations),
    note: new RefusalNote(durations),
    pad: new TouchPad(pointer, layout, texts, answerBox),
    deviceKeyboard: new DeviceKeyboard(pointer, answerBox),
  };
}

// The kind of exercise the address asks for: "?parentesi" the expressions
// with brackets (the desktop's --parentesi, the manifest's shortcut), the
// classic one otherwise; the core knows the kinds' names.
function kindOfTheAddress() {
  return new URLSearchParams(window.location.search).has('parentesi') ? 'parentesi' : '';
}

// The order in which the views hear a moment: the speech hears what is
// heard of it before the moment itself, so it knows whether the answer box
// had the focus before the question panel moves it there; the device's
// keyboard is chosen before that focus opens it; then
// the panels, so that the question panel is shown before anything looks for
// it; the pad after the question panel it stands beside; and the keyboard
// frame last, as it takes the focus once every panel is as the moment wants
// it.
function subscribeInOrder(moments, start, views) {
  const { speech, deviceKeyboard, question, no, note, pad, keyboard, messageBox } = views;
  for (const view of [speech, deviceKeyboard, start, question, no, note, pad, keyboard]) moments.subscribe(view);
  moments.subscribe({ internalFault: ({ message }) => messageBox.show(message, 'error') });
}

// The information box of the exercise's kind, from the menu and with F1
// while no box is open.
function offerInformation(information, messageBox) {
  const showInformation = () => messageBox.show(information.join('\n'));
  $('Informazioni1').addEventListener('click', showInformation);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1' && !messageBox.open) {
      event.preventDefault();
      showInformation();
    }
  });
  return showInformation;
}

// While the page asks to be turned the board is not drawn, and the keyboard
// has nowhere to be: it goes back where it was once the device is turned
// (on the level, if the page opened asking).
function relayoutFor(layout, { board, pad, question }) {
  let keyboardBeforeTurning = null;
  return () => {
    if (!layout.measure($('MainMenu1'))) return;
    const turning = layout.arrangement === 'turnTheDevice';
    if (turning && !keyboardBeforeTurning) keyboardBeforeTurning = document.activeElement ?? document.body;
    layout.apply($('clientArea'), [question.answerBox]);
    board.relayout();
    pad.relayout();
    fitAll();
    if (turning || !keyboardBeforeTurning) return;
    const back = keyboardBeforeTurning;
    keyboardBeforeTurning = null;
    if (back !== document.body && back.isConnected && back.offsetParent !== null) back.focus();
    else if (!$('Panel1').hidden) $('livello').querySelector('input:checked')?.focus();
  };
}
