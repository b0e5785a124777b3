// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks the page ready the way the edition does, so both are timed alike.
document.documentElement.dataset.ready = 'true';
performance.mark('quorvi-ready');
