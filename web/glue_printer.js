// The printer: when a child program has ended, what it printed into the printer's file is taken
// out of the page's memory and offered to the page (the "printed" event) as LPT1.PRN, with its
// text as the module reads it off the paper (UTF-8 lines, for a text file any device opens).
function twlPrinter(events) {
  'use strict';

  function printed(path) {
    let bytes;
    try {
      bytes = FS.readFile(path);
      FS.unlink(path);
    } catch (error) {
      return;  // nothing was printed
    }
    if (bytes.length === 0) return;
    const text = twlWithBytes(bytes, (at, length) =>
      twlTakeText(Module._twl_printed_text(at, length)));
    events.emit('printed', { name: 'LPT1.PRN', bytes: bytes, text: text });
  }

  return { printed: printed };
}
