// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A control of the page by its id, the name the desktop window gives it.
// Each one is reached from the module that owns it; a module that needs
// another's is handed it.
export const $ = (id) => document.getElementById(id);
