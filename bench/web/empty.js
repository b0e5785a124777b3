// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks its button shown and the page ready the way the edition does, so
// both are timed alike.
document.documentElement.dataset.startShown = 'true';
performance.mark('quorvi-start-shown');
document.documentElement.dataset.ready = 'true';
performance.mark('quorvi-ready');
