// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design scaled to the viewport as the desktop window scales it to the
// screen: M is the viewport's height, unless the room below the menu bar is
// too small for the layout at that scale; every control then stands at its
// design place scaled by M / 500, edges rounded as the core rounds them.
// A viewport held upright takes the core's second arrangement (the board
// across the width, the panels below it), or, too narrow for cells a finger
// can choose, asks to be turned: the core says which.
// The design's colours, each the custom property of its name in the core's
// table (teal as --teal, greyedText as --greyed-text).
function cssName(name) {
  return `--${name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)}`;
}

export function place(element, rect) {
  element.dataset.placed = '';
  element.style.left = `${rect.left}px`;
  element.style.top = `${rect.top}px`;
  element.style.width = `${rect.width}px`;
  element.style.height = `${rect.height}px`;
}

// The core's answers a layout asks for, before the core has loaded: the
// snapshot's (what the built core answered, js/snapshot.js) and those of the
// core's own scaling, compiled alone into the small module `scaling` (in
// base64), which compiles at once, in the task that asks. The module gives
// an arrangement as its number, which the core's table names.
export function coreBeforeTheCore(snapshot, scaling) {
  const bytes = Uint8Array.from(atob(scaling), (c) => c.charCodeAt(0));
  const scale = new WebAssembly.Instance(new WebAssembly.Module(bytes)).exports;
  scale._initialize();
  return {
    layout: () => snapshot.layout,
    colour: (name) => snapshot.colours[name],
    colours: () => snapshot.colours,
    fittedScale: (screenHeight, roomWidth, roomHeight) => scale.fittedScale(screenHeight, roomWidth, roomHeight),
    uprightScale: (screenHeight, roomWidth, roomHeight) => scale.uprightScale(screenHeight, roomWidth, roomHeight),
    arrangement: (width, height, roomHeight) =>
      snapshot.layout.arrangements[scale.arrangementFor(width, height, roomHeight)],
    scaledPoints: (points, m) => scale.scaledPoints(points, m),
    scaledRect: ({ left, top, width, height }, m) => ({
      left: scale.scaledLeft(left, top, width, height, m),
      top: scale.scaledTop(left, top, width, height, m),
      width: scale.scaledWidth(left, top, width, height, m),
      height: scale.scaledHeight(left, top, width, height, m),
    }),
  };
}

export class Layout {
  #core;
  #design;
  #table; // the arrangement's: window, placements, padKeys, boardShift
  #arrangement = '';
  #m = 0;

  constructor(core) {
    this.#core = core;
    this.#design = core.layout();
    this.#table = this.#design;
    const root = document.documentElement.style;
    for (const [name, colour] of Object.entries(core.colours())) root.setProperty(cssName(name), colour);
  }

  get m() {
    return this.#m;
  }

  // 'landscape', 'upright' or 'turnTheDevice'.
  get arrangement() {
    return this.#arrangement;
  }

  // The arrangement and scale for the viewport now: false when they are the
  // ones laid out.
  measure(menuBar) {
    const { innerWidth: width, innerHeight: height } = window;
    const room = height - menuBar.offsetHeight;
    const arrangement = this.#core.arrangement(width, height, room);
    const m = arrangement === 'upright' ? this.#core.uprightScale(height, width, room)
                                        : this.#core.fittedScale(height, width, room);
    if (m === this.#m && arrangement === this.#arrangement) return false;
    this.#m = m;
    this.#arrangement = arrangement;
    this.#table = arrangement === 'upright' ? this.#design.upright : this.#design;
    return true;
  }

  scaled(design) {
    return this.#core.scaledRect(design, this.#m);
  }

  // The client area and every control in the design's table. A box in
  // `ownHeight` (the question panel's answer box) then takes the height that
  // fits its scaled font instead of the table's.
  apply(clientArea, ownHeight = []) {
    document.body.dataset.arrangement = this.#arrangement;
    const turn = document.getElementById('turnNotice');
    if (turn) turn.hidden = this.#arrangement !== 'turnTheDevice';
    const { window: designWindow } = this.#table;
    const area = this.scaled({ left: 0, top: 0, width: designWindow.width, height: designWindow.height });
    clientArea.style.width = `${area.width}px`;
    clientArea.style.height = `${area.height}px`;
    const points = this.#core.scaledPoints(this.#design.fontPoints, this.#m);
    document.documentElement.style.setProperty('--cell-font', `${points}pt`);
    // The window's own font keeps its size on every larger screen, as on the
    // desktop; on a smaller one it shrinks with the panels it is written in,
    // which would otherwise spill it out of them.
    const windowPoints = Math.min(points, this.#design.fontPoints);
    document.documentElement.style.setProperty('--window-font', `${windowPoints}pt`);
    for (const [name, design] of Object.entries(this.#table.placements)) {
      const control = document.getElementById(name);
      if (control) place(control, this.scaled(design));
    }
    for (const box of ownHeight) box.style.height = '';
  }

  cellRect(r, c) {
    const design = this.#core.cellDesign(r, c);
    const shift = this.#table.boardShift;
    return this.scaled({ ...design, left: design.left - shift, top: design.top - shift });
  }

  padKeyRect(index) {
    return this.scaled(this.#table.padKeys[index]);
  }

  // What each key of the pad types, in reading order: { kind, digit }.
  get padFaces() {
    return this.#design.padFaces;
  }

  get cellsInRow() {
    return this.#design.cellsInRow;
  }
}
