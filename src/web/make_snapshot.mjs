// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// node make_snapshot.mjs EDITION_DIR LAYOUT_WASM
// Writes EDITION_DIR/js/snapshot.js: what the start panel needs before the
// core has loaded. Every text of the core's table, the layout's table and
// the design's colours, as the built core itself answers them under node;
// and the layout's scaling module (LAYOUT_WASM), in base64, so that the
// page compiles it at once, with no request and no wait. Nothing in it is
// written by hand; the binding's test holds it to what the live core
// answers.
import fs from 'node:fs';
import path from 'node:path';

const [dir, scaling] = process.argv.slice(2);
const { default: Quorvi } = await import(path.join(dir, 'quorvi-core.js'));
const core = await Quorvi({ wasmBinary: fs.readFileSync(path.join(dir, 'quorvi-core.wasm')) });

const snapshot = {
  texts: core.texts(),
  layout: core.layout(),
  colours: core.colours(),
};
const text = `// Generated at build time by src/web/make_snapshot.mjs from the built core.
export const snapshot = ${JSON.stringify(snapshot, null, 1)};
export const scaling = '${fs.readFileSync(scaling).toString('base64')}';
`;
fs.writeFileSync(path.join(dir, 'js', 'snapshot.js'), text);
