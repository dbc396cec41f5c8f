// The web front end's page side, run inside the module (emscripten --pre-js, after the parts
// web/glue_*.js): joins the parts, hands the module's settings to emscripten, and gives the
// page (page.js) and scripts window.twl and the web front end's calls (twl_library.js) TWL.
// What every part reads of the running program is the one object `program`, passed to them.
const TWL = (function () {
  'use strict';

  const program = {
    frontEnd: 0,   // the front end the module's calls go to (0: none yet, or gone)
    state: 0,      // the designer's program state, for the studio's "Draw it in TWL" (0: none)
    ended: null,   // the last screen once the program has ended: { status, rows, pixels }
  };
  const events = twlEvents();
  const turns = twlTurns(program);
  const motion = twlMotion(turns);
  const screen = twlScreen(program, motion);
  motion.onRepaint(screen.present);
  const mirror = twlMirror(screen);
  const sound = twlSound();
  const files = twlFiles(events, twlStorage());
  const started = twlSettlers();  // the module's functions and the folder are there
  const uploads = twlUploads(files, events, started.promise);
  const screenPrints = twlScreenPrints(screen, events.message);
  const printer = twlPrinter(events);
  const title = twlTitle();
  const sharing = twlSharing(program);
  const ended = twlSettlers();
  const keyboard = twlKeyboard(program, screen, {
    type: turns.typeKey,
    screenPrint: screenPrints.screenPrint,
    fullScreen: screen.toggleFullScreen,
    wakeAudio: sound.start,
  });
  const keyBar = twlKeyBar(events, keyboard, turns, () => screen.canvas && screen.canvas.focus());
  const studio = twlStudio(program, sharing, events, { typeKey: keyboard.typeKeyName,
    awaiting: keyBar.state, calmPause: () => (motion.calm() ? motion.calmPause() : 0) });
  events.on('awaiting', mirror.awaiting);
  const explore = twlExplore(program, sharing, events.message, studio, motion);
  events.on('awaiting', explore.followDesign);
  events.on('studio', explore.followDesign);
  const tools = twlTools(program, studio);

  function attach(pointer, keysWaitingPointer, keyTable) {
    program.frontEnd = pointer;
    turns.attach(keysWaitingPointer);
    if (keyTable !== null) keyboard.learnKeys(keyTable);
  }

  function finished(status, lastRows, rgba) {
    program.ended = Object.assign({ status: status }, screen.lastScreen(lastRows, rgba));
    turns.ready.resolve();
    ended.resolve(status);
    turns.release();
    keyBar.ended();
    mirror.changed();
    events.emit('ended', status);
    events.message(status === 0 ? 'TWL has ended. Start it again below.'
      : 'TWL has stopped (status ' + status + '). Start it again below.',
      status === 0 ? 'info' : 'error');
  }

  Module.preRun = (Module.preRun || []).concat([files.mount]);
  Module.arguments = sharing.addressArguments();
  Module.onAbort = function (what) {
    turns.ready.reject(new Error('TWL stopped: ' + what));
    events.message('TWL stopped with an internal error (' + what + '). Reload the page.', 'error');
  };
  Module.onRuntimeInitialized = () => {
    started.resolve();
    explore.start();
    studio.start();
  };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  window.twl = {
    ready: turns.ready.promise,
    ended: ended.promise,
    rows: screen.rows,
    pixels: screen.pixels,
    screenText: mirror.text,
    largeText: mirror.large,
    files: files.list,
    readFile: files.read,
    download: files.download,
    upload: uploads.upload,
    uploadLimit: uploads.limit,
    filesSaved: files.saved,
    screenPrint: screenPrints.screenPrint,
    fullScreen: screen.toggleFullScreen,
    storageKept: files.kept,
    type: turns.typeKey,
    awaiting: keyBar.state,
    capsLock: keyboard.capsLock,
    motion: motion.report,
    setCalmSpin: motion.setCalm,
    frames: screen.frames,
    beeps: sound.beeps,
    waiting: turns.waiting,
    nextWait: turns.nextWait,
    on: events.on,
    shareAddress: sharing.shareAddress,
    addressCode: sharing.addressCode,
    addressPalette: sharing.addressPalette,
    export: tools.exportDesign,
    explore: explore.explore,
    explored: explore.explored,
    thumbnail: explore.thumbnail,
    codeProblem: explore.codeProblem,
    choose: explore.choose,
    gallery: explore.gallery,
    studio: {
      get: studio.get,
      set: studio.set,
      undo: studio.undo,
      redo: studio.redo,
      open: studio.open,
      toTwl: studio.toTwl,
      facts: studio.facts,
      factsOverFrames: studio.factsOverFrames,
      spin: studio.spin,
      address: studio.address,
      rules: studio.rules,
      drawn: studio.drawn,
      fields: studio.fields,
      report: studio.report,
    },
  };

  return {
    attach: attach,
    programState: (state) => { program.state = state; },
    present: () => {
      screen.present();
      mirror.changed();
    },
    wait: turns.wait,
    yieldTurn: turns.yieldTurn,
    takeKey: turns.takeKey,
    beep: sound.beep,
    printed: printer.printed,
    finished: finished,
    message: events.message,
    status: title.show,
    awaiting: (json) => {
      motion.awaiting(json);
      keyBar.awaiting(json);
    },
    filesChanged: files.changed,
  };
})();
