// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Marks the page ready the way the edition does, so both are timed alike,
// and keeps its files for the next visit as an offline page does.
document.documentElement.dataset.ready = 'true';
performance.mark('quorvi-ready');
navigator.serviceWorker?.register('floor_sw.js');
