// SPDX-FileCopyrightText: 2026 The Quorvi developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's moments, as the core tells them, handed to every view in
// the order it subscribed. A view implements the moments it cares for, by
// their names (questionAsked, wrongAnswer, ...), each with the core's detail.
export class Moments {
  #views = [];

  subscribe(view) {
    this.#views.push(view);
  }

  tell(name, detail) {
    for (const view of this.#views) {
      if (typeof view[name] === 'function') view[name](detail);
    }
  }
}
