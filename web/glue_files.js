// The design files: the program's current folder /files is kept in the browser's storage
// (IndexedDB). It is filled from there before the program starts and saved there whenever the
// program tells the page it wrote or removed a file (twl_page_files_changed) or a file is
// uploaded; files are listed, read, downloaded and uploaded for the page.
function twlFiles(events) {
  'use strict';

  const FILES = '/files';
  const store = {
    dirty: false,    // a change not yet saved
    syncing: null,   // the running save, a promise
    kept: true,      // false: this browser keeps no files for the page
  };

  function changed() {
    store.dirty = true;
    if (store.syncing === null) setTimeout(save, 0);
  }

  function save() {
    if (store.syncing !== null) return store.syncing;
    if (!store.dirty) return Promise.resolve();
    store.dirty = false;
    store.syncing = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        store.syncing = null;
        if (error) {
          events.message('The design files could not be kept in this browser: ' + error, 'error');
        }
        events.emit('files', list());
        resolve();
        if (store.dirty) save();
      });
    });
    return store.syncing;
  }

  // Resolves once every change so far is kept in the browser's storage.
  async function saved() {
    while (store.dirty || store.syncing !== null) await (store.syncing || save());
  }

  function list() {
    try {
      return FS.readdir(FILES)
        .filter((name) => name !== '.' && name !== '..' &&
          FS.isFile(FS.stat(FILES + '/' + name).mode))
        .sort();
    } catch (error) {
      return [];
    }
  }

  function read(name) {
    return FS.readFile(FILES + '/' + name);
  }

  function download(name) {
    twlDownload(name, new Blob([read(name)], { type: 'application/octet-stream' }));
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
      events.message('"' + name + '" has no name TWL can use: up to 8 letters, digits or ' +
        "! # $ % & ' ( ) - @ ^ _ ` { } ~ before the dot.", 'error');
      return null;
    }
    FS.writeFile(FILES + '/' + stored, bytes);
    changed();
    await saved();
    events.message('Uploaded as ' + stored + ': in TWL, G gets it.');
    return stored;
  }

  // Before the program starts (emscripten's preRun): the browser's storage as the current
  // folder, filled with what it holds.
  function mount() {
    FS.mkdir(FILES);
    try {
      FS.mount(IDBFS, {}, FILES);
    } catch (error) {
      store.kept = false;
    }
    FS.chdir(FILES);
    addRunDependency('twl-files');
    FS.syncfs(true, (error) => {
      if (error) {
        store.kept = false;
        events.message('This browser keeps no files for this page: designs saved now are lost ' +
          'when it closes.', 'error');
      }
      events.emit('files', list());
      removeRunDependency('twl-files');
    });
  }

  return {
    mount: mount,
    changed: changed,
    saved: saved,
    list: list,
    read: read,
    download: download,
    upload: upload,
    kept: () => store.kept,
  };
}
