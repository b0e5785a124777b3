// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Offline after one visit: the service worker keeps this release's files.
// A newer release, once kept whole, waits for its turn: when it takes over,
// every tab the old one serves is served by it, and a tab that reloads then
// loses whatever is on its board. So it takes over only while no tab of the
// page, in this browser, is in an exercise. Each tab in an exercise holds a
// shared lock of the browser's for it; a tab that finds a release waiting,
// and is in no exercise itself, asks for the same lock alone, and tells the
// release to take over only once it has it; a tab that starts an exercise
// meanwhile sends the release back to wait behind it.
//
// The tabs reload under the new release as soon as they can lose nothing:
// one at its start panel at once; one in an exercise keeps its release to
// the end of it, and one whose exercise is finished keeps the finished board
// until "continua", which then opens the new release's start panel instead
// of a new exercise (the page keeps nothing, not even the level, across a
// reload: the child chooses it again). A browser without such locks cannot
// know of the other tabs: there a tab lets a release take over only from its
// start panel, and a tab in an exercise then keeps it all the same, on the
// files it has already loaded.
const LOCK = 'quorvi-exercise';

export class OfflineRelease {
  #exercise;
  #next;
  #controlled = navigator.serviceWorker?.controller != null;
  #registration = null;
  #inExercise = false;
  #endExercise = null;
  #asking = null;
  #outdated = false;

  // `next` is the button that starts the next exercise ("continua").
  constructor(exercise, next) {
    this.#exercise = exercise;
    this.#next = next;
  }

  // Registers the worker and listens for the releases it finds.
  keep() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.addEventListener('controllerchange', () => this.#replaced());
    document.addEventListener('click', (event) => this.#beforeNext(event), { capture: true });
    navigator.serviceWorker.register('sw.js').then((registration) => {
      this.#registration = registration;
      this.#offerTakeOver();
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker?.addEventListener('statechange', () => this.#offerTakeOver());
      });
    }, () => {});
  }

  exerciseStarted() {
    this.#inExercise = true;
    this.#asking?.abort();
    if (!navigator.locks) return;
    const ends = new Promise((resolve) => { this.#endExercise = resolve; });
    navigator.locks.request(LOCK, { mode: 'shared' }, () => ends).catch(() => {});
  }

  exerciseFinished() {
    this.#inExercise = false;
    this.#endExercise?.();
    this.#endExercise = null;
    this.#offerTakeOver();
  }

  // The release kept whole and waiting for its turn, if any.
  #waiting() {
    const worker = this.#registration?.waiting;
    return worker?.state === 'installed' ? worker : null;
  }

  #offerTakeOver() {
    const worker = this.#waiting();
    if (!worker || this.#inExercise || this.#asking) return;
    if (!navigator.locks) {
      if (this.#exercise.phase() === 'choosingLevel') worker.postMessage('skipWaiting');
      return;
    }
    const asking = new AbortController();
    this.#asking = asking;
    navigator.locks.request(LOCK, { signal: asking.signal }, () => this.#takeOver(worker))
      .then((again) => {
        this.#asking = null;
        if (again) this.#offerTakeOver();
      }, () => { this.#asking = null; });
  }

  // With the lock alone: no tab holds it for an exercise. A tab that began
  // one meanwhile still waits for its share: the release asks again, behind
  // it; this tab's own exercise asks again when it ends. Otherwise the lock
  // is kept until the release has taken over, so that no exercise begins on
  // the old one in between. Whether to ask again.
  async #takeOver(worker) {
    if (this.#inExercise) return false;
    const { pending } = await navigator.locks.query();
    if (this.#inExercise) return false;
    if (pending.some((lock) => lock.name === LOCK && lock.mode === 'shared')) return true;
    if (worker.state !== 'installed') return false;
    await new Promise((resolve) => {
      worker.addEventListener('statechange', () => {
        if (worker.state === 'activated' || worker.state === 'redundant') resolve();
      });
      worker.postMessage('skipWaiting');
    });
    return false;
  }

  // A newer release serves this tab now. The first visit's own worker
  // taking over changes nothing: the page came from the network whole.
  #replaced() {
    if (!this.#controlled) return;
    if (this.#exercise.phase() === 'choosingLevel') window.location.reload();
    else this.#outdated = true;
  }

  #beforeNext(event) {
    if (!this.#outdated || !this.#next.contains(event.target)) return;
    event.stopImmediatePropagation();
    window.location.reload();
  }
}
