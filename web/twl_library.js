// The page's functions that the web front end calls (declared in src/platform/web/web_page.h).
// Each forwards to the glue object `TWL` of twl_glue.js; the two waits suspend the program
// (Asyncify) until the page resumes it, so a waiting program costs the browser nothing.
mergeInto(LibraryManager.library, {
  twl_page_attach: function (frontEnd, keysWaiting, keyTable) {
    TWL.attach(frontEnd, keysWaiting, keyTable !== 0 ? UTF8ToString(keyTable) : null);
  },
  twl_page_program: function (state) {
    TWL.programState(state);
  },
  twl_page_present: function () {
    TWL.present();
  },
  twl_page_wait: function (timeoutMs, wakeOnKey) {
    return Asyncify.handleSleep(function (wakeUp) {
      TWL.wait(timeoutMs, wakeOnKey !== 0, wakeUp);
    });
  },
  twl_page_yield: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      TWL.yieldTurn(wakeUp);
    });
  },
  twl_page_take_key: function () {
    return TWL.takeKey();
  },
  twl_page_now_ms: function () {
    return performance.now();
  },
  twl_page_beep: function () {
    TWL.beep();
  },
  twl_page_files_changed: function () {
    TWL.filesChanged();
  },
  twl_page_printed: function (path) {
    TWL.printed(UTF8ToString(path));
  },
  twl_page_status: function (status) {
    TWL.status(UTF8ToString(status));
  },
  twl_page_awaiting: function (state) {
    TWL.awaiting(UTF8ToString(state));
  },
  twl_page_message: function (text, isError) {
    TWL.message(UTF8ToString(text), isError !== 0 ? 'error' : 'info');
  },
  twl_page_finished: function (status, rows, rgba) {
    TWL.finished(status, UTF8ToString(rows), rgba);
  },
  // A file's sync (fsync) keeps the folder in the browser's storage; one that could not be kept
  // is an I/O error (EIO), which the program reports as its disk error. (This emscripten's own
  // fd_sync hands the program a function for the error, which it reads as success.)
  fd_sync__deps: ['$SYSCALLS'],
  fd_sync: function (fd) {
    const stream = SYSCALLS.getStreamFromFD(fd);
    return Asyncify.handleSleep(function (wakeUp) {
      const mount = stream.node.mount;
      if (!mount.type.syncfs) {
        wakeUp(0);
        return;
      }
      mount.type.syncfs(mount, false, function (error) {
        wakeUp(error ? 29 : 0);  // EIO
      });
    });
  },
});
