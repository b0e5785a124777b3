// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry, its first module: it draws the start panel before the
// core has loaded, then loads the rest and hands it the panel. The panel's
// texts, the design's colours and the layout's table are what the built
// core answered when the edition was built (snapshot.js); its place comes
// from the core's own scaling, compiled alone into a module of a kilobyte
// that the snapshot carries. The rest of the page, the core with it, loads
// once the panel is on the screen, so none of it stands before the panel's
// first frame.
import { keepTheKeyboard } from './default_buttons.js';
import { $ } from './dom.js';
import { fitAll } from './fit.js';
import { coreBeforeTheCore, Layout } from './layout.js';
import { scaling, snapshot } from './snapshot.js';
import { StartPanel } from './start_panel.js';

const start = new StartPanel(snapshot.texts);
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
function handOver({ showInformation }) {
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
  import('./main.js').then(({ assemble }) => assemble(start, handOver));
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
