// The savers' WebAssembly module, loaded once per page, and the runner that
// drives one saver instance on one <canvas>.
//
//   const api = await loadSaverModule();
//   const runner = new SaverRunner(api, 'torvane', canvas);
//   if (await runner.load()) runner.start({ mode: 1, ...previewSizes(canvas) });
//
// The module calls back into the page through the functions given to
// createSaverModule; each names the saver instance it is about, and the
// page keeps one runner per instance id.

import createSaverModule from '../saver.js';
import { showMessage } from './ui.js';

// Where the settings store's text (registry export format) is kept.
const STORE_KEY = 'quillmere.store';
// The largest text an import reads, in UTF-8 bytes (the module's own limit).
export const IMPORT_LIMIT = 1 << 20;

// Instance id → the runner that drives it.
const runners = new Map();

// The object handed to createSaverModule: the module's callbacks. Emscripten
// builds the Module on it, so its runtime methods appear here as well.
const moduleObject = {
  saverTimer(id, ms) {
    runners.get(id)?.onTimer(ms);
  },
  saverPresent(id, rgba, width, height, rects, count) {
    runners.get(id)?.onPresent(rgba, width, height, rects, count);
  },
  saverCursor(id, hidden) {
    runners.get(id)?.onCursor(hidden);
  },
  saverClosed(id) {
    runners.get(id)?.onClosed();
  },
  saverMessage(text, caption) {
    showMessage(asText(text), asText(caption));
  },
  storeRead() {
    try {
      return localStorage.getItem(STORE_KEY);
    } catch {
      return null;
    }
  },
  storeWrite(text) {
    try {
      localStorage.setItem(STORE_KEY, asText(text));
      return true;
    } catch {
      return false;
    }
  },
};

// A text the module hands over: a JS string, or a pointer to UTF-8.
function asText(value) {
  if (typeof value === 'number') return value ? moduleObject.UTF8ToString(value) : '';
  return value === null || value === undefined ? '' : String(value);
}

// Every runner's Timer1 on one page timer: the page wakes once for all the
// ticks due within TICK_SLACK_MS of each other (a gallery's thirteen
// previews), not once for each.
const TICK_SLACK_MS = 10;
const ticking = new Map(); // runner → {interval, due} on the performance clock
let wake = null;

function startTicks(runner, interval) {
  ticking.set(runner, { interval, due: performance.now() + interval });
  scheduleTicks();
}

function stopTicks(runner) {
  ticking.delete(runner);
  scheduleTicks();
}

function scheduleTicks() {
  if (wake !== null) clearTimeout(wake);
  wake = null;
  let next = Infinity;
  for (const { due } of ticking.values()) next = Math.min(next, due);
  if (next !== Infinity) wake = setTimeout(runTicks, Math.max(0, next - performance.now()));
}

function runTicks() {
  wake = null;
  const now = performance.now();
  for (const [runner, timer] of [...ticking]) {
    if (timer.due > now + TICK_SLACK_MS || ticking.get(runner) !== timer) continue;
    // The next tick an interval after this one, never in the past.
    timer.due = Math.max(timer.due + timer.interval, now + 1);
    runner.tick();
  }
  scheduleTicks();
}

// Hidden pages run no saver; they go on where they were once shown again.
document.addEventListener('visibilitychange', () => {
  const hidden = document.visibilityState === 'hidden';
  for (const runner of runners.values()) {
    if (hidden) runner.pause();
    else if (!runner.held) runner.resume();
  }
});

let modulePromise = null;

// The module, loaded on the first call; every later call gets the same one.
// `language`: that of the module's messages, 0 Japanese, 1 English.
export function loadSaverModule(language = 1) {
  modulePromise ??= createSaverModule(moduleObject).then((Module) => {
    const api = new SaverApi(Module);
    Module._web_set_language(language);
    return api;
  });
  return modulePromise;
}

// Calls `call` with each text of `texts` as a NUL-terminated UTF-8 copy in
// memory from _malloc (and its byte length), freed afterwards. Never on the
// module's stack: a pasted text may be megabytes long.
function withTexts(M, texts, call) {
  const copies = [];
  try {
    for (const text of texts) {
      const value = String(text ?? '');
      const size = M.lengthBytesUTF8(value);
      const ptr = M._malloc(size + 1);
      if (!ptr) throw new Error('out of memory');
      copies.push(ptr, size);
      M.stringToUTF8(value, ptr, size + 1);
    }
    return call(...copies);
  } finally {
    for (let i = 0; i < copies.length; i += 2) M._free(copies[i]);
  }
}

