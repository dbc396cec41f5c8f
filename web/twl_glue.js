// The web front end's page side, run inside the module (emscripten --pre-js): the canvas, the
// keyboard as the PC gave it, the waits that suspend the program, the beep, the screen-print
// keys, the design files kept in the browser's storage (IndexedDB) and the printer's file.
// The page (page.js) and scripts use it through window.twl.

var TWL = (function () {
  'use strict';

  const WIDTH = 640;
  const HEIGHT = 350;
  const FILES = '/files';    // the current folder: the browser's storage
  const SCAN = 0x1000000;    // a key without a character: its PC scan code in the low byte

  // Keys without a character, as the PC numbered them.
  const SCAN_CODES = {
    Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79,
    ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83,
  };
  const CONTROL_KEYS = { Enter: 13, Backspace: 8, Tab: 9, Escape: 27 };

  const keys = [];
  let waiter = null;          // the suspended program: { wakeUp, onKey, timer }
  let frontEnd = 0;
  let keysWaiting = 0;        // where the front end reads how many keys wait (an int32)
  let canvas = null;          // the screen on the page
  let view = null;            // its drawing context
  let frame = null;           // the frame itself, 640 x 350, on a canvas of its own
  let context = null;         // the frame's drawing context
  let image = null;
  let audio = null;
  let audioFreeAt = 0;
  let beeps = 0;              // beeps asked for so far (a snapshot's "beeps")
  let ended = null;           // the last screen once the program has ended
  let filesDirty = false;
  let syncing = null;         // the running save into IndexedDB, a promise
  let storageKept = true;
  const yieldChannel = new MessageChannel();
  let yieldWakeUp = null;
  let resolveReady;
  let rejectReady;
  let resolveEnded;
  const ready = new Promise((resolve, reject) => { resolveReady = resolve; rejectReady = reject; });
  const endedPromise = new Promise((resolve) => { resolveEnded = resolve; });
  const listeners = { files: [], message: [], printed: [] };
  let idleWaiters = [];       // twl.waiting(): the program waits for a key, none is typed
  let waitWaiters = [];       // twl.nextWait(): the program waits, for a key or a time

  function emit(kind, value) {
    for (const listener of listeners[kind]) listener(value);
  }

  function message(text, kind) {
    emit('message', { text: text, kind: kind || 'info' });
  }

  // ---- the screen

  function present(rgba) {
    if (context === null) return;
    // A new view each time: the heap's buffer is replaced when memory grows.
    image.data.set(HEAPU8.subarray(rgba, rgba + WIDTH * HEIGHT * 4));
    context.putImageData(image, 0, 0);
    showFrame();
  }

  // The screen's canvas holds the frame scaled up by whole numbers, each pixel a block of equal
  // blocks, at least as large as it is shown; the browser scales that smoothly to the page, so
  // every row is as high as every other (a 350-row picture scaled straight to the page would
  // have rows of two heights), as the window does.
  function fitScreen() {
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const across = Math.max(1, Math.ceil(box.width * ratio / WIDTH - 0.01));
    const down = Math.max(1, Math.ceil(box.height * ratio / HEIGHT - 0.01));
    if (canvas.width !== WIDTH * across || canvas.height !== HEIGHT * down) {
      canvas.width = WIDTH * across;
      canvas.height = HEIGHT * down;
    }
    showFrame();
  }

  function showFrame() {
    view.imageSmoothingEnabled = false;
    view.drawImage(frame, 0, 0, canvas.width, canvas.height);
  }

  function rows() {
    const text = ended !== null ? ended.rows : frontEnd ? UTF8ToString(Module._twl_rows(frontEnd)) : '';
    return text === '' ? [] : text.replace(/\n$/, '').split('\n');
  }

  function pixels() {
    if (ended !== null) return new Uint8ClampedArray(ended.pixels);
    if (!frontEnd) return new Uint8ClampedArray(WIDTH * HEIGHT * 4);
    const at = Module._twl_pixels(frontEnd);
    return new Uint8ClampedArray(HEAPU8.slice(at, at + WIDTH * HEIGHT * 4));
  }

  // ---- keys and waits

  function functionKey(number, event) {
    // F1..F10 are 59..68, with Shift 84.., Ctrl 94.., Alt 104..; F11, F12 are 133, 134, with
    // Shift 135/136, Ctrl 137/138, Alt 139/140.
    const level = event.altKey ? 3 : event.ctrlKey ? 2 : event.shiftKey ? 1 : 0;
    if (number <= 10) return SCAN | (59 + (level === 0 ? 0 : 15 + 10 * level) + number - 1);
    return SCAN | (133 + 2 * level + number - 11);
  }

  // The PC's code of a key, or null when the key types nothing (Shift, Caps Lock...) or is the
  // browser's (Ctrl or Alt with a letter).
  function pcKey(event) {
    const key = event.key;
    if (key in CONTROL_KEYS && !event.ctrlKey && !event.altKey && !event.metaKey) {
      return CONTROL_KEYS[key];
    }
    if (key in SCAN_CODES) return SCAN | SCAN_CODES[key];
    const f = /^F([1-9]|1[0-2])$/.exec(key);
    if (f) return functionKey(Number(f[1]), event);
    if ([...key].length !== 1) return null;
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return null;
    return key.codePointAt(0);
  }

  function isScreenPrintKey(event) {
    return event.code === 'PrintScreen' || event.key === 'PrintScreen' ||
      (event.ctrlKey && !event.altKey && event.key === 'F5');
  }

  function isFullScreenKey(event) {
    return (event.key === 'F11' && !event.ctrlKey && !event.altKey && !event.shiftKey) ||
      (event.key === 'Enter' && event.altKey);
  }

  function typedIntoPage(event) {
    const target = event.target;
    return target && (target.tagName === 'TEXTAREA' ||
      (target.tagName === 'INPUT' && target.type !== 'file' && target.type !== 'button'));
  }

  function onKeyDown(event) {
    if (typedIntoPage(event)) return;
    startAudio();
    if (isScreenPrintKey(event)) {
      event.preventDefault();
      screenPrint();
      return;
    }
    if (isFullScreenKey(event)) {
      event.preventDefault();
      toggleFullScreen();
      return;
    }
    const code = pcKey(event);
    if (code === null) return;
    event.preventDefault();
    typeKey(code);
  }

  function countKeys() {
    if (keysWaiting) HEAP32[keysWaiting >> 2] = keys.length;
  }

  // A click or a tap on a menu line "(X) = ..." types its letter, as in the window.
  function onPointerDown(event) {
    startAudio();
    canvas.focus();
    if (!frontEnd || ended !== null) return;
    const box = canvas.getBoundingClientRect();
    const column = 1 + Math.floor((event.clientX - box.left) * 80 / box.width);
    const row = 1 + Math.floor((event.clientY - box.top) * 25 / box.height);
    if (row < 1 || row > 25 || column < 1 || column > 80) return;
    const letter = Module._twl_menu_key(frontEnd, row, column);
    if (letter !== 0) typeKey(letter);
  }

  function typeKey(code) {
    keys.push(code);
    countKeys();
    if (waiter !== null && waiter.onKey) resume();
  }

  function takeKey() {
    const key = keys.length > 0 ? keys.shift() : -1;
    countKeys();
    return key;
  }

  function resume() {
    const w = waiter;
    waiter = null;
    if (w.timer !== null) clearTimeout(w.timer);
    w.wakeUp();
  }

  function settle(list) {
    for (const resolve of list) resolve();
  }

  function wait(timeoutMs, onKey, wakeUp) {
    // The first wait: the first menu is drawn (or the design of the address, which is followed
    // by the view delay's waits).
    resolveReady();
    waiter = { wakeUp: wakeUp, onKey: onKey, timer: null };
    const waits = waitWaiters;
    waitWaiters = [];
    settle(waits);
    if (onKey && keys.length === 0) {
      const idle = idleWaiters;
      idleWaiters = [];
      settle(idle);
    }
    if (onKey && keys.length > 0) {
      resume();
      return;
    }
    if (timeoutMs >= 0) waiter.timer = setTimeout(resume, timeoutMs);
  }

  // Resolves once the program waits for a key and none is left to take (at once when it does).
  function waiting() {
    return new Promise((resolve) => {
      if (ended !== null || (waiter !== null && waiter.onKey && keys.length === 0)) resolve();
      else idleWaiters.push(resolve);
    });
  }

  // Resolves at the program's next wait, for a key or for a time.
  function nextWait() {
    return new Promise((resolve) => waitWaiters.push(resolve));
  }

  // One turn of the browser without the four-millisecond floor of nested timers.
  yieldChannel.port1.onmessage = function () {
    const wakeUp = yieldWakeUp;
    yieldWakeUp = null;
    wakeUp();
  };
  function yieldTurn(wakeUp) {
    yieldWakeUp = wakeUp;
    yieldChannel.port2.postMessage(0);
  }

  // ---- sound

  function startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (audio === null) audio = new Context();
    if (audio.state === 'suspended') audio.resume();
  }

  function beep() {
    beeps += 1;
    if (audio === null) startAudio();
    if (audio === null) return;
    // Beeps are dropped rather than piled up once a second of them waits to play.
    const now = audio.currentTime;
    const start = Math.max(now, audioFreeAt);
    if (start - now > 1) return;
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 800;
    gain.gain.value = 0.05;
    tone.connect(gain).connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.1);
    audioFreeAt = start + 0.13;
  }

  // ---- screen prints, full screen, downloads

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // SCREEN01.PNG, SCREEN02.PNG...: the number goes on from the last one this browser saved.
  function nextScreenPrintName() {
    let number = Number(localStorage.getItem('twl.screenPrint') || '0') % 99 + 1;
    localStorage.setItem('twl.screenPrint', String(number));
    return 'SCREEN' + String(number).padStart(2, '0') + '.PNG';
  }

  function screenPrint() {
    if (canvas === null) return;
    const name = nextScreenPrintName();
    // The frame as shown, 640 x 350 through the palette.
    frame.toBlob((blob) => {
      if (blob) download(name, blob);
      message('Screen print ' + name + ' downloaded.');
    }, 'image/png');
  }

  function toggleFullScreen() {
    const box = document.getElementById('screen-box') || canvas;
    if (!box) return;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (box.requestFullscreen) box.requestFullscreen().catch(() => {});
  }

  // ---- the design files in the browser's storage

  function markFilesChanged() {
    filesDirty = true;
    if (syncing === null) setTimeout(saveFiles, 0);
  }

  function saveFiles() {
    if (syncing !== null) return syncing;
    if (!filesDirty) return Promise.resolve();
    filesDirty = false;
    syncing = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        syncing = null;
        if (error) message('The design files could not be kept in this browser: ' + error, 'error');
        emit('files', listFiles());
        resolve();
        if (filesDirty) saveFiles();
      });
    });
    return syncing;
  }

  // Resolves once every change so far is kept in the browser's storage.
  async function filesSaved() {
    while (filesDirty || syncing !== null) await (syncing || saveFiles());
  }

  function watchFiles() {
    const written = (stream) => stream && (stream.flags & 3) !== 0;
    const wrap = (name, changes) => {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(FS, arguments);
        if (changes.apply(null, arguments)) markFilesChanged();
        return result;
      };
    };
    wrap('close', written);
    wrap('unlink', () => true);
    wrap('rename', () => true);
    wrap('mkdir', () => true);
    wrap('rmdir', () => true);
  }

  function listFiles() {
    try {
      return FS.readdir(FILES)
        .filter((name) => name !== '.' && name !== '..' &&
          FS.isFile(FS.stat(FILES + '/' + name).mode))
        .sort();
    } catch (error) {
      return [];
    }
  }

  function readFile(name) {
    return FS.readFile(FILES + '/' + name);
  }

  function downloadFile(name) {
    download(name, new Blob([readFile(name)], { type: 'application/octet-stream' }));
  }

  // The designer's own rule for a name DOS could hold. A plain call, never ccall: ccall takes
  // the suspended program for one of its own.
  function isDosName(name) {
    const size = lengthBytesUTF8(name) + 1;
    const text = Module._malloc(size);
    stringToUTF8(name, text, size);
    const ok = Module._twl_is_dos_name(text) !== 0;
    Module._free(text);
    return ok;
  }

  // The stored name of an uploaded file: its name up to the first dot in upper case, as TWL
  // names its files, with .T^W; null when DOS could not hold that name.
  function storedName(uploaded) {
    const base = uploaded.replace(/^.*[\\/]/, '').split('.')[0].replace(/[a-z]/g,
      (c) => c.toUpperCase());
    if (base === '' || !isDosName(base)) return null;
    return base + '.T^W';
  }

  // Stores an uploaded design file, byte for byte; returns its stored name, or null.
  async function upload(name, bytes) {
    const stored = storedName(name);
    if (stored === null) {
      message('"' + name + '" has no name TWL can use: up to 8 letters, digits or ' +
        "! # $ % & ' ( ) - @ ^ _ ` { } ~ before the dot.", 'error');
      return null;
    }
    FS.writeFile(FILES + '/' + stored, bytes);
    markFilesChanged();
    await filesSaved();
    message('Uploaded as ' + stored + ': in TWL, G gets it.');
    return stored;
  }

  function mountFiles() {
    FS.mkdir(FILES);
    try {
      FS.mount(IDBFS, {}, FILES);
    } catch (error) {
      storageKept = false;
    }
    FS.chdir(FILES);
    addRunDependency('twl-files');
    FS.syncfs(true, (error) => {
      if (error) {
        storageKept = false;
        message('This browser keeps no files for this page: designs saved now are lost ' +
          'when it closes.', 'error');
      }
      watchFiles();
      emit('files', listFiles());
      removeRunDependency('twl-files');
    });
  }

  // ---- the printer

  function printed(path) {
    let bytes;
    try {
      bytes = FS.readFile(path);
      FS.unlink(path);
    } catch (error) {
      return;  // nothing was printed
    }
    if (bytes.length === 0) return;
    emit('printed', { name: 'LPT1.PRN', bytes: bytes, text: new TextDecoder('latin1').decode(bytes) });
  }

  // ---- the page's title: what the program is doing

  // Setting the title costs a little each time, so only the last status before the browser's
  // next turn is shown.
  let title = null;
  function status(text) {
    if (title === null) setTimeout(() => {
      document.title = title === '' ? 'TWL' : 'TWL - ' + title;
      title = null;
    }, 0);
    title = text;
  }

  // ---- sharing: a design in the page's address

  // The design code of "#d=CODE" in the address, or null.
  function addressCode() {
    const match = /^#d=(.*)$/.exec(location.hash);
    if (!match) return null;
    try {
      return decodeURIComponent(match[1]);
    } catch (error) {
      return match[1];  // a stray "%": the codec says what is wrong with it
    }
  }

  // The address of this page carrying the current design, or null when none is drawn yet.
  function shareAddress() {
    if (!frontEnd) return null;
    const code = UTF8ToString(Module._twl_design_code(frontEnd));
    if (code === '') return null;
    return location.href.replace(/#.*$/, '') + '#d=' + code;
  }

  // ---- the program's start and end

  function attach(pointer, keysWaitingPointer) {
    frontEnd = pointer;
    keysWaiting = keysWaitingPointer;
    countKeys();
  }

  function finished(status, lastRows, rgba) {
    ended = { status: status, rows: lastRows,
      pixels: HEAPU8.slice(rgba, rgba + WIDTH * HEIGHT * 4) };
    resolveReady();
    resolveEnded(status);
    settle(idleWaiters.concat(waitWaiters));
    idleWaiters = [];
    waitWaiters = [];
    message(status === 0 ? 'TWL has ended. Reload the page to start it again.'
      : 'TWL has stopped (status ' + status + '). Reload the page to start it again.',
      status === 0 ? 'info' : 'error');
  }

  function start() {
    canvas = document.getElementById('screen');
    if (canvas) {
      view = canvas.getContext('2d');
      frame = document.createElement('canvas');
      frame.width = WIDTH;
      frame.height = HEIGHT;
      context = frame.getContext('2d');
      image = context.createImageData(WIDTH, HEIGHT);
      canvas.addEventListener('pointerdown', onPointerDown);
      new ResizeObserver(fitScreen).observe(canvas);
    }
    window.addEventListener('keydown', onKeyDown);
  }

  Module.preRun = (Module.preRun || []).concat([mountFiles]);
  if (addressCode() !== null) Module.arguments = ['--design', addressCode()];
  Module.onAbort = function (what) {
    rejectReady(new Error('TWL stopped: ' + what));
    message('TWL stopped with an internal error (' + what + '). Reload the page.', 'error');
  };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  start();

  window.twl = {
    ready: ready,
    ended: endedPromise,
    rows: rows,
    pixels: pixels,
    files: listFiles,
    readFile: readFile,
    download: downloadFile,
    upload: upload,
    filesSaved: filesSaved,
    screenPrint: screenPrint,
    fullScreen: toggleFullScreen,
    storageKept: () => storageKept,
    type: typeKey,
    beeps: () => beeps,
    waiting: waiting,
    nextWait: nextWait,
    on: (kind, listener) => listeners[kind].push(listener),
    shareAddress: shareAddress,
    addressCode: addressCode,
  };

  return {
    attach: attach, present: present, wait: wait, yieldTurn: yieldTurn, takeKey: takeKey,
    beep: beep, printed: printed, finished: finished, message: message, status: status,
  };
})();
