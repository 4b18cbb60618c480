// The page of one saver (saver.html?name=NAME): its preview, Start (full
// screen on #stage), its settings panel, starting by itself after idle
// minutes, and exporting and importing the settings store.
//
// With any of seed, tick, calls, screen, start, set or store in the query it
// is a deterministic check instead: the capture run's CRC in #crc.

import { applyTexts, formLanguage, t, titleOf } from './lang.js';
import { el, getState, messageShowing, setState, showMessage } from './ui.js';
import {
  SaverRunner,
  devicePixels,
  elementDevicePixels,
  fitScreenShape,
  loadSaverModule,
  onPixelRatioChange,
  pixelRatio,
  screenDevicePixels,
} from './saver-module.js';
import { openSettingsPanel } from './settings-panel.js';
import { keepForOffline } from './offline.js';

// The module runs: fallback.js need not explain anything.
document.documentElement.dataset.booted = '1';
keepForOffline();

const PREVIEW_CSS = [152, 112];
// Pointer input this soon after Start is the rest of a double click on it,
// not a wish to give the run up.
const DOUBLE_CLICK_MS = 500;
const IDLE_KEY = 'quillmere.idleMinutes';
const CAPTURE_KEYS = ['seed', 'tick', 'calls', 'screen', 'start', 'set', 'store'];

const params = new URLSearchParams(location.search);
const name = params.get('name') || '';
const main = document.getElementById('main');

// What an import did (SaverApi's storeImport answer), in the page's language.
function importMessage(result) {
  switch (result.outcome) {
    case 'stored':
      return result.stored === 1 ? t('importedOne') : t('imported', result.stored);
    case 'none':
      return t('importedNone');
    case 'tooLarge':
      return t('importTooLarge', Math.round(result.limit / 1024));
    case 'refused': {
      const reasons = [];
      if (result.foreign) reasons.push(t('importForeign', result.foreign));
      if (result.wrongType) reasons.push(t('importWrongType', result.wrongType));
      if (result.outOfRange) reasons.push(t('importOutOfRange', result.outOfRange));
      return t('importRefused', reasons.join(t('listSeparator')), result.first);
    }
    default:
      return t('importFailed');
  }
}

function fail(text) {
  main.replaceChildren(
    el('p', { id: 'status', class: 'status error', role: 'status', text }),
    el('p', {}, el('a', { href: 'index.html', id: 'back', class: 'back', text: t('back') })),
  );
  setState('error');
}

async function boot() {
  setState('loading');
  document.title = t('siteName');
  const status = document.getElementById('status');
  if (status) status.textContent = t('loading');
  // The page's own parts show while the module loads; its buttons wait for
  // the "idle" state.
  const checking = CAPTURE_KEYS.some((key) => params.has(key));
  if (!checking) showSaverPage();
  let api;
  try {
    api = await loadSaverModule(formLanguage);
  } catch {
    fail(t('moduleFailed'));
    return;
  }
  const entry = api.entry(name);
  if (!entry) {
    fail(t('unknownSaver', name));
    return;
  }
  const title = titleOf(entry);
  document.title = `${title} – ${t('siteName')}`;
  if (checking) {
    await capturePage(api, entry, title);
  } else {
    saverPage(api, entry, title);
  }
}

// ---------------------------------------------------------------------------
// The deterministic check.

function uintParam(key, fallback) {
  const value = params.get(key);
  if (value === null || value.trim() === '') return fallback;
  const number = Number(value);
  return Number.isFinite(number) ? Math.trunc(number) >>> 0 : fallback;
}

async function capturePage(api, entry, title) {
  const crc = el('code', { id: 'crc' });
  main.replaceChildren(
    el(
      'section',
      { class: 'capture' },
      el('h1', { id: 'title', text: title }),
      el('p', {}, el('span', { text: t('captureLabel') }), ' ', crc),
    ),
  );
  // The capture tool's defaults.
  const seed = uintParam('seed', 1);
  const startTick = uintParam('start', 0);
  const tickMs = uintParam('tick', 1);
  const calls = uintParam('calls', 1000);
  const size = /^(\d+)x(\d+)$/i.exec(params.get('screen') || '1024x768');
  const width = size ? Number(size[1]) : 0;
  const height = size ? Number(size[2]) : 0;
  const settings = params.get('set') || '';
  const pageStore = params.get('store') === 'page';

  const runner = new SaverRunner(api, entry.name, null);
  try {
    await runner.load();
  } catch {
    crc.textContent = '';
    main.append(el('p', { id: 'status', class: 'status error', role: 'status', text: t('loadFailed') }));
    setState('error');
    return;
  }
  crc.textContent = api.capture(runner.id, seed, startTick, tickMs, calls, width, height, settings, pageStore);
  runner.dispose();
  setState('done');
}

