// The screen on the page: each frame of 640 x 350 RGBA pixels drawn into the canvas "screen",
// scaled up by whole numbers, at most once a display frame (the newest frame of each, fetched
// from the module then; only the rows that changed are converted, copied and put); the screen's
// rows and pixels as the program shows them (or as it left them when it ended); full screen.
// `program` is the running program (twl_glue.js), `motion` the page's calm spin
// (glue_motion.js), which may hold a frame's palette back.
function twlScreen(program, motion) {
  'use strict';

  const WIDTH = 640;
  const HEIGHT = 350;
  const canvas = document.getElementById('screen');
  const view = canvas ? canvas.getContext('2d') : null;
  // The frame itself, 640 x 350, on a canvas of its own.
  const frame = canvas ? document.createElement('canvas') : null;
  if (frame) {
    frame.width = WIDTH;
    frame.height = HEIGHT;
  }
  const context = frame ? frame.getContext('2d') : null;
  const image = context ? context.createImageData(WIDTH, HEIGHT) : null;
  const drawing = { pending: false, frames: 0, rowsAt: 0 };

  // A new frame is to be shown: it is fetched from the module when the browser next draws, so
  // that the program goes on meanwhile and frames presented faster than the display are never
  // converted.
  function present() {
    if (context === null || drawing.pending) return;
    drawing.pending = true;
    requestAnimationFrame(drawFrame);
  }

  function drawFrame() {
    drawing.pending = false;
    let first = 0;
    let rows = HEIGHT;
    if (program.ended !== null) {
      image.data.set(program.ended.pixels);
    } else if (program.frontEnd) {
      if (drawing.rowsAt === 0) drawing.rowsAt = Module._malloc(16);
      const now = performance.now();
      const rgba = Module._twl_frame(program.frontEnd, motion.holdPalette(now) ? 1 : 0,
        drawing.rowsAt);
      const facts = drawing.rowsAt >> 2;
      first = HEAP32[facts];
      rows = HEAP32[facts + 1];
      motion.frameDrawn(now, HEAP32[facts + 2] !== 0, HEAP32[facts + 3] !== 0);
      if (rows <= 0) return;
      const from = first * WIDTH * 4;
      // A new view each time: the heap's buffer is replaced when memory grows.
      image.data.set(HEAPU8.subarray(rgba + from, rgba + (first + rows) * WIDTH * 4), from);
    } else {
      return;
    }
    drawing.frames += 1;
    context.putImageData(image, 0, 0, 0, first, WIDTH, rows);
    showFrame();
  }

  // The screen's canvas holds the frame scaled up by whole numbers, each pixel a block of equal
  // blocks, at least as large as it is shown; the browser scales that smoothly to the page, so
  // every row is as high as every other (a 350-row picture scaled straight to the page would
  // have rows of two heights), as the window does.
  function fitScreen() {
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const across = Math.max(1, Math.ceil(box.width * ratio / WIDTH - 0.01));
    const down = Math.max(1, Math.ceil(box.height * ratio / HEIGHT - 0.01));
    if (canvas.width !== WIDTH * across || canvas.height !== HEIGHT * down) {
      canvas.width = WIDTH * across;
      canvas.height = HEIGHT * down;
    }
    showFrame();
  }

  function showFrame() {
    view.imageSmoothingEnabled = false;
    view.drawImage(frame, 0, 0, canvas.width, canvas.height);
  }

  function rows() {
    const text = program.ended !== null ? program.ended.rows
      : program.frontEnd ? UTF8ToString(Module._twl_rows(program.frontEnd)) : '';
    return text === '' ? [] : text.replace(/\n$/, '').split('\n');
  }

  function pixels() {
    if (program.ended !== null) return new Uint8ClampedArray(program.ended.pixels);
    if (!program.frontEnd) return new Uint8ClampedArray(WIDTH * HEIGHT * 4);
    const at = Module._twl_pixels(program.frontEnd);
    return new Uint8ClampedArray(HEAPU8.slice(at, at + WIDTH * HEIGHT * 4));
  }

  // The last screen, kept once the program has ended (its heap may be gone then).
  function lastScreen(lastRows, rgba) {
    return { rows: lastRows, pixels: HEAPU8.slice(rgba, rgba + WIDTH * HEIGHT * 4) };
  }

  // The point of the screen under a position of the page (clientX, clientY), in the screen's
  // own 640 x 350 pixels, with fractions: { x, y }, outside 0..640 and 0..350 off the screen.
  function pointAt(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    return {
      x: (clientX - box.left) * WIDTH / box.width,
      y: (clientY - box.top) * HEIGHT / box.height,
    };
  }

  function toggleFullScreen() {
    const box = document.getElementById('screen-box') || canvas;
    if (!box) return;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (box.requestFullscreen) box.requestFullscreen().catch(() => {});
  }

  if (canvas) new ResizeObserver(fitScreen).observe(canvas);

  return {
    canvas: canvas,
    frame: frame,
    present: present,
    rows: rows,
    pixels: pixels,
    lastScreen: lastScreen,
    pointAt: pointAt,
    frames: () => drawing.frames,
    toggleFullScreen: toggleFullScreen,
  };
}
