// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The hint, sought off the page's thread: a game of its own, from the same
// module as the page's (its script comes before this one in the worker's
// blob), opens the position the page sends as text and answers the hint's
// kind and square; the page shows it, or drops it when its board changed.
"use strict";

const game = QueensModule();
self.onmessage = (event) => {
  const { asked, question, mostMs } = event.data;
  game.then((wasm) => {
    const bytes = new TextEncoder().encode(question);
    wasm.HEAPU8.set(bytes, wasm._queens_text_room(bytes.length));
    if (wasm._queens_open_position(bytes.length) !== 1) {
      self.postMessage({ asked, kind: -1, square: -1 });
      return;
    }
    wasm._queens_set_hint_tries(-1);  // as the window: the time alone bounds a hint
    const kind = wasm._queens_hint(mostMs);
    self.postMessage({ asked, kind, square: wasm._queens_hint_square() });
  }, () => self.postMessage({ asked, failed: true }));
};
