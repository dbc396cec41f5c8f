// Uploads: a file the visitor brings in is checked by the designer's own rules (through the
// module's exported functions) before it is stored: its size, the name G lists it under and
// whether G takes its content as a design; a name that is already there is replaced only when
// the visitor says so. A file chosen before the module has started waits for `started`.
function twlUploads(files, events, started) {
  'use strict';

  const LIMIT = 64 * 1024;  // a design file is a few hundred bytes
  const state = { started: false };
  started.then(() => { state.started = true; }, () => {});

  function storedName(uploaded) {
    const name = twlWithText(uploaded, (text) => twlTakeText(Module._twl_upload_name(text)));
    return name === '' ? null : name;
  }

  function designProblem(bytes) {
    const problem = twlWithBytes(bytes, (copy, length) =>
      twlTakeText(Module._twl_upload_problem(copy, length)));
    return problem === '' ? null : problem;
  }

  function sizeText(bytes) {
    if (bytes >= 1024 * 1024) return (bytes / (1024 * 1024)).toFixed(1) + ' MB';
    if (bytes >= 1024) return (bytes / 1024).toFixed(1) + ' KB';
    return bytes + ' bytes';
  }

  function refuse(text) {
    events.message(text, 'error');
    return null;
  }

  // Stores the uploaded file `name` (its `content` a Blob or bytes), byte for byte; resolves to
  // its stored name, or null when it was refused or not replaced. `replace`: true replaces a
  // file of that name, false keeps it, unset asks the visitor.
  async function upload(name, content, replace) {
    if (!state.started) {
      events.message('"' + name + '" is taken once TWL has started.');
      await started;
    }
    const size = content instanceof Blob ? content.size : content.length;
    if (size > LIMIT) {
      return refuse('"' + name + '" is ' + sizeText(size) + ': a design file is a few hundred ' +
        'bytes, and TWL takes none over ' + sizeText(LIMIT) + '. Nothing was uploaded.');
    }
    const stored = storedName(name);
    if (stored === null) {
      return refuse('"' + name + '" has no name TWL can list: up to 8 letters, digits or ' +
        "! # $ % & ' ( ) - @ ^ _ ` { } ~ before the dot, and letters of the PC's code page " +
        'only. Rename it and upload it again.');
    }
    const bytes = content instanceof Blob ? new Uint8Array(await content.arrayBuffer())
      : content;
    const problem = designProblem(bytes);
    if (problem !== null) {
      return refuse('"' + name + '" is no design file TWL can draw: ' + problem +
        '. Nothing was uploaded.');
    }
    if (files.has(stored)) {
      const yes = replace !== undefined ? replace
        : window.confirm(stored + ' is already in this browser. Replace it with "' + name + '"?');
      if (!yes) {
        events.message('Nothing was uploaded: ' + stored + ' stays as it was.');
        return null;
      }
    }
    const notKept = await files.write(stored, bytes);
    if (notKept !== null) {
      events.message('Uploaded as ' + stored + ' for this visit: in TWL, G gets it, but ' +
        'this browser could not keep it (' + notKept + ').', 'error');
    } else {
      events.message('Uploaded as ' + stored + ': in TWL, G gets it.');
    }
    return stored;
  }

  return { upload: upload, limit: LIMIT };
}
