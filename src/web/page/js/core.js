// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's core, compiled to WebAssembly: the same code the desktop
// window runs. Everything the page shows is what it answers.
import Quorvi from '../quorvi-core.js';

export function loadCore() {
  return Quorvi();
}
