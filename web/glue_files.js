// The design files: the program's current folder /files lives in the page's memory, and each
// file in it is also a record of its own in the browser's storage (glue_storage.js). The
// folder is filled from the records before the program starts; afterwards what changed in it
// (written, replaced, removed) is written record by record, compared with what was kept last,
// so a tab never overwrites or drops the files another tab kept. Tabs tell each other what
// they kept (a BroadcastChannel), and each takes the other's files into its folder.
//
// The program saves a file by writing a temporary file, syncing it (fsync), renaming it over the
// old one and syncing the folder; a sync keeps what changed and waits for the storage at most
// its bound, so a storage that fails or stops answering is the program's disk error (57) and a
// message, never a hang.
function twlFiles(events, storage) {
  'use strict';

  const FILES = '/files';
  const TEMPORARY = /^\.twl-save-/;  // a save not yet complete; no other tab is told of it
  const state = {
    kept: new Map(),           // name -> bytes, as the records hold them
    chain: Promise.resolve(),  // the storage work under way, one step after another
    keeping: true,             // false: this browser keeps no files for the page
    channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel('twl-design-files')
      : null,
  };

  function path(name) {
    return FILES + '/' + name;
  }

  // The folder's files, as a Map name -> bytes.
  function folder() {
    const files = new Map();
    for (const name of FS.readdir(FILES)) {
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path(name)).mode)) {
        files.set(name, FS.readFile(path(name)));
      }
    }
    return files;
  }

  // The bytes of the folder's file `name`, or null when it has none.
  function folderBytes(name) {
    try {
      return FS.readFile(path(name));
    } catch (error) {
      return null;
    }
  }

  function same(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i += 1) if (a[i] !== b[i]) return false;
    return true;
  }

  function list() {
    try {
      return Array.from(folder().keys()).filter((name) => !TEMPORARY.test(name)).sort();
    } catch (error) {
      return [];
    }
  }

  function report(error) {
    events.message('The design files could not be kept in this browser (' +
      (error && error.message ? error.message : error) + '): they stay in this page until it ' +
      'closes.', 'error');
  }

  // Runs `step` after the storage work before it; the returned promise fails as the step does.
  function queue(step) {
    const run = state.chain.then(step);
    state.chain = run.catch(() => {});
    return run;
  }

  // Keeps what changed in the folder since it was last kept.
  async function keepChanges() {
    if (!state.keeping) return;
    const now = folder();
    const changes = [];
    for (const entry of now) {
      // (no destructuring in a for-of: emscripten's minifier drops it)
      const name = entry[0];
      const bytes = entry[1];
      if (!same(state.kept.get(name), bytes)) changes.push({ name: name, bytes: bytes });
    }
    for (const name of state.kept.keys()) {
      if (!now.has(name)) changes.push({ name: name, bytes: null });
    }
    if (changes.length === 0) return;
    await storage.apply(changes);
    for (const change of changes) {
      if (change.bytes === null) state.kept.delete(change.name);
      else state.kept.set(change.name, change.bytes);
    }
    const told = changes.filter((change) => !TEMPORARY.test(change.name));
    if (state.channel !== null && told.length > 0) {
      state.channel.postMessage({
        written: told.filter((c) => c.bytes !== null).map((c) => c.name),
        removed: told.filter((c) => c.bytes === null).map((c) => c.name),
      });
    }
  }

  // Resolves once the folder is kept as it is now; fails (with a message) when it could not be.
  function sync() {
    return queue(keepChanges).catch((error) => {
      report(error);
      throw error;
    }).finally(() => events.emit('files', list()));
  }

  // Another tab kept or removed files: this tab's folder takes them. A file this tab has
  // changed and not yet kept is not removed.
  async function takeOthers(told) {
    for (const name of told.removed || []) {
      const bytes = folderBytes(name);
      if (bytes !== null && same(bytes, state.kept.get(name))) FS.unlink(path(name));
      state.kept.delete(name);
    }
    for (const name of told.written || []) {
      const bytes = await storage.read(name);
      if (bytes === undefined) continue;
      FS.writeFile(path(name), bytes);
      state.kept.set(name, bytes);
    }
  }

  if (state.channel !== null) {
    state.channel.onmessage = (event) => {
      queue(() => takeOthers(event.data)).catch(report)
        .finally(() => events.emit('files', list()));
    };
  }

  // Storage cleared while the page is open: the folder follows what the storage holds now. A
  // file it kept and no longer holds goes from the folder (it is not written back); a file
  // changed here and not yet kept stays, and is kept by the next sync.
  async function followStorage() {
    const records = await storage.loadAll();
    let gone = 0;
    const keptBefore = new Map(state.kept);
    for (const name of Array.from(state.kept.keys())) {
      if (records.has(name)) continue;
      const kept = state.kept.get(name);
      state.kept.delete(name);
      const bytes = folderBytes(name);
      if (bytes === null) continue;
      if (same(bytes, kept)) {
        FS.unlink(path(name));
        if (!TEMPORARY.test(name)) gone += 1;
      }
    }
    for (const entry of records) {
      // (no destructuring in a for-of: emscripten's minifier drops it)
      const name = entry[0];
      if (TEMPORARY.test(name)) continue;
      state.kept.set(name, entry[1]);
      const bytes = folderBytes(name);
      // (a file changed here and not yet kept stays as it is)
      if (bytes === null || same(bytes, keptBefore.get(name))) FS.writeFile(path(name), entry[1]);
    }
    if (gone > 0) {
      events.message('This browser\'s storage for the page was cleared: the ' + gone +
        (gone === 1 ? ' file' : ' files') + ' kept before ' + (gone === 1 ? 'is' : 'are') +
        ' gone from the list too.');
    }
  }
  storage.onLost(() => {
    queue(followStorage).catch(report).finally(() => events.emit('files', list()));
  });

  // The program has completed or removed a file (FrontEnd::FilesChanged).
  function changed() {
    sync().catch(() => {});
  }

  // Resolves once every change so far has been kept (or has failed to be).
  async function saved() {
    await sync().catch(() => {});
  }

  function read(name) {
    return FS.readFile(path(name));
  }

  function has(name) {
    return FS.analyzePath(path(name)).exists;
  }

  // Puts `bytes` into the folder as `name` and keeps it; resolves to null when kept, else the
  // reason it could not be.
  async function write(name, bytes) {
    FS.writeFile(path(name), bytes);
    try {
      await sync();
      return state.keeping ? null : 'this browser keeps no files for this page';
    } catch (error) {
      return error && error.message ? error.message : String(error);
    }
  }

  function download(name) {
    twlDownload(name, new Blob([read(name)], { type: 'application/octet-stream' }));
  }

  // The folder's file system: the page's memory, whose sync (the program's fsync) keeps the
  // changes in the browser's storage.
  const folderSystem = Object.assign({}, MEMFS, {
    mount: function () { return MEMFS.mount.apply(null, arguments); },
    syncfs: (mount, populate, done) => {
      sync().then(() => done(null), (error) => done(error));
    },
  });

  // Before the program starts (emscripten's preRun): the folder, filled with the records.
  function mount() {
    FS.mkdir(FILES);
    FS.mount(folderSystem, {}, FILES);
    FS.chdir(FILES);
    addRunDependency('twl-files');
    storage.loadAll().then((records) => {
      const leftovers = [];
      for (const entry of records) {
        // (no destructuring in a for-of: emscripten's minifier drops it)
        const name = entry[0];
        const bytes = entry[1];
        if (TEMPORARY.test(name)) {
          leftovers.push({ name: name, bytes: null });
          continue;
        }
        FS.writeFile(path(name), bytes);
        state.kept.set(name, bytes);
      }
      if (leftovers.length > 0) storage.apply(leftovers).catch(() => {});
    }).catch((error) => {
      state.keeping = false;
      events.message('This browser keeps no files for this page (' + error.message +
        '): designs saved now are lost when it closes.', 'error');
    }).finally(() => {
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
    has: has,
    write: write,
    download: download,
    kept: () => state.keeping,
  };
}