// ---------------------------------------------------------------------------
// The saver's page.

function showSaverPage() {
  const template = document.getElementById('saver-page');
  main.replaceChildren(template.content.cloneNode(true));
  applyTexts(main);
}

function saverPage(api, entry, title) {
  document.getElementById('title').textContent = title;

  const stage = document.getElementById('stage');
  const screenCanvas = document.getElementById('screen');
  document.body.append(stage); // outside <main>, which the settings panel makes inert
  const startButton = document.getElementById('start');
  const settingsButton = document.getElementById('settings');
  const previewCanvas = document.getElementById('preview');
  previewCanvas.dataset.saver = entry.name;
  previewCanvas.setAttribute('aria-label', t('previewOf', title));
  fitScreenShape(previewCanvas, PREVIEW_CSS);

  // The preview, started anew whenever the settings may have changed.
  let preview = null;
  let previewGeneration = 0;
  async function startPreview() {
    const generation = ++previewGeneration;
    preview?.dispose();
    const runner = new SaverRunner(api, entry.name, previewCanvas);
    preview = runner;
    previewCanvas.dataset.state = 'loading';
    // A restarted preview is a new run: its time starts now.
    const startedAt = generation === 1 ? 0 : performance.now();
    try {
      if (!(await runner.load()) || generation !== previewGeneration) return;
    } catch {
      previewCanvas.dataset.state = 'error';
      return;
    }
    const [screenW, screenH] = screenDevicePixels();
    const [previewW, previewH] = elementDevicePixels(previewCanvas, PREVIEW_CSS);
    const result = runner.start({ mode: 1, screenW, screenH, previewW, previewH, startedAt });
    previewCanvas.dataset.state = result === 0 ? 'running' : 'error';
    if (result !== 0) runner.dispose();
  }
  onPixelRatioChange(() => preview?.resizePreview(...elementDevicePixels(previewCanvas, PREVIEW_CSS)));

  // --- Running the saver on the stage ---------------------------------------

  let run = null; // the current run: {runner, wakeLock, finished}

  // The pixel scale of a run with none stored: device pixels per CSS pixel,
  // whole, so that the characters keep their design size.
  function defaultScale() {
    return Math.max(1, Math.round(pixelRatio()));
  }

  function stageDevicePixels() {
    const box = stage.getBoundingClientRect();
    return [devicePixels(box.width || window.innerWidth), devicePixels(box.height || window.innerHeight)];
  }

  // Waits until the stage has the screen's size after entering full screen
  // (the window may be resized a little after the request resolves), a few
  // frames at most.
  async function stageSettled(fullScreen) {
    const frame = () =>
      new Promise((resolve) => {
        const timeout = setTimeout(resolve, 50);
        requestAnimationFrame(() => {
          clearTimeout(timeout);
          resolve();
        });
      });
    await frame();
    if (!fullScreen) return;
    const target = [devicePixels(screen.width), devicePixels(screen.height)];
    for (let i = 0; i < 10 && document.fullscreenElement === stage; i += 1) {
      const [w, h] = stageDevicePixels();
      if (w === target[0] && h === target[1]) return;
      await frame();
    }
  }

  async function takeWakeLock(current) {
    if (!navigator.wakeLock || typeof navigator.wakeLock.request !== 'function') return;
    try {
      const lock = await navigator.wakeLock.request('screen');
      if (current.finished) lock.release().catch(() => {});
      else current.wakeLock = lock;
    } catch {
      // Refused (hidden page, policy): the saver runs without it.
    }
  }

  // The preview stops while the saver runs over it: nobody sees it then, and
  // it would cost the processor as much as a second saver.
  function stopPreview() {
    ++previewGeneration;
    preview?.dispose();
    preview = null;
  }

  async function startShow({ fullScreen }) {
    if (run || getState() !== 'idle') return;
    const startedAt = performance.now();
    stopPreview();
    const current = { runner: null, wakeLock: null, finished: false, startedAt, fromStart: fullScreen };
    run = current;
    setState('loading');
    stage.hidden = false;
    document.documentElement.classList.add('saver-running');
    screenCanvas.style.cursor = 'default';

    let entered = null;
    if (fullScreen && typeof stage.requestFullscreen === 'function') {
      try {
        entered = stage.requestFullscreen({ navigationUI: 'hide' });
      } catch {
        entered = null;
      }
    }
    takeWakeLock(current);
    let inFullScreen = false;
    if (entered) {
      try {
        await entered;
        inFullScreen = document.fullscreenElement === stage;
      } catch {
        // Refused: the saver covers the window instead.
      }
    }
    // Given up while the browser was still entering full screen: leave it.
    if (current.finished) {
      if (document.fullscreenElement === stage) document.exitFullscreen().catch(() => {});
      return;
    }
    await stageSettled(inFullScreen);
    if (current.finished) return;

    const [width, height] = stageDevicePixels();
    screenCanvas.width = width;
    screenCanvas.height = height;
    const runner = new SaverRunner(api, entry.name, screenCanvas, { onClosed: () => finishShow(current) });
    current.runner = runner;
    try {
      if (!(await runner.load()) || current.finished) {
        runner.dispose();
        return;
      }
    } catch {
      finishShow(current);
      showMessage(t('loadFailed'), title);
      return;
    }
    const result = runner.start({
      mode: 0,
      screenW: width,
      screenH: height,
      previewW: width,
      previewH: height,
      startedAt,
      scale: defaultScale(),
    });
    if (result !== 0) {
      runner.dispose();
      finishShow(current);
      showMessage(t('startFailed'), title);
      return;
    }
    showScene(runner, width, height);
    setState('running');
  }

  // The scene's size and scale, for whoever inspects the page.
  function showScene(runner, width, height) {
    screenCanvas.dataset.scale = String(runner.scale);
    screenCanvas.dataset.scene = `${Math.ceil(width / runner.scale)}x${Math.ceil(height / runner.scale)}`;
  }

  // The stage changed size (window resized, phone turned): the scene is built
  // anew at the new size, as in a host's resized window.
  new ResizeObserver(() => {
    const runner = run?.runner;
    if (!runner || !runner.started || runner.closed) return;
    const [width, height] = stageDevicePixels();
    if (width === screenCanvas.width && height === screenCanvas.height) return;
    if (runner.resizeScreen(width, height)) {
      screenCanvas.width = width;
      screenCanvas.height = height;
      showScene(runner, width, height);
    }
  }).observe(stage);

  // Back to the page: the saver closed, its loading was given up, or it failed.
  function finishShow(current) {
    if (current.finished) return;
    current.finished = true;
    if (current.runner && !current.runner.closed) current.runner.dispose();
    if (current.wakeLock) current.wakeLock.release().catch(() => {});
    current.wakeLock = null;
    stage.hidden = true;
    screenCanvas.width = 0; // no old frame at the next start
    screenCanvas.style.cursor = 'default';
    document.documentElement.classList.remove('saver-running');
    if (run === current) run = null;
    // Idle once full screen is left, so that a new start finds the page as it was.
    const back = () => {
      setState('idle');
      lastActivity = performance.now();
      scheduleIdle();
      startPreview();
      if (current.fromStart && startButton.isConnected) startButton.focus();
    };
    if (document.fullscreenElement && typeof document.exitFullscreen === 'function') {
      document.exitFullscreen().then(back, back);
    } else {
      back();
    }
  }

  // Input while loading gives the run up; while running it goes to the
  // saver. The second press of a double click on Start (a press the browser
  // counts as the second of its clicks, just after the start) does neither,
  // however fast the saver started.
  function input(deliver, secondPress = false) {
    if (!run) return false;
    if (secondPress && performance.now() - run.startedAt <= DOUBLE_CLICK_MS) return true;
    if (run.runner && run.runner.started) deliver(run.runner);
    else finishShow(run);
    return true;
  }

  document.addEventListener('keydown', (e) => {
    if (input((runner) => runner.key())) e.preventDefault();
  });
  stage.addEventListener('mousedown', (e) => {
    if (input((runner) => runner.mouseDown(), e.detail > 1)) e.preventDefault();
  });
  stage.addEventListener('mousemove', (e) => {
    if (!run || !run.runner || !run.runner.started) return;
    // The pointer in the canvas's device pixels.
    const box = screenCanvas.getBoundingClientRect();
    const ratio = pixelRatio();
    run.runner.mouseMove(Math.round((e.clientX - box.left) * ratio), Math.round((e.clientY - box.top) * ratio));
  });
  // A touch is a click; taken here, the browser makes no mouse events of it.
  stage.addEventListener(
    'touchstart',
    (e) => {
      if (input((runner) => runner.mouseDown())) e.preventDefault();
    },
    { passive: false },
  );
  stage.addEventListener('contextmenu', (e) => e.preventDefault());
  // Leaving full screen by the browser (Escape, the browser's own controls)
  // ends the saver as a key would.
  document.addEventListener('fullscreenchange', () => {
    if (document.fullscreenElement || !run || run.finished) return;
    input((runner) => runner.key());
  });

  startButton.addEventListener('click', () => startShow({ fullScreen: true }));

  // --- Settings ------------------------------------------------------------------

  let panelOpen = false;
  settingsButton.addEventListener('click', () => {
    if (panelOpen || run) return;
    const panel = openSettingsPanel(api, entry.name, {
      title,
      onClose(stored) {
        panelOpen = false;
        if (stored) startPreview();
      },
    });
    panelOpen = panel !== null;
  });

  // --- Starting when idle ----------------------------------------------------------

  const idleInput = document.getElementById('idle-minutes');
  let lastActivity = performance.now();
  let idleTimer = null;

  function idleMinutes() {
    const minutes = Math.trunc(Number(idleInput.value));
    return Number.isFinite(minutes) ? Math.min(60, Math.max(0, minutes)) : 0;
  }

  function readIdleMinutes() {
    let stored = null;
    try {
      stored = localStorage.getItem(IDLE_KEY);
    } catch {
      stored = null;
    }
    const minutes = Math.trunc(Number(stored));
    return Number.isFinite(minutes) ? Math.min(60, Math.max(0, minutes)) : 0;
  }

  function scheduleIdle() {
    if (idleTimer !== null) clearTimeout(idleTimer);
    idleTimer = null;
    const minutes = idleMinutes();
    if (minutes <= 0 || run) return;
    idleTimer = setTimeout(idleCheck, Math.max(0, lastActivity + minutes * 60000 - performance.now()));
  }

  function idleCheck() {
    idleTimer = null;
    const minutes = idleMinutes();
    if (minutes <= 0 || run) return;
    const remaining = lastActivity + minutes * 60000 - performance.now();
    if (remaining > 0) {
      idleTimer = setTimeout(idleCheck, remaining);
      return;
    }
    if (getState() === 'idle' && !panelOpen && !messageShowing() && document.visibilityState === 'visible') {
      startShow({ fullScreen: false });
    } else {
      lastActivity = performance.now();
      scheduleIdle();
    }
  }

  const activity = () => {
    lastActivity = performance.now();
  };
  for (const type of ['mousemove', 'keydown', 'mousedown', 'touchstart', 'touchmove', 'wheel']) {
    document.addEventListener(type, activity, { capture: true, passive: true });
  }
  document.addEventListener('visibilitychange', activity);

  idleInput.value = String(readIdleMinutes());
  // Kept as it is typed; shown in range once it is committed.
  const idleChanged = (committed) => {
    const minutes = idleMinutes();
    if (committed) idleInput.value = String(minutes);
    try {
      localStorage.setItem(IDLE_KEY, String(minutes));
    } catch {
      // Not kept: it holds while the page stays open.
    }
    lastActivity = performance.now();
    scheduleIdle();
  };
  idleInput.addEventListener('input', () => idleChanged(false));
  idleInput.addEventListener('change', () => idleChanged(true));

  // --- Export and import ------------------------------------------------------------------

  document.getElementById('export').addEventListener('click', () => {
    const blob = new Blob([api.storeExport()], { type: 'text/plain' });
    const url = URL.createObjectURL(blob);
    const link = el('a', { href: url, download: 'quillmere-settings.reg', hidden: true });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  });

  const importText = document.getElementById('import-text');
  const importResult = document.getElementById('import-result');
  document.getElementById('import').addEventListener('click', () => {
    let result;
    try {
      result = api.storeImport(importText.value);
    } catch {
      result = { outcome: 'storeFailed' };
    }
    const { outcome } = result;
    importResult.classList.toggle('error', outcome !== 'stored' && outcome !== 'none');
    importResult.textContent = importMessage(result);
    importResult.dataset.outcome = outcome;
    importResult.dataset.count = String(outcome === 'stored' ? result.stored : 0);
    if (outcome === 'stored') startPreview();
  });

  setState('idle');
  startPreview();
  scheduleIdle();
}

boot();
