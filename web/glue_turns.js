// The program's turns: the keys typed and not yet taken, the waits that suspend the program
// (Asyncify) until a key or a time resumes it, the yields that give the browser one turn, and
// the promises of window.twl that follow them (ready, waiting, nextWait); who wants to know
// when the keys not yet taken change (the key bar's sign of keys TWL has not read).
function twlTurns(program) {
  'use strict';

  const keys = [];
  const turn = {
    waiter: null,        // the suspended program: { wakeUp, onKey, timer }
    yieldWakeUp: null,   // the program yielding one turn
    keysWaiting: 0,      // where the front end reads how many keys wait (an int32)
  };
  const ready = twlSettlers();
  const idleWaiters = [];  // waiting(): the program waits for a key, none is typed
  const waitWaiters = [];  // nextWait(): the program waits, for a key or a time
  const yieldChannel = new MessageChannel();
  const keysListeners = [];

  function attach(keysWaiting) {
    turn.keysWaiting = keysWaiting;
    countKeys();
  }

  // The keys not yet taken changed: one typed (`taken` null) or `taken` taken by the program.
  function countKeys(taken = null) {
    if (turn.keysWaiting) HEAP32[turn.keysWaiting >> 2] = keys.length;
    for (const listener of keysListeners) listener(taken);
  }

  function typeKey(code) {
    keys.push(code);
    countKeys();
    if (turn.waiter !== null && turn.waiter.onKey) resume();
  }

  // The program polls for keys often (a drawing at every pass): only a key taken is news.
  function takeKey() {
    if (keys.length === 0) return -1;
    const key = keys.shift();
    countKeys(key);
    return key;
  }

  function resume() {
    const w = turn.waiter;
    turn.waiter = null;
    if (w.timer !== null) clearTimeout(w.timer);
    w.wakeUp();
  }

  // Resolves every promise of `list` and empties it.
  function settle(list) {
    for (const resolve of list.splice(0)) resolve();
  }

  function wait(timeoutMs, onKey, wakeUp) {
    // The first wait: the first menu is drawn (or the design of the address, which is followed
    // by the view delay's waits).
    ready.resolve();
    turn.waiter = { wakeUp: wakeUp, onKey: onKey, timer: null };
    settle(waitWaiters);
    if (onKey && keys.length === 0) settle(idleWaiters);
    if (onKey && keys.length > 0) {
      resume();
      return;
    }
    if (timeoutMs >= 0) turn.waiter.timer = setTimeout(resume, timeoutMs);
  }

  // Resolves once the program waits for a key and none is left to take (at once when it does).
  function waiting() {
    return new Promise((resolve) => {
      if (program.ended !== null ||
          (turn.waiter !== null && turn.waiter.onKey && keys.length === 0)) resolve();
      else idleWaiters.push(resolve);
    });
  }

  // Resolves at the program's next wait, for a key or for a time.
  function nextWait() {
    return new Promise((resolve) => waitWaiters.push(resolve));
  }

  // One turn of the browser without the four-millisecond floor of nested timers.
  yieldChannel.port1.onmessage = function () {
    const wakeUp = turn.yieldWakeUp;
    turn.yieldWakeUp = null;
    wakeUp();
  };
  function yieldTurn(wakeUp) {
    turn.yieldWakeUp = wakeUp;
    yieldChannel.port2.postMessage(0);
  }

  // The program has ended: whoever waits for a turn of it waits no longer.
  function release() {
    settle(idleWaiters.splice(0).concat(waitWaiters.splice(0)));
  }

  return {
    ready: ready,
    attach: attach,
    typeKey: typeKey,
    takeKey: takeKey,
    wait: wait,
    waiting: waiting,
    nextWait: nextWait,
    yieldTurn: yieldTurn,
    release: release,
    pending: () => keys.slice(),
    onKeysChanged: (listener) => keysListeners.push(listener),
  };
}