// The module's exported functions, with strings and JSON converted.
export class SaverApi {
  constructor(Module) {
    this.Module = Module;
    // The savers in list order: {name, kind, registryName, title: {ja, en}, files}.
    this.catalogue = JSON.parse(this.text(Module._web_catalogue_json()));
  }

  // A UTF-8 answer of the module as a string.
  text(ptr) {
    return ptr ? this.Module.UTF8ToString(ptr) : '';
  }

  entry(name) {
    return this.catalogue.find((e) => e.name === name) || null;
  }

  newSaver(name) {
    return withTexts(this.Module, [name], (ptr) => this.Module._web_saver_new(ptr));
  }

  // Copies `bytes` into the module's memory; the module frees the copy.
  addFile(id, path, bytes) {
    const M = this.Module;
    const ptr = M._malloc(Math.max(1, bytes.length));
    if (!ptr) throw new Error('out of memory');
    M.HEAPU8.set(bytes, ptr); // read after _malloc: memory may have grown
    withTexts(M, [path], (pathPtr) => M._web_saver_add_file(id, pathPtr, ptr, bytes.length));
  }

  decode(id) {
    return this.Module._web_saver_decode(id);
  }

  start(id, mode, screenW, screenH, previewW, previewH, sinceStartMs, defaultScale = 1) {
    return this.Module._web_saver_start(id, mode, screenW, screenH, previewW, previewH, sinceStartMs, defaultScale);
  }

  scale(id) {
    return this.Module._web_saver_scale(id);
  }

  resizeScreen(id, width, height) {
    return this.Module._web_saver_resize_screen(id, width, height);
  }

  timer(id) {
    this.Module._web_saver_timer(id);
  }

  loopStep(id) {
    return this.Module._web_saver_loop_step(id);
  }

  key(id) {
    this.Module._web_saver_key(id);
  }

  mouseDown(id) {
    this.Module._web_saver_mouse_down(id);
  }

  mouseMove(id, x, y) {
    this.Module._web_saver_mouse_move(id, x, y);
  }

  resizePreview(id, width, height) {
    this.Module._web_saver_resize_preview(id, width, height);
  }

  advance(id, ms) {
    this.Module._web_saver_advance(id, ms);
  }

  deleteSaver(id) {
    this.Module._web_saver_delete(id);
  }

  // The CRC-32 of a deterministic run as 8 hex digits ("" for a bad size).
  capture(id, seed, startTick, tickMs, calls, width, height, settings, pageStore) {
    const M = this.Module;
    return this.text(
      withTexts(M, [settings], (ptr) =>
        M._web_saver_capture(id, seed, startTick, tickMs, calls, width, height, ptr, pageStore ? 1 : 0),
      ),
    );
  }

  formOpen(name, language) {
    return JSON.parse(this.text(withTexts(this.Module, [name], (ptr) => this.Module._web_form_open(ptr, language))));
  }

  formSetPosition(trackBar, position) {
    withTexts(this.Module, [trackBar], (ptr) => this.Module._web_form_set_position(ptr, position));
  }

  formCheck(radioButton) {
    withTexts(this.Module, [radioButton], (ptr) => this.Module._web_form_check(ptr));
  }

  formSetColour(rgb) {
    withTexts(this.Module, [rgb], (ptr) => this.Module._web_form_set_colour(ptr));
  }

  // {close, report}
  formOk() {
    return JSON.parse(this.text(this.Module._web_form_ok()));
  }

  // [left, top, width, height] relative to the control's parent.
  formFit(control, width, height) {
    return JSON.parse(this.text(withTexts(this.Module, [control], (ptr) => this.Module._web_form_fit(ptr, width, height))));
  }

  storeExport() {
    return this.text(this.Module._web_store_export());
  }

  // Imports pasted registry-export text: {outcome, stored, foreign, wrongType,
  // outOfRange, first, limit} (SaverApi.h). A text over the limit is refused
  // before it is copied.
  storeImport(text) {
    const M = this.Module;
    const value = String(text ?? '');
    if (value.length > IMPORT_LIMIT || M.lengthBytesUTF8(value) > IMPORT_LIMIT) {
      return { outcome: 'tooLarge', stored: 0, foreign: 0, wrongType: 0, outOfRange: 0, first: '', limit: IMPORT_LIMIT };
    }
    return JSON.parse(this.text(withTexts(M, [value], (ptr, size) => M._web_store_import(ptr, size))));
  }
}

