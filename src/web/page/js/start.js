// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start panel, drawn before the core has loaded. Its texts, the design's
// colours and the layout's table are what the built core answered when the
// edition was built (snapshot.js); its place comes from the core's own
// scaling, compiled alone into a module of a kilobyte that the snapshot
// carries. The child may choose a level and press OK at once: a press made
// before the core is there is held and handed to it, in its order, as soon
// as it is; the core then decides as always. The rest of the page, the core
// with it, loads once the panel is on the screen, so none of it stands
// before the panel's first frame.
import { keepTheKeyboard } from './default_buttons.js';
import { fitAll, setFittedText } from './fit.js';
import { coreBeforeTheCore, Layout } from './layout.js';
import { scaling, snapshot } from './snapshot.js';

const $ = (id) => document.getElementById(id);

// Panel1: the level and its OK (Enter anywhere in the panel), then hidden
// for the rest of the run; "continua" after every exercise.
export class StartPanel {
  #exercise = null;
  #held = [];
  #shown = false;
  #startLevel;

  constructor(texts) {
    this.#startLevel = texts.startLevel;
    setFittedText($('Label3'), texts.startHint);
    setFittedText($('Label2'), texts.clickHint);
    const group = $('livello');
    group.querySelector('legend').textContent = texts.levelTitle;
    texts.levels.forEach((level, index) => {
      const label = document.createElement('label');
      const item = document.createElement('input');
      item.type = 'radio';
      item.name = 'livello';
      item.value = String(index);
      item.checked = index === texts.startLevel;
      item.setAttribute('aria-description', texts.keyboardInstructions);
      label.append(item, level);
      group.append(label);
    });
    setFittedText($('BitBtn2'), texts.ok);
    $('Panel1').addEventListener('submit', (event) => {
      event.preventDefault();
      this.#start(this.level());
    });
    setFittedText($('continua'), texts.continua);
    $('continua').addEventListener('click', () => this.#exercise.nextExercise());
  }

  // The exercise from now on: every OK held until now goes to it first.
  attach(exercise) {
    this.#exercise = exercise;
    for (const level of this.#held.splice(0)) exercise.startExercise(level);
  }

  level() {
    return Number($('livello').querySelector('input:checked')?.value ?? this.#startLevel);
  }

  // The client area is laid out: the panel is shown with the selected level
  // focused, once; later layouts leave the focus where the child put it.
  show() {
    if (this.#shown) return;
    this.#shown = true;
    document.body.classList.remove('loading');
    $('livello').querySelector('input:checked')?.focus();
    // For the tests and the benchmark: the start panel is drawn.
    document.documentElement.dataset.startShown = 'true';
    performance.mark('quorvi-start-shown');
  }

  exerciseStarted() {
    $('Panel1').hidden = true;
    $('continua').hidden = true;
  }

  // With the focus on it, Enter starts the next exercise.
  exerciseFinished() {
    $('continua').hidden = false;
    $('continua').focus();
  }

  #start(level) {
    if (this.#exercise) this.#exercise.startExercise(level);
    else this.#held.push(level);
  }
}

export const start = new StartPanel(snapshot.texts);
keepTheKeyboard([$('BitBtn1'), $('BitBtn2')]);
$('caption').textContent = snapshot.texts.caption;
$('turnNotice').textContent = snapshot.texts.turnTheDevice;
$('Informazioni1').textContent = snapshot.texts.menuItem;
// A menu takes no keyboard focus: the box gives it back to where it was.
$('Informazioni1').addEventListener('mousedown', (event) => event.preventDefault());

// The information box, asked for from the menu or with F1 before the page
// can open it, opens as soon as it can.
const early = new AbortController();
let informationAsked = false;
$('Informazioni1').addEventListener('click', () => { informationAsked = true; }, { signal: early.signal });
document.addEventListener('keydown', (event) => {
  if (event.key !== 'F1') return;
  event.preventDefault();
  informationAsked = true;
}, { signal: early.signal });

// The page takes the menu and F1 over from here.
export function handOver({ showInformation }) {
  early.abort();
  if (informationAsked) showInformation();
}

// The rest once the panel is on the screen: fetching, compiling and
// starting the core before then would hold the panel's first frame back.
// Half a second at most, should that frame be slow in coming (the text kept
// invisible while its face downloads, or a page opened behind another tab).
function afterTheFirstFrame(then) {
  let started = false;
  const once = () => {
    if (started) return;
    started = true;
    then();
  };
  if (PerformanceObserver.supportedEntryTypes?.includes('paint')) {
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      once();
    }).observe({ type: 'paint', buffered: true });
  } else {
    requestAnimationFrame(() => setTimeout(once));
  }
  setTimeout(once, 500);
}

function loadTheRest() {
  import('./main.js');
}

// Should the panel not be drawn here, the page draws it once the core is
// there, as it lays out everything else.
try {
  const layout = new Layout(coreBeforeTheCore(snapshot, scaling));
  layout.measure($('MainMenu1'));
  layout.apply($('clientArea'));
  fitAll();
  start.show();
} finally {
  afterTheFirstFrame(loadTheRest);
}
