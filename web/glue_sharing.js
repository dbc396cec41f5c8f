// Sharing: a design carried in the page's address as "#d=CODE", the short code of the design.
function twlSharing(program) {
  'use strict';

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
    if (!program.frontEnd) return null;
    const code = UTF8ToString(Module._twl_design_code(program.frontEnd));
    if (code === '') return null;
    return location.href.replace(/#.*$/, '') + '#d=' + code;
  }

  return { addressCode: addressCode, shareAddress: shareAddress };
}