// A picture file's bytes, fetched once per page (savers share some files);
// null when it cannot be had, which the module's decoding then reports.
const files = new Map();

function fetchFile(path) {
  let pending = files.get(path);
  if (!pending) {
    pending = fetch(new URL(`art/${path}`, document.baseURI))
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((buffer) => (buffer ? new Uint8Array(buffer) : null))
      .catch(() => null);
    files.set(path, pending);
  }
  return pending;
}

// How much of a preview's time one task runs ahead (runner.advance).
const ADVANCE_STEP_MS = 250;

// Resolves in a later macrotask, without setTimeout's clamping.
const channel = new MessageChannel();
const waiting = [];
channel.port1.onmessage = () => waiting.shift()?.();

export function nextTask() {
  return new Promise((resolve) => {
    waiting.push(resolve);
    channel.port2.postMessage(0);
  });
}

export function pixelRatio() {
  return window.devicePixelRatio || 1;
}

// A CSS length in device pixels.
export function devicePixels(cssLength) {
  return Math.max(1, Math.round(cssLength * pixelRatio()));
}

// The screen in device pixels: the scene size of a preview.
export function screenDevicePixels() {
  return [devicePixels(screen.width), devicePixels(screen.height)];
}

// Gives a preview's canvas the screen's shape, as large as fits in `box`
// (CSS pixels); answers its CSS size.
export function fitScreenShape(canvas, box) {
  const aspect = screen.width > 0 && screen.height > 0 ? screen.width / screen.height : box[0] / box[1];
  let [width, height] = box;
  if (width / height > aspect) width = Math.max(1, Math.round(height * aspect));
  else height = Math.max(1, Math.round(width / aspect));
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  return [width, height];
}

// The device-pixel size of an element's box (the preview size of its canvas);
// `fallback` (CSS pixels) while it is not laid out.
export function elementDevicePixels(element, fallback = [152, 112]) {
  const box = element.getBoundingClientRect();
  const width = box.width > 0 ? box.width : fallback[0];
  const height = box.height > 0 ? box.height : fallback[1];
  return [devicePixels(width), devicePixels(height)];
}

// Calls `callback` whenever the device pixel ratio changes (zoom, another monitor).
export function onPixelRatioChange(callback) {
  const watch = () => {
    const query = matchMedia(`(resolution: ${pixelRatio()}dppx)`);
    query.addEventListener(
      'change',
      () => {
        callback();
        watch();
      },
      { once: true },
    );
  };
  watch();
}

export class SaverLoadError extends Error {
  constructor(reason, name) {
    super(reason === 'unknown' ? `no saver called ${name}` : `the pictures of ${name} could not be decoded`);
    this.reason = reason; // "unknown" or "decode"
  }
}

// One saver instance shown on one canvas (or none, for a capture).
export class SaverRunner {
  // `presentEveryMs`: frames that come sooner after the last one shown are
  // gathered and shown together then (the saver still runs every frame);
  // 0 shows each at once.
  constructor(api, name, canvas, { onClosed = null, presentEveryMs = 0 } = {}) {
    this.api = api;
    this.name = name;
    this.canvas = canvas;
    this.presentEveryMs = presentEveryMs;
    this.pending = null; // {rgba, width, height, rects: [x, y, w, h, ...]} not yet shown
    this.flushTimeout = null;
    this.shownAt = -Infinity;
    this.context = null;
    this.onClosedCallback = onClosed;
    this.id = 0;
    this.started = false;
    this.closed = false; // no more calls into the instance
    this.deleted = false;
    this.interval = false; // Timer1 runs (on the page's one timer)
    this.looping = false; // the page runs the frame loop
    this.stepTimeout = null;
    this.inStep = false;
    this.intervalMs = null; // Timer1's interval while it runs
    this.paused = false;
    this.held = false;
    this.scale = 1;
  }

  // Makes the instance, hands it its pictures and decodes them, one per
  // task so the page stays responsive. True when it is ready to start, false
  // when it was disposed meanwhile; throws a SaverLoadError when it cannot run.
  async load() {
    const entry = this.api.entry(this.name);
    const id = entry ? this.api.newSaver(this.name) : 0;
    if (!id) throw new SaverLoadError('unknown', this.name);
    this.id = id;
    runners.set(id, this);
    const paths = entry.files || [];
    const contents = await Promise.all(paths.map(fetchFile));
    if (this.closed) return false;
    paths.forEach((path, i) => {
      if (contents[i]) this.api.addFile(id, path, contents[i]);
    });
    for (;;) {
      const more = this.api.decode(id);
      if (more === 0) return true;
      if (more < 0) {
        this.dispose();
        throw new SaverLoadError('decode', this.name);
      }
      await nextTask();
      if (this.closed) return false;
    }
  }

