// The design files' records in the browser's storage (IndexedDB): one record a file, its bytes
// under its name, written and deleted one by one. A database closed under the page (its
// storage cleared while the page is open) is opened again; every request is bounded in time,
// so a storage that stops answering is a failure, never a wait without end.
function twlStorage() {
  'use strict';

  const DATABASE = 'twl-design-files';
  const STORE = 'files';
  const BOUND_MS = 5000;
  // The folder the page kept before, whole, in emscripten's own store (read once, when this
  // store is new, so that nothing kept there is lost).
  const EARLIER = { database: '/files', store: 'FILE_DATA', prefix: '/files/' };
  const state = {
    db: null,        // the open database, or null
    opening: null,   // the open under way, a promise
    created: false,  // the database was created by this page's first open
    lost: () => {},  // told when the database was closed under the page
  };

  function bounded(promise) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('the browser\'s storage did not answer ' +
        'within ' + BOUND_MS / 1000 + ' seconds')), BOUND_MS);
      promise.then((value) => { clearTimeout(timer); resolve(value); },
        (error) => { clearTimeout(timer); reject(error); });
    });
  }

  // A failed transaction's error in the page's words (a refused write says why).
  function readable(error) {
    if (error && error.readable) return error;
    const name = error ? error.name : 'AbortError';
    const text = name === 'QuotaExceededError'
      ? 'the browser refused the write: its storage for this site is full'
      : name === 'AbortError' ? 'the browser gave up the write before it was kept'
        : error.message || String(error);
    const failure = new Error(text);
    failure.name = name;
    failure.readable = true;
    return failure;
  }

  function forget(db) {
    db.close();
    if (state.db !== db) return;
    state.db = null;
    state.lost();
  }

  function open() {
    if (state.db !== null) return Promise.resolve(state.db);
    if (state.opening !== null) return state.opening;
    state.opening = new Promise((resolve, reject) => {
      if (typeof indexedDB === 'undefined') throw new Error('this browser has no IndexedDB');
      const request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(STORE);
        state.created = true;
      };
      request.onsuccess = () => {
        const db = request.result;
        // Another tab deleting or upgrading the database, or the storage cleared.
        db.onversionchange = () => forget(db);
        db.onclose = () => forget(db);
        state.db = db;
        resolve(db);
      };
      request.onerror = () => reject(request.error);
    }).finally(() => { state.opening = null; });
    return state.opening;
  }

  // Runs `work(store)` in one transaction; resolves with what it returned (a function is called
  // once the transaction has completed) when the transaction has completed.
  async function transact(mode, work) {
    for (let attempt = 0; ; attempt += 1) {
      let db = null;
      try {
        db = await open();
        return await new Promise((resolve, reject) => {
          const transaction = db.transaction(STORE, mode);
          const result = work(transaction.objectStore(STORE));
          transaction.oncomplete = () => resolve(typeof result === 'function' ? result() : result);
          transaction.onerror = () => reject(readable(transaction.error));
          transaction.onabort = () => reject(readable(transaction.error));
        });
      } catch (error) {
        // Closed under the page (the storage being cleared closes it, fails the transaction
        // under way or the open itself): opened again, twice at most. A full storage is not
        // retried.
        if (attempt < 2 && error.name !== 'QuotaExceededError') {
          if (db !== null && state.db === db) forget(db);
          continue;
        }
        throw error;
      }
    }
  }

  function readAllIn(store) {
    const keys = store.getAllKeys();
    const values = store.getAll();
    return () => new Map(keys.result.map((key, i) => [key, values.result[i]]));
  }

  // The files of emscripten's earlier store, as a Map name -> bytes (empty when there is none).
  async function earlierFiles() {
    const files = new Map();
    if (!indexedDB.databases) return files;
    const names = (await indexedDB.databases()).map((entry) => entry.name);
    if (!names.includes(EARLIER.database)) return files;
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open(EARLIER.database);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    try {
      if (!db.objectStoreNames.contains(EARLIER.store)) return files;
      const entries = await new Promise((resolve, reject) => {
        const transaction = db.transaction(EARLIER.store, 'readonly');
        const read = readAllIn(transaction.objectStore(EARLIER.store));
        transaction.oncomplete = () => resolve(read());
        transaction.onerror = () => reject(transaction.error);
      });
      for (const pair of entries) {
        // (no destructuring in a for-of: emscripten's minifier drops it)
        const key = String(pair[0]);
        const entry = pair[1];
        const name = key.startsWith(EARLIER.prefix) ? key.slice(EARLIER.prefix.length) : '';
        if (name !== '' && !name.includes('/') && entry && entry.contents &&
            FS.isFile(entry.mode)) {
          files.set(name, new Uint8Array(entry.contents));
        }
      }
    } finally {
      db.close();
    }
    return files;
  }

  // Every record, as a Map name -> bytes; a new store takes over the earlier store's files.
  async function loadAll() {
    const records = await transact('readonly', readAllIn);
    if (!state.created) return records;
    state.created = false;
    const earlier = await earlierFiles();
    if (earlier.size === 0) return records;
    await apply(Array.from(earlier, ([name, bytes]) => ({ name: name, bytes: bytes })));
    return new Map([...earlier, ...records]);
  }

  // Writes and deletes the records of `changes` ({ name, bytes }, bytes null: delete), all or
  // none.
  function apply(changes) {
    return transact('readwrite', (store) => {
      for (const change of changes) {
        if (change.bytes === null) store.delete(change.name);
        else store.put(change.bytes, change.name);
      }
    });
  }

  function read(name) {
    return transact('readonly', (store) => {
      const request = store.get(name);
      return () => request.result;
    });
  }

  return {
    loadAll: () => bounded(loadAll()),
    apply: (changes) => bounded(apply(changes)),
    read: (name) => bounded(read(name)),
    onLost: (listener) => { state.lost = listener; },
  };
}
