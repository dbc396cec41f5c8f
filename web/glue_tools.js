// The maker's tools (window.twl.export): twl-export's outputs of the current design (the
// studio's once it has one, else the one TWL drew last), made inside
// the module by twl-export's own code (twl_tool_export, src/main/web_tools.cpp). The page only
// turns an options object into twl-export's `--name value` words and the module's block into a
// Blob; a PNG's pixels come from the module and are encoded by the browser's canvas, with the
// chunks the module made for its resolution and words put after its header.
function twlTools(program, studio) {
  'use strict';

  const TYPES = {
    html: 'text/html', png: 'image/png', svg: 'image/svg+xml', csv: 'text/csv',
    txt: 'text/plain', gif: 'image/gif',
  };

  // {diameter: "500mm", showPins: true} as ["--diameter", "500mm", "--show-pins"]; a flag set
  // to false, or an option set to null, is left out.
  function optionWords(options) {
    const words = [];
    for (const [key, value] of Object.entries(options || {})) {
      if (value === false || value === null || value === undefined) continue;
      const name = '--' + key.replace(/^-+/, '').replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
      words.push(name);
      if (value !== true) words.push(String(value));
    }
    return words;
  }

  // The words (the tool, the design code, the palette shown, the start colour rotation delay,
  // the options) NUL-ended one after the other in the module's memory; plain calls, never ccall
  // (ccall takes a suspended program for one of its own).
  function callTool(words) {
    const sizes = words.map((word) => lengthBytesUTF8(word) + 1);
    const total = sizes.reduce((sum, size) => sum + size, 0);
    const memory = Module._malloc(Math.max(1, total));
    let at = memory;
    words.forEach((word, i) => { stringToUTF8(word, at, sizes[i]); at += sizes[i]; });
    const block = Module._twl_tool_export(memory, words.length);
    Module._free(memory);
    if (block === 0) throw new Error('the page ran out of memory for this tool');
    const word = (i) => HEAPU32[(block >> 2) + i];
    const made = { ok: word(0) === 1, width: word(4), height: word(5) };
    const textStart = block + 24;
    const bytesStart = textStart + word(1);
    const chunksStart = bytesStart + word(2);
    made.text = UTF8ArrayToString(HEAPU8.slice(textStart, bytesStart), 0);
    made.bytes = HEAPU8.slice(bytesStart, chunksStart);
    made.chunks = HEAPU8.slice(chunksStart, chunksStart + word(3));
    Module._free(block);
    return made;
  }

  // The picture's RGBA pixels as a PNG by the browser's canvas, with `chunks` after its IHDR.
  async function encodePng(made) {
    const canvas = document.createElement('canvas');
    canvas.width = made.width;
    canvas.height = made.height;
    const context = canvas.getContext('2d');
    const image = new ImageData(new Uint8ClampedArray(made.bytes.buffer), made.width, made.height);
    context.putImageData(image, 0, 0);
    const png = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    if (png === null) {
      throw new Error('the browser cannot make a PNG of ' + made.width + ' x ' + made.height +
        ' pixels: lower the dpi or the size');
    }
    const HEADER_END = 33;  // the signature and IHDR
    return new Blob([png.slice(0, HEADER_END), made.chunks, png.slice(HEADER_END)],
      { type: 'image/png' });
  }

  // Resolves to a Blob (with its file's name as `name`, and as `note` what twl-export would warn
  // of, or "") of the tool `kind` for the current design, with twl-export's `options`; rejects
  // with twl-export's message when it cannot.
  async function exportDesign(kind, options) {
    if (!program.frontEnd) throw new Error('TWL is not running');
    const shown = studio.get();
    const code = shown ? shown.code : UTF8ToString(Module._twl_design_code(program.frontEnd));
    const palette = String(shown ? shown.palette : Module._twl_palette_number(program.frontEnd));
    const delay = String(Module._twl_rotation_delay(program.frontEnd));
    const made = callTool([String(kind), code, palette, delay].concat(optionWords(options)));
    if (!made.ok) throw new Error(made.text);
    // The file's name, then what the maker should know about it, if anything.
    const [name, ...note] = made.text.split('\n');
    const extension = name.replace(/^.*\./, '');
    const blob = extension === 'png' ? await encodePng(made)
      : new Blob([made.bytes], { type: TYPES[extension] || 'application/octet-stream' });
    blob.name = name;
    blob.note = note.join('\n');
    return blob;
  }

  return { exportDesign: exportDesign };
}
