// What the glue tells the page (window.twl.on): messages beside the screen, the list of design
// files, a print that has ended, what the program waits for, its end, what the studio shows;
// and promises the glue settles later.
function twlEvents() {
  'use strict';

  const listeners = { files: [], message: [], printed: [], awaiting: [], ended: [], studio: [] };

  function emit(kind, value) {
    for (const listener of listeners[kind]) listener(value);
  }

  return {
    on: (kind, listener) => listeners[kind].push(listener),
    emit: emit,
    message: (text, kind) => emit('message', { text: text, kind: kind || 'info' }),
  };
}

// A promise with the functions that settle it: { promise, resolve, reject }.
function twlSettlers() {
  'use strict';

  const settlers = {};
  settlers.promise = new Promise((resolve, reject) => {
    settlers.resolve = resolve;
    settlers.reject = reject;
  });
  return settlers;
}
