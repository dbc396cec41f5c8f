// Text and bytes handed across to the module's exported functions, by plain calls (never
// ccall, which takes the suspended program for one of its own): a module string (malloc'ed by
// the module) read and freed, and a JavaScript string or bytes copied into the module's heap
// for one call.

// The text of the module string at `pointer`, which is freed.
function twlTakeText(pointer) {
  const text = UTF8ToString(pointer);
  Module._free(pointer);
  return text;
}

// `call` given `text` as a NUL-ended C string of the module's heap, freed after.
function twlWithText(text, call) {
  const size = lengthBytesUTF8(text) + 1;
  const pointer = Module._malloc(size);
  stringToUTF8(text, pointer, size);
  try {
    return call(pointer);
  } finally {
    Module._free(pointer);
  }
}

// `call` given a copy of `bytes` in the module's heap and their length, freed after.
function twlWithBytes(bytes, call) {
  const pointer = Module._malloc(Math.max(1, bytes.length));
  HEAPU8.set(bytes, pointer);
  try {
    return call(pointer, bytes.length);
  } finally {
    Module._free(pointer);
  }
}