  // Creates the saver's window. `startedAt`: when the run began on the
  // performance clock (0: when the page began), which the first timer
  // interval overlaps. Answers the module's result, 0 on success.
  // `scale`: the pixel scale of a full-screen run when none is stored.
  start({ mode, screenW, screenH, previewW, previewH, startedAt = 0, scale = 1 }) {
    if (this.closed || !this.id) return -1;
    if (this.canvas) {
      this.canvas.width = mode === 1 ? previewW : screenW;
      this.canvas.height = mode === 1 ? previewH : screenH;
    }
    const since = Math.max(0, Math.round(performance.now() - startedAt));
    const result = this.api.start(this.id, mode, screenW, screenH, previewW, previewH, since, scale);
    this.started = result === 0;
    if (this.started) this.scale = this.api.scale(this.id);
    if (this.started && (this.held || document.visibilityState === 'hidden')) this.pause();
    return result;
  }

  // Holds the run still (a preview scrolled out of view) or lets it go on.
  hold(held) {
    this.held = held;
    if (held) this.pause();
    else if (document.visibilityState !== 'hidden') this.resume();
  }

  // Runs a started preview `ms` ahead before it is seen, in steps of
  // ADVANCE_STEP_MS of its time per task, so that the page stays responsive.
  // Its own timer waits meanwhile; afterwards the run goes on.
  async advance(ms) {
    this.hold(true);
    for (let done = 0; done < ms && this.started && !this.closed; done += ADVANCE_STEP_MS) {
      this.api.advance(this.id, Math.min(ADVANCE_STEP_MS, ms - done));
      await nextTask();
    }
    this.hold(false);
  }

  // A full-screen run's canvas has a new device-pixel size: the scene is
  // built anew at it. True when it was.
  resizeScreen(width, height) {
    if (!this.started || this.closed) return false;
    const wasPaused = this.paused;
    this.paused = false;
    const ok = this.api.resizeScreen(this.id, width, height) === 0;
    if (wasPaused) this.pause();
    return ok;
  }

  // While the page is hidden no timer runs: nobody sees the frames, and
  // browsers throttle them anyway. resume() picks the run up where it was.
  pause() {
    if (this.paused || this.closed) return;
    this.paused = true;
    if (this.interval) stopTicks(this);
    this.interval = false;
    if (this.stepTimeout !== null) clearTimeout(this.stepTimeout);
    this.stepTimeout = null;
  }

  resume() {
    if (!this.paused || this.closed) return;
    this.paused = false;
    if (this.looping) this.scheduleStep(0);
    else if (this.intervalMs !== null) this.startInterval(this.intervalMs);
  }

  key() {
    if (this.started && !this.closed) this.api.key(this.id);
  }

  mouseDown() {
    if (this.started && !this.closed) this.api.mouseDown(this.id);
  }

  mouseMove(x, y) {
    if (this.started && !this.closed) this.api.mouseMove(this.id, x, y);
  }

  resizePreview(width, height) {
    if (this.started && !this.closed) this.api.resizePreview(this.id, width, height);
  }

  // Stops and deletes the instance (never from inside a module callback).
  dispose() {
    this.closed = true;
    this.stopTimers();
    this.deleteInstance();
  }

  deleteInstance() {
    if (!this.id || this.deleted) return;
    this.deleted = true;
    runners.delete(this.id);
    this.api.deleteSaver(this.id);
  }

  stopTimers() {
    if (this.flushTimeout !== null) clearTimeout(this.flushTimeout);
    this.flushTimeout = null;
    this.pending = null;
    if (this.interval) stopTicks(this);
    this.interval = false;
    this.intervalMs = null;
    this.looping = false;
    if (this.stepTimeout !== null) clearTimeout(this.stepTimeout);
    this.stepTimeout = null;
  }

