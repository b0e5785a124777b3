// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design scaled to the viewport as the desktop window scales it to the
// screen: M is the viewport's height, unless the room below the menu bar is
// too small for the layout at that scale; every control then stands at its
// design place scaled by M / 500, edges rounded as the core rounds them.
// The design's colours the page takes from the core, as custom properties.
export const colourNames = ['moneyGreen', 'cream', 'lime', 'red', 'blue', 'teal', 'skyBlue', 'silver'];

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
// base64), which compiles at once, in the task that asks.
export function coreBeforeTheCore(snapshot, scaling) {
  const bytes = Uint8Array.from(atob(scaling), (c) => c.charCodeAt(0));
  const scale = new WebAssembly.Instance(new WebAssembly.Module(bytes)).exports;
  scale._initialize();
  return {
    layout: () => snapshot.layout,
    colour: (name) => snapshot.colours[name],
    fittedScale: (screenHeight, roomWidth, roomHeight) => scale.fittedScale(screenHeight, roomWidth, roomHeight),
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
  #m = 0;

  constructor(core) {
    this.#core = core;
    this.#design = core.layout();
    const root = document.documentElement.style;
    for (const name of colourNames) root.setProperty(cssName(name), core.colour(name));
  }

  get m() {
    return this.#m;
  }

  // The scale for the viewport now: false when it is the one laid out.
  measure(menuBar) {
    const room = window.innerHeight - menuBar.offsetHeight;
    const m = this.#core.fittedScale(window.innerHeight, window.innerWidth, room);
    if (m === this.#m) return false;
    this.#m = m;
    return true;
  }

  scaled(design) {
    return this.#core.scaledRect(design, this.#m);
  }

  // The client area and every control in the design's table.
  apply(clientArea) {
    const area = this.scaled({ left: 0, top: 0, width: this.#design.window.width, height: this.#design.window.height });
    clientArea.style.width = `${area.width}px`;
    clientArea.style.height = `${area.height}px`;
    const points = this.#core.scaledPoints(this.#design.fontPoints, this.#m);
    document.documentElement.style.setProperty('--cell-font', `${points}pt`);
    for (const [name, design] of Object.entries(this.#design.placements)) {
      const control = document.getElementById(name);
      if (control) place(control, this.scaled(design));
    }
    // The answer box takes the height that fits its scaled font.
    document.getElementById('Edit1').style.height = '';
  }

  cellRect(r, c) {
    return this.scaled(this.#core.cellDesign(r, c));
  }

  padKeyRect(index) {
    return this.scaled(this.#design.padKeys[index]);
  }

  get cellsInRow() {
    return this.#design.cellsInRow;
  }
}
