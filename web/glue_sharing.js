// Sharing: a design carried in the page's address as "#d=CODE&p=2", the short code of the
// design and the palette in force; an address with the code alone ("#d=CODE") is the standard
// palette. The module checks both (a wrong one is a message on the page).
function twlSharing(program) {
  'use strict';

  // The value of `key` in the address ("#d=...&p=..."), or null.
  function addressValue(key) {
    if (!location.hash.startsWith('#d=')) return null;
    for (const part of location.hash.slice(1).split('&')) {
      const equals = part.indexOf('=');
      if (equals < 0 || part.slice(0, equals) !== key) continue;
      const value = part.slice(equals + 1);
      try {
        return decodeURIComponent(value);
      } catch (error) {
        return value;  // a stray "%": the codec says what is wrong with it
      }
    }
    return null;
  }

  // The design code of the address, or null.
  function addressCode() {
    return addressValue('d');
  }

  // The palette the address names (as written), or null.
  function addressPalette() {
    return addressValue('p');
  }

  // The program's arguments for the address: "--design CODE", "--palette N" as it carries them.
  function addressArguments() {
    const list = [];
    if (addressCode() !== null) list.push('--design', addressCode());
    if (addressCode() !== null && addressPalette() !== null) list.push('--palette', addressPalette());
    return list;
  }

  // The address of this page carrying the current design and palette, or null when no design
  // is drawn yet.
  function shareAddress() {
    if (!program.frontEnd) return null;
    const code = UTF8ToString(Module._twl_design_code(program.frontEnd));
    if (code === '') return null;
    return addressOf(code, Module._twl_palette_number(program.frontEnd));
  }

  // The address of this page carrying `code` in `palette`, made by the module's one rule.
  function addressOf(code, palette) {
    const texts = [location.href, code].map((text) => {
      const size = lengthBytesUTF8(text) + 1;
      const pointer = Module._malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    });
    const made = Module._twl_share_address(texts[0], texts[1], Number(palette));
    texts.forEach((pointer) => Module._free(pointer));
    const address = UTF8ToString(made);
    Module._free(made);
    return address;
  }

  return {
    addressCode: addressCode,
    addressPalette: addressPalette,
    addressArguments: addressArguments,
    shareAddress: shareAddress,
    addressOf: addressOf,
  };
}