  // Module.saverTimer: ms >= 0 (re)starts Timer1, -1 stops it, -2 stops it
  // and hands the frame loop to the page.
  onTimer(ms) {
    if (this.closed) return;
    // The same interval again, from inside its own tick: the running timer
    // already fires that long after this tick.
    if (ms >= 0 && (this.interval || this.paused) && this.intervalMs === ms) return;
    if (this.interval) stopTicks(this);
    this.interval = false;
    this.intervalMs = null;
    if (ms === -2) {
      this.looping = true;
      this.scheduleStep(0);
      return;
    }
    this.looping = false;
    if (this.stepTimeout !== null) clearTimeout(this.stepTimeout);
    this.stepTimeout = null;
    if (ms >= 0) this.startInterval(ms);
  }

  startInterval(ms) {
    this.intervalMs = ms;
    if (this.paused) return;
    this.interval = true;
    startTicks(this, ms);
  }

  // One tick of Timer1.
  tick() {
    if (!this.closed) this.api.timer(this.id);
  }

  scheduleStep(wait) {
    if (this.stepTimeout !== null || this.inStep || this.paused) return;
    this.stepTimeout = setTimeout(() => this.step(), Math.max(0, wait));
  }

  // One frame-loop call; the next one after the wait it answers.
  step() {
    this.stepTimeout = null;
    if (this.closed || !this.looping) return;
    this.inStep = true;
    let wait;
    try {
      wait = this.api.loopStep(this.id);
    } finally {
      this.inStep = false;
    }
    if (this.closed || !this.looping) return;
    if (wait < 0) {
      this.looping = false;
      return;
    }
    this.scheduleStep(wait);
  }

  // Module.saverPresent: the whole frame at rgba, `count` changed rectangles at rects.
  onPresent(rgba, width, height, rects, count) {
    const canvas = this.canvas;
    if (!canvas || this.closed || width <= 0 || height <= 0) return;
    if (this.presentEveryMs > 0 && canvas.width === width && canvas.height === height) {
      this.gather(rgba, width, height, rects, count);
      return;
    }
    this.show(rgba, width, height, rects, count);
  }

  // Keeps a frame's changed rectangles until it is time to show them; the
  // module's frame buffer always holds the latest frame whole.
  gather(rgba, width, height, rects, count) {
    const heap = this.api.Module.HEAP32;
    this.pending ??= { rgba, width, height, rects: [] };
    this.pending.rgba = rgba;
    this.pending.rects.push(...heap.subarray(rects >> 2, (rects >> 2) + count * 4));
    // Past a few dozen rectangles the whole frame is cheaper to put.
    if (this.pending.rects.length > 4 * 32) this.pending.rects = [0, 0, width, height];
    if (this.flushTimeout !== null) return;
    const wait = Math.max(0, this.shownAt + this.presentEveryMs - performance.now());
    this.flushTimeout = setTimeout(() => this.flush(), wait);
  }

  flush() {
    this.flushTimeout = null;
    const pending = this.pending;
    this.pending = null;
    if (!pending || this.closed) return;
    this.shownAt = performance.now();
    this.show(pending.rgba, pending.width, pending.height, pending.rects, pending.rects.length / 4);
  }

  // Puts a frame into the canvas: `rects` a pointer to `count` rectangles in
  // the module's memory, or an array of them.
  show(rgba, width, height, rects, count) {
    const canvas = this.canvas;
    this.shownAt = performance.now();
    let whole = false;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width; // clears it: the whole frame goes in
      canvas.height = height;
      whole = true;
    }
    this.context ??= canvas.getContext('2d', { alpha: false });
    const M = this.api.Module;
    const pixels = new Uint8ClampedArray(M.HEAPU8.buffer, rgba, width * height * 4);
    const image = new ImageData(pixels, width, height);
    if (whole) {
      this.context.putImageData(image, 0, 0);
      return;
    }
    const heap = Array.isArray(rects) ? rects : M.HEAP32;
    let at = Array.isArray(rects) ? 0 : rects >> 2;
    for (let i = 0; i < count; i += 1, at += 4) {
      const w = heap[at + 2];
      const h = heap[at + 3];
      if (w > 0 && h > 0) this.context.putImageData(image, 0, 0, heap[at], heap[at + 1], w, h);
    }
  }

  // Module.saverCursor
  onCursor(hidden) {
    if (this.canvas) this.canvas.style.cursor = hidden ? 'none' : 'default';
  }

  // Module.saverClosed: the window closed. The instance is deleted in a
  // later task, outside the module's call that reported it.
  onClosed() {
    if (this.closed) return;
    this.closed = true;
    this.stopTimers();
    setTimeout(() => {
      this.deleteInstance();
      this.onClosedCallback?.();
    }, 0);
  }
}
