// The printer: when a child program has ended, what it printed into the printer's file is taken
// out of the page's memory and offered to the page (the "printed" event) as LPT1.PRN.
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
    events.emit('printed',
      { name: 'LPT1.PRN', bytes: bytes, text: new TextDecoder('latin1').decode(bytes) });
  }

  return { printed: printed };
}
