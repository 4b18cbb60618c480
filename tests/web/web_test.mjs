// Checks of the web build in real headless Chromium (Debian's /usr/bin/chromium, driven by
// playwright-core). run.sh serves the site and calls this; by hand:
//
//   node web_test.mjs --capture BUILD/bin/saver-capture --base http://127.0.0.1:PORT [--site DIR] [--only REGEX]
//
// What it checks:
//   - the deterministic page (saver.html?name=..&seed=..) answers the same CRC of the back
//     buffer as saver-capture with the same arguments, for character savers and the slide show;
//   - the index's thirteen live previews all draw and keep changing;
//   - a saver page enters full screen on Start and leaves it on a key, a click or a mouse move
//     of more than 30 pixels (and not on a smaller move);
//   - a setting changed in the settings panel reaches the next run (OK), Cancel keeps nothing;
//   - imports of any text answer quickly and store all or nothing; awkward input around a
//     show (double clicks, a hidden page, a resize, a dense screen); the panel as a keyboard
//     modal dialog and its accessibility tree; messages in the page's language; offline after
//     one visit; the explanation when opened from a file (with --site);
//   - no page logs an error or throws.
// One line per check ("ok - ..." or "not ok - ..."), then "N passed, M failed"; the exit code
// is 1 when anything failed.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const SAVERS = ['torvane', 'esmerod', 'pivelle', 'nollis', 'orlinde', 'kestrow', 'sallowe',
  'draymont', 'wendrick', 'gorvath', 'lunetta', 'carrowin', 'slideshow'];

const CHROMIUM_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// The deterministic runs compared with saver-capture. `set` are stored settings (decimal
// values); `start` the start tick. Chosen so that each ends on a picture that a fault would
// change: walkers mid-way, a colour given as a number (channel order), odd sizes (row
// stride), a start tick the 32-bit clock wraps past, a slide show inside a transition.
const CAPTURE_CASES = [
  { name: 'torvane', seed: 7, tick: 10, calls: 300, screen: '800x600' },
  { name: 'esmerod', seed: 11, tick: 10, calls: 400, screen: '640x480', set: ['Member=12', 'Speed=4'] },
  {
    name: 'kestrow', seed: 5, start: 4294967000, tick: 7, calls: 350, screen: '801x599',
    set: ['SolidMode=0', 'Color=3368652'],
  },
  // Ends half-way through hiding the first slide.
  { name: 'slideshow', seed: 7, tick: 10, calls: 720, screen: '800x600' },
  // With Delay 7 the slide is still on display where Delay 5 would be hiding it.
  { name: 'slideshow', seed: 3, start: 5000, tick: 20, calls: 480, screen: '1024x768', set: ['Delay=7'] },
];

// The run the settings check compares: the default Torvane, and the same with 20 walkers.
const SETTINGS_CASE = { name: 'torvane', seed: 7, tick: 10, calls: 300, screen: '800x600' };

function parseArgs(argv) {
  const opts = { capture: '', base: '', only: null, site: '' };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--capture') opts.capture = argv[++i];
    else if (a === '--base') opts.base = argv[++i];
    else if (a === '--only') opts.only = new RegExp(argv[++i]);
    else if (a === '--site') opts.site = argv[++i];
    else throw new Error(`unknown argument ${a}`);
  }
  if (!opts.capture || !opts.base) {
    throw new Error('usage: node web_test.mjs --capture SAVER_CAPTURE --base http://127.0.0.1:PORT');
  }
  opts.base = opts.base.replace(/\/$/, '');
  return opts;
}

const opts = parseArgs(process.argv.slice(2));
let passed = 0;
let failed = 0;

function report(ok, name, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'not ok'} - ${name}${!ok && detail ? `: ${detail}` : ''}`);
}

// Runs one check; an exception fails it with its message.
async function check(name, body) {
  if (opts.only && !opts.only.test(name)) return;
  try {
    const detail = await body();
    report(!detail, name, detail || '');
  } catch (e) {
    report(false, name, String(e?.message ?? e).split('\n')[0]);
  }
}

function captureCrc(c) {
  const args = [c.name, '--seed', String(c.seed), '--start-tick', String(c.start ?? 0),
    '--tick-ms', String(c.tick), '--calls', String(c.calls), '--screen', c.screen, '--trace', '-'];
  for (const s of c.set ?? []) args.push('--set', s);
  const out = execFileSync(opts.capture, args, { encoding: 'utf8', maxBuffer: 1 << 30 });
  const last = out.trimEnd().split('\n').pop();
  const crc = JSON.parse(last).crc;
  if (!/^[0-9a-f]{8}$/.test(crc)) throw new Error(`saver-capture gave no crc: ${last.slice(0, 200)}`);
  return crc;
}

function deterministicUrl(c, store) {
  let url = `${opts.base}/saver.html?name=${c.name}&seed=${c.seed}&tick=${c.tick}` +
    `&calls=${c.calls}&screen=${c.screen}`;
  if (c.start !== undefined) url += `&start=${c.start}`;
  if (c.set?.length) url += `&set=${c.set.join(',')}`;
  if (store) url += '&store=page';
  return url;
}

function describe(c) {
  const parts = [`${c.name} seed ${c.seed}`];
  if (c.start !== undefined) parts.push(`start ${c.start}`);
  parts.push(`tick ${c.tick}`, `${c.calls} calls`, c.screen);
  if (c.set?.length) parts.push(c.set.join(','));
  return parts.join(' ');
}

// The CRC the deterministic page writes into #crc (state "done").
async function pageCrc(page, c, store = false) {
  const url = deterministicUrl(c, store);
  await page.goto(url);
  try {
    await page.waitForFunction(() => document.body?.dataset.state === 'done', null, { timeout: 60000 });
  } catch {
    const seen = await page.evaluate(() => ({
      state: document.body?.dataset.state,
      crc: document.querySelector('#crc')?.textContent,
    }));
    throw new Error(`${url} did not reach data-state "done" (state ${JSON.stringify(seen.state)}, ` +
      `#crc ${JSON.stringify(seen.crc)})`);
  }
  const text = (await page.textContent('#crc'))?.trim() ?? '';
  if (!/^[0-9a-fA-F]{8}$/.test(text)) throw new Error(`${url}: #crc holds ${JSON.stringify(text)}`);
  return text.toLowerCase();
}

// ---------------------------------------------------------------------------------------------

const consoleErrors = [];
function watch(page) {
  page.on('console', (m) => {
    if (m.type() === 'error') consoleErrors.push(`${page.url()}: console: ${m.text()}`);
  });
  page.on('pageerror', (e) => consoleErrors.push(`${page.url()}: uncaught: ${e.message}`));
}

// Records every value body[data-state] takes, in order, in window.__states.
const recordStates = () => {
  window.__states = [];
  const note = () => {
    const s = document.body?.dataset.state;
    if (s !== undefined && window.__states[window.__states.length - 1] !== s) window.__states.push(s);
  };
  new MutationObserver(note).observe(document, { subtree: true, childList: true, attributes: true,
    attributeFilter: ['data-state'] });
};

// A short digest of each canvas's pixels (toDataURL works whatever context draws into it);
// with `blank`, that of an untouched canvas of the same size instead.
const canvasDigests = ([selector, blank]) => [...document.querySelectorAll(selector)].map((c) => {
  let source = c;
  if (blank) {
    source = document.createElement('canvas');
    source.width = c.width;
    source.height = c.height;
  }
  const url = source.toDataURL('image/png');
  let h = 0x811c9dc5;
  for (let i = 0; i < url.length; i++) h = Math.imul(h ^ url.charCodeAt(i), 16777619) >>> 0;
  return h.toString(16);
});

const watchdog = setTimeout(() => {
  console.log('not ok - the run took longer than 230 s and was stopped');
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
}, 230000);

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: CHROMIUM_ARGS,
});
const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
context.on('page', watch);
await context.addInitScript(recordStates);
context.setDefaultTimeout(20000);

try {
  const page = await context.newPage();

  // --- The deterministic page against saver-capture. ---
  for (const c of CAPTURE_CASES) {
    await check(`deterministic run equals saver-capture: ${describe(c)}`, async () => {
      const want = captureCrc(c);
      const got = await pageCrc(page, c);
      return got === want ? '' : `page ${got}, saver-capture ${want} (${deterministicUrl(c, false)})`;
    });
  }

  // --- The index: thirteen live previews, each changing. ---
  await check('index: thirteen previews, each linking to its saver page', async () => {
    await page.goto(`${opts.base}/index.html`);
    await page.waitForFunction((n) => document.querySelectorAll('canvas.preview').length >= n, SAVERS.length);
    const found = await page.$$eval('canvas.preview', (cs) => cs.map((c) => {
      const r = c.getBoundingClientRect();
      return { name: c.dataset.saver, w: r.width, h: r.height, href: c.closest('a')?.getAttribute('href') ?? null };
    }));
    const names = found.map((f) => f.name).sort();
    if (JSON.stringify(names) !== JSON.stringify([...SAVERS].sort())) {
      return `data-saver names ${JSON.stringify(names)}`;
    }
    // Each preview has the screen's shape, as large as fits the monitor's 152 x 112.
    const shape = await page.evaluate(() => screen.width / screen.height);
    const [wantW, wantH] = shape > 152 / 112 ? [152, Math.round(152 / shape)] : [Math.round(112 * shape), 112];
    const bad = [];
    for (const f of found) {
      if (Math.round(f.w) !== wantW || Math.round(f.h) !== wantH) {
        bad.push(`${f.name} is ${f.w}x${f.h} CSS px, not ${wantW}x${wantH}`);
      }
      const link = f.href === null ? null : new URL(f.href, `${opts.base}/index.html`);
      if (!link || !link.pathname.endsWith('/saver.html') || link.searchParams.get('name') !== f.name) {
        bad.push(`${f.name} links to ${JSON.stringify(f.href)}`);
      }
    }
    return bad.join('; ');
  });

  await check('index: every preview draws, and its pixels change within the next 6 s', async () => {
    // Large enough that every card is in view: a page may rightly pause previews out of view.
    await page.setViewportSize({ width: 1600, height: 2400 });
    await page.goto(`${opts.base}/index.html`);
    await page.waitForFunction((n) => document.querySelectorAll('canvas.preview').length >= n, SAVERS.length);
    const names = await page.$$eval('canvas.preview', (cs) => cs.map((c) => c.dataset.saver));
    const blank = await page.evaluate(canvasDigests, ['canvas.preview', true]);
    // Per preview: when it first drew; half a second later (its first frames are in) the
    // digest A; then within 6 s a digest that differs.
    const seen = names.map(() => ({ drewAt: null, a: null, aAt: null, changed: null }));
    const deadline = Date.now() + 30000;
    while (Date.now() < deadline && seen.some((x) => x.changed === null)) {
      const now = Date.now();
      const digests = await page.evaluate(canvasDigests, ['canvas.preview', false]);
      digests.forEach((d, i) => {
        const x = seen[i];
        if (x.drewAt === null) {
          if (d !== blank[i]) x.drewAt = now;
        } else if (x.a === null) {
          if (now - x.drewAt >= 500) { x.a = d; x.aAt = now; }
        } else if (x.changed === null && (d !== x.a || now - x.aAt >= 6000)) {
          // Within 6 s: a slide stands still for its 5 s between two transitions.
          x.changed = d !== x.a;
        }
      });
      await page.waitForTimeout(100);
    }
    await page.setViewportSize({ width: 1280, height: 800 });
    const never = names.filter((_, i) => seen[i].drewAt === null);
    const still = names.filter((_, i) => seen[i].drewAt !== null && !seen[i].changed);
    const problems = [];
    if (never.length) problems.push(`never drew: ${never.join(', ')}`);
    if (still.length) problems.push(`the same pixels for 6 s: ${still.join(', ')}`);
    return problems.join('; ');
  });

  // --- Full screen: started by a click on Start, ended by input. ---
  const box = async () => {
    const b = await page.locator('#start').boundingBox();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  };
  const fullscreenState = () => page.evaluate(() => {
    const fs = document.fullscreenElement;
    const canvas = document.querySelector('#stage canvas#screen');
    const r = canvas?.getBoundingClientRect();
    return {
      state: document.body.dataset.state,
      fullscreen: fs ? (fs.id || fs.tagName) : null,
      holdsScreen: !!(fs && canvas && (fs === canvas || fs.contains(canvas))),
      canvas: canvas ? { w: canvas.width, h: canvas.height, cssW: r.width, cssH: r.height } : null,
      viewport: { w: innerWidth, h: innerHeight, dpr: devicePixelRatio },
      states: window.__states,
    };
  });
  // What ends the saver, from the pointer's place at the click on Start. The first movement
  // after the start only sets where the 30-pixel rule counts from.
  const ENDERS = [
    { saver: 'torvane', what: 'a key', ends: true, act: async () => page.keyboard.press('a') },
    { saver: 'slideshow', what: 'Escape', ends: true, act: async () => page.keyboard.press('Escape') },
    { saver: 'esmerod', what: 'a click', ends: true, act: async () => { await page.mouse.down(); await page.mouse.up(); } },
    {
      saver: 'torvane', what: 'a mouse move of 31 px', ends: true,
      act: async (p) => { await page.mouse.move(p.x + 1, p.y); await page.waitForTimeout(200); await page.mouse.move(p.x + 32, p.y); },
    },
    {
      saver: 'torvane', what: 'a mouse move of 29 px', ends: false,
      act: async (p) => { await page.mouse.move(p.x + 1, p.y); await page.waitForTimeout(200); await page.mouse.move(p.x + 30, p.y); },
    },
  ];
  for (const e of ENDERS) {
    const name = `${e.saver}: Start enters full screen and runs, ${e.what} ${e.ends ? 'ends it' : 'does not end it'}`;
    await check(name, async () => {
      await page.goto(`${opts.base}/saver.html?name=${e.saver}`);
      await page.waitForFunction(() => document.body?.dataset.state === 'idle');
      let s = await fullscreenState();
      if (s.fullscreen) return `full screen before Start (${s.fullscreen})`;
      const p = await box();
      await page.click('#start');
      try {
        await page.waitForFunction(() => document.body.dataset.state === 'running' && !!document.fullscreenElement);
      } catch {
        s = await fullscreenState();
        return `after Start: state ${s.state}, fullscreenElement ${s.fullscreen}`;
      }
      s = await fullscreenState();
      if (!s.holdsScreen) return `fullscreenElement ${s.fullscreen} does not hold #stage canvas#screen`;
      const c = s.canvas;
      const dpr = s.viewport.dpr;
      if (Math.round(c.cssW) !== s.viewport.w || Math.round(c.cssH) !== s.viewport.h ||
          c.w !== Math.round(c.cssW * dpr) || c.h !== Math.round(c.cssH * dpr)) {
        return `canvas ${c.w}x${c.h} device px shown at ${c.cssW}x${c.cssH} CSS px in a ` +
          `${s.viewport.w}x${s.viewport.h} screen (dpr ${dpr})`;
      }
      // The saver draws: the canvas gets pixels, then they change.
      const blank = (await page.evaluate(canvasDigests, ['#stage canvas#screen', true]))[0];
      let firstDigest = null;
      let moving = false;
      const until = Date.now() + 10000;
      while (Date.now() < until && !moving) {
        const d = (await page.evaluate(canvasDigests, ['#stage canvas#screen', false]))[0];
        if (firstDigest === null) { if (d !== blank) firstDigest = d; } else moving = d !== firstDigest;
        if (!moving) await page.waitForTimeout(200);
      }
      if (!moving) return firstDigest === null ? 'canvas#screen stayed blank' : 'canvas#screen stopped changing';
      // Input only once the pointer rests where the click left it.
      await e.act(p);
      if (e.ends) {
        try {
          await page.waitForFunction(() => document.body.dataset.state === 'idle' && !document.fullscreenElement,
            null, { timeout: 5000 });
        } catch {
          s = await fullscreenState();
          return `after ${e.what}: state ${s.state}, fullscreenElement ${s.fullscreen}`;
        }
        // From the last "idle" before the run: idle, perhaps loading, running, idle.
        s = await fullscreenState();
        const seq = s.states.join(' → ');
        if (!/^idle( → loading)? → running → idle$/.test(seq.slice(seq.lastIndexOf('idle → ')))) {
          return `data-state went ${seq}`;
        }
        return '';
      }
      await page.waitForTimeout(1000);
      s = await fullscreenState();
      if (s.state !== 'running' || !s.fullscreen) return `after ${e.what}: state ${s.state}, fullscreenElement ${s.fullscreen}`;
      await page.keyboard.press('a');
      await page.waitForFunction(() => document.body.dataset.state === 'idle' && !document.fullscreenElement,
        null, { timeout: 5000 });
      return '';
    });
  }

  // --- Settings: the panel's values reach the next run. ---
  const defaultCrc = captureCrc(SETTINGS_CASE);
  const member20Crc = captureCrc({ ...SETTINGS_CASE, set: ['Member=20'] });
  const openPanel = async () => {
    await page.goto(`${opts.base}/saver.html?name=${SETTINGS_CASE.name}`);
    await page.waitForFunction(() => document.body?.dataset.state === 'idle');
    await page.click('#settings');
    const bar = page.locator('#settings-panel [data-name="TrackBar1"]');
    await bar.waitFor({ state: 'visible' });
    return bar;
  };
  const barState = (bar) => bar.evaluate((b) => ({ type: b.type, min: b.min, max: b.max, value: b.value }));
  const setBarToEnd = async (bar) => {
    await bar.focus();
    await page.keyboard.press('End');
    const v = (await barState(bar)).value;
    if (v !== '20') throw new Error(`walker bar holds ${v} after End`);
  };
  const panelClosed = () => page.locator('#settings-panel').waitFor({ state: 'hidden', timeout: 5000 });
  const label = describe(SETTINGS_CASE);

  await check(`settings: an empty page store runs the defaults (${label}, store=page)`, async () => {
    if (defaultCrc === member20Crc) return `saver-capture gives ${defaultCrc} with and without Member=20`;
    const got = await pageCrc(page, SETTINGS_CASE, true);
    return got === defaultCrc ? '' : `page ${got}, saver-capture without settings ${defaultCrc}`;
  });

  await check('settings: the panel shows the walker bar 1..20 at 5; Cancel stores nothing', async () => {
    let bar = await openPanel();
    const b = await barState(bar);
    if (b.type !== 'range' || b.min !== '1' || b.max !== '20' || b.value !== '5') {
      return `walker bar ${JSON.stringify(b)}`;
    }
    await setBarToEnd(bar);
    await page.click('#settings-panel [data-name="Button2"]');
    await panelClosed();
    const got = await pageCrc(page, SETTINGS_CASE, true);
    if (got !== defaultCrc) return `after Cancel the store=page run gives ${got}, defaults ${defaultCrc}`;
    bar = await openPanel();
    const again = (await barState(bar)).value;
    return again === '5' ? '' : `the panel reopened after Cancel shows ${again}`;
  });

  await check('settings: walker bar at 20 and OK: the next store=page run equals saver-capture --set Member=20', async () => {
    const bar = await openPanel();
    await setBarToEnd(bar);
    await page.click('#settings-panel [data-name="Button1"]');
    await panelClosed();
    const got = await pageCrc(page, SETTINGS_CASE, true);
    if (got === defaultCrc) return `the run still gives the defaults' ${got}`;
    return got === member20Crc ? '' : `page ${got}, saver-capture --set Member=20 ${member20Crc}`;
  });

  await check('settings: the stored 20 is shown when the panel opens again', async () => {
    const bar = await openPanel();
    const v = (await barState(bar)).value;
    await page.click('#settings-panel [data-name="Button2"]');
    return v === '20' ? '' : `walker bar shows ${v}`;
  });

  await check('settings: a run without store=page ignores the stored 20', async () => {
    const got = await pageCrc(page, SETTINGS_CASE, false);
    return got === defaultCrc ? '' : `page ${got}, saver-capture without settings ${defaultCrc}`;
  });

  // --- Import: any pasted text gives its message quickly and leaves the page working. ---
  const STORE_KEY = 'quillmere.store';
  const TORVANE_KEY = 'Software\\Varnholt\\Quillmere ScreenSaver\\Torvane';
  const HEADER = 'Windows Registry Editor Version 5.00\r\n\r\n';
  const section = (key, lines) => `${HEADER}[HKEY_CURRENT_USER\\${key}]\r\n${lines}`;
  const stored = section(TORVANE_KEY, '"Member"=dword:00000007\r\n');
  const IMPORTS = [
    { what: '2 million characters', make: { repeat: 'x', times: 2000000 }, outcome: 'tooLarge', keeps: true },
    {
      // 50,000 lines of one value, the last one 20 walkers: one value stored.
      what: '50,000 values',
      make: { head: section(TORVANE_KEY, ''), repeat: '"Member"=dword:3\r\n', times: 49999, tail: '"Member"=dword:14\r\n' },
      outcome: 'stored', member: '00000014',
    },
    {
      what: 'a string-typed Member',
      make: { head: section(TORVANE_KEY, '"Speed"=dword:00000003\r\n"Member"="20"\r\n') },
      outcome: 'refused', keeps: true, says: /text where a number/,
    },
    {
      what: 'a foreign key',
      make: { head: section('Software\\Elsewhere', '"Member"=dword:00000001\r\n') },
      outcome: 'refused', keeps: true, says: /not settings of these screen savers/,
    },
  ];
  for (const c of IMPORTS) {
    await check(`import of ${c.what}: its message within 2 s, ${c.keeps ? 'nothing stored' : 'the value stored'}, the preview moving after`, async () => {
      await page.goto(`${opts.base}/saver.html?name=torvane`);
      await page.evaluate(([key, text]) => localStorage.setItem(key, text), [STORE_KEY, stored]);
      await page.reload();
      await page.waitForFunction(() => document.body?.dataset.state === 'idle');
      const r = await page.evaluate((make) => {
        const area = document.getElementById('import-text');
        area.value = (make.head ?? '') + (make.repeat ?? '').repeat(make.times ?? 0) + (make.tail ?? '');
        const before = performance.now();
        document.getElementById('import').click();
        const result = document.getElementById('import-result');
        return { ms: performance.now() - before, outcome: result.dataset.outcome, text: result.textContent };
      }, c.make);
      const after = await page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
      const problems = [];
      if (r.ms > 2000) problems.push(`the import took ${Math.round(r.ms)} ms`);
      if (r.outcome !== c.outcome) problems.push(`outcome ${r.outcome} (${JSON.stringify(r.text)})`);
      if (!r.text) problems.push('no message');
      if (c.says && !c.says.test(r.text)) problems.push(`message ${JSON.stringify(r.text)}`);
      if (c.keeps && after !== stored) problems.push(`the store changed to ${JSON.stringify(after?.slice(0, 200))}`);
      if (c.member && !after?.includes(`"Member"=dword:${c.member}`)) problems.push(`the store holds ${JSON.stringify(after)}`);
      if (c.member && after.split('=').length !== 2) problems.push(`the store holds more than Member: ${JSON.stringify(after)}`);
      // The preview (restarted after a stored import) draws and keeps changing.
      await page.waitForFunction(() => document.getElementById('preview')?.dataset.state === 'running');
      await page.waitForTimeout(600);
      const a = (await page.evaluate(canvasDigests, ['#preview', false]))[0];
      await page.waitForTimeout(1500);
      const b = (await page.evaluate(canvasDigests, ['#preview', false]))[0];
      if (a === b) problems.push('the preview stopped');
      return problems.join('; ');
    });
  }
  // (Fails only when --only skipped the imports and the page is blank.)
  await page.evaluate((key) => localStorage.removeItem(key), STORE_KEY).catch(() => {});

  // --- Starting and ending a show under awkward input. ---
  await check('a double-click on Start, then a key: the show ran and ended, full screen left, focus on Start', async () => {
    await page.goto(`${opts.base}/saver.html?name=torvane`);
    await page.waitForFunction(() => document.body?.dataset.state === 'idle');
    await page.dblclick('#start');
    try {
      await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 10000 });
    } catch {
      const s = await fullscreenState();
      return `after the double click: state ${s.state}, fullscreenElement ${s.fullscreen}, states ${s.states.join(' → ')}`;
    }
    await page.waitForTimeout(300);
    await page.keyboard.press('a');
    try {
      await page.waitForFunction(() => document.body.dataset.state === 'idle' && !document.fullscreenElement,
        null, { timeout: 5000 });
    } catch {
      const s = await fullscreenState();
      return `after the key: state ${s.state}, fullscreenElement ${s.fullscreen}`;
    }
    const focused = await page.evaluate(() => document.activeElement?.id);
    return focused === 'start' ? '' : `focus on ${JSON.stringify(focused)}`;
  });

  await check('full screen refused: the show covers the window, and a key ends it', async () => {
    const p = await context.newPage();
    try {
      await p.addInitScript(() => {
        Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('refused'));
      });
      await p.goto(`${opts.base}/saver.html?name=torvane`);
      await p.waitForFunction(() => document.body?.dataset.state === 'idle');
      await p.click('#start');
      await p.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 10000 });
      const covered = await p.evaluate(() => {
        const box = document.getElementById('stage').getBoundingClientRect();
        return box.width === innerWidth && box.height === innerHeight && !document.fullscreenElement;
      });
      await p.keyboard.press('a');
      await p.waitForFunction(() => document.body.dataset.state === 'idle');
      const focused = await p.evaluate(() => document.activeElement?.id);
      if (!covered) return 'the stage does not cover the window';
      return focused === 'start' ? '' : `focus on ${JSON.stringify(focused)}`;
    } finally {
      await p.close();
    }
  });

  await check('a hidden page pauses the show; shown again it goes on', async () => {
    await page.goto(`${opts.base}/saver.html?name=torvane`);
    await page.waitForFunction(() => document.body?.dataset.state === 'idle');
    await page.click('#start');
    await page.waitForFunction(() => document.body.dataset.state === 'running');
    await page.waitForTimeout(1500);
    // What a tab switch does to the page, told by the document.
    const setVisibility = (state) => page.evaluate((v) => {
      Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    const digest = async () => (await page.evaluate(canvasDigests, ['#stage canvas#screen', false]))[0];
    await setVisibility('hidden');
    await page.waitForTimeout(300);
    const a = await digest();
    await page.waitForTimeout(1200);
    const b = await digest();
    await setVisibility('visible');
    await page.waitForTimeout(1500);
    const c = await digest();
    await page.keyboard.press('a');
    await page.waitForFunction(() => document.body.dataset.state === 'idle' && !document.fullscreenElement);
    if (a !== b) return 'the canvas changed while hidden';
    return b !== c ? '' : 'the canvas did not change once shown again';
  });

  // --- The settings panel as a modal dialog. ---
  await check('panel: Tab and Shift+Tab stay inside it, the close box among the stops', async () => {
    await openPanel();
    const seen = new Set();
    for (const key of [...Array(12).fill('Tab'), ...Array(12).fill('Shift+Tab')]) {
      await page.keyboard.press(key);
      const where = await page.evaluate(() => {
        const a = document.activeElement;
        return { inside: !!a?.closest('#settings-panel'), name: a?.dataset.for || a?.dataset.name || a?.dataset.role || a?.tagName };
      });
      if (!where.inside) return `${key} moved the focus to ${where.name} outside the panel`;
      seen.add(where.name);
    }
    await page.keyboard.press('Escape');
    return seen.has('close') ? '' : `the close box was never reached (${[...seen].join(', ')})`;
  });

  await check('panel: Escape closes it without storing, Enter stores', async () => {
    await page.evaluate((key) => localStorage.removeItem(key), STORE_KEY);
    let bar = await openPanel();
    await setBarToEnd(bar);
    await page.keyboard.press('Escape');
    await panelClosed();
    const afterEscape = await page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
    if (afterEscape?.includes('"Member"')) return `Escape stored ${JSON.stringify(afterEscape)}`;
    bar = await openPanel();
    await setBarToEnd(bar);
    await page.keyboard.press('Enter');
    await panelClosed();
    const afterEnter = await page.evaluate((key) => localStorage.getItem(key), STORE_KEY);
    await page.evaluate((key) => localStorage.removeItem(key), STORE_KEY);
    return afterEnter?.includes('"Member"=dword:00000014') ? '' : `after Enter the store holds ${JSON.stringify(afterEnter)}`;
  });

  await check('panel: the accessibility tree names every slider and describes it by its value label', async () => {
    await openPanel();
    // Each bar's value label as shown, and the value text a screen reader is given.
    const bars = await page.evaluate(() => [...document.querySelectorAll('#settings-panel input[type=range]')]
      .map((bar) => ({
        label: document.getElementById(bar.getAttribute('aria-describedby') ?? '')?.textContent.trim() ?? null,
        valueText: bar.getAttribute('aria-valuetext'),
      })));
    const cdp = await context.newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    await page.keyboard.press('Escape');
    const sliders = nodes.filter((n) => n.role?.value === 'slider' && !n.ignored);
    if (sliders.length !== bars.length || sliders.length !== 3) return `${sliders.length} sliders in the tree, ${bars.length} in the panel`;
    const problems = [];
    sliders.forEach((s, i) => {
      const name = s.name?.value ?? '';
      const description = s.description?.value ?? '';
      if (!name) problems.push(`slider ${i + 1} has no name`);
      if (!description || description !== bars[i].label || bars[i].valueText !== bars[i].label) {
        problems.push(`${name}: described ${JSON.stringify(description)}, aria-valuetext ${JSON.stringify(bars[i].valueText)}, label ${JSON.stringify(bars[i].label)}`);
      }
    });
    const described = sliders.map((s) => s.description?.value);
    if (!described.includes('Normal') || !described.some((v) => /^60\s?s$/.test(v ?? ''))) {
      problems.push(`the speed and time bars are described ${JSON.stringify(described)}`);
    }
    return problems.join('; ');
  });

  await page.close();

  // An English page whose storage refuses the settings shows the slide show's message in English.
  await check('an English page whose storage refuses the key shows the English message', async () => {
    const english = await browser.newContext({ locale: 'en-US', viewport: { width: 1280, height: 800 } });
    try {
      await english.addInitScript(() => {
        Storage.prototype.setItem = () => { throw new DOMException('refused', 'QuotaExceededError'); };
      });
      const p = await english.newPage();
      await p.goto(`${opts.base}/saver.html?name=slideshow`);
      await p.locator('#message-text').waitFor({ state: 'visible', timeout: 10000 });
      const text = await p.textContent('#message-text');
      return text === 'The settings key cannot be opened.' ? '' : `message ${JSON.stringify(text)}`;
    } finally {
      await english.close();
    }
  });

  // --- The canvas follows its box. ---
  await check('a resize during a show rebuilds the scene at the new stage size', async () => {
    const p = await context.newPage();
    try {
      await p.goto(`${opts.base}/saver.html?name=torvane`);
      await p.waitForFunction(() => document.body?.dataset.state === 'idle');
      await p.click('#start');
      await p.waitForFunction(() => document.body.dataset.state === 'running');
      await p.setViewportSize({ width: 900, height: 700 });
      await p.waitForFunction(() => {
        const stage = document.getElementById('stage').getBoundingClientRect();
        const c = document.getElementById('screen');
        return Math.round(stage.width * devicePixelRatio) === c.width && Math.round(stage.height * devicePixelRatio) === c.height &&
          c.width === 900 * devicePixelRatio;
      }, null, { timeout: 5000 }).catch(() => {});
      const s = await p.evaluate(() => {
        const stage = document.getElementById('stage').getBoundingClientRect();
        const c = document.getElementById('screen');
        return { stage: [stage.width, stage.height], canvas: [c.width, c.height], scene: c.dataset.scene, dpr: devicePixelRatio };
      });
      await p.keyboard.press('a');
      const want = s.stage.map((v) => Math.round(v * s.dpr));
      if (s.canvas[0] !== want[0] || s.canvas[1] !== want[1] || want[0] !== 900) {
        return `canvas ${s.canvas.join('x')}, stage ${s.stage.join('x')} CSS px at dpr ${s.dpr}`;
      }
      return s.scene === `${want[0]}x${want[1]}` ? '' : `scene ${s.scene}`;
    } finally {
      await p.close();
    }
  });

  await check('at deviceScaleFactor 2 the default scene is at CSS pixels with Scale 2', async () => {
    const dense = await browser.newContext({ viewport: { width: 640, height: 400 }, deviceScaleFactor: 2 });
    dense.on('page', watch);
    try {
      const p = await dense.newPage();
      await p.goto(`${opts.base}/saver.html?name=torvane`);
      await p.waitForFunction(() => document.body?.dataset.state === 'idle');
      await p.click('#start');
      await p.waitForFunction(() => document.body.dataset.state === 'running');
      const s = await p.evaluate(() => {
        const c = document.getElementById('screen');
        const box = c.getBoundingClientRect();
        return { canvas: [c.width, c.height], css: [box.width, box.height], scale: c.dataset.scale, scene: c.dataset.scene };
      });
      await p.keyboard.press('a');
      const css = s.css.map(Math.round);
      if (s.canvas[0] !== css[0] * 2 || s.canvas[1] !== css[1] * 2) return `canvas ${s.canvas.join('x')} for ${css.join('x')} CSS px`;
      return s.scale === '2' && s.scene === css.join('x') ? '' : `scale ${s.scale}, scene ${s.scene} for ${css.join('x')} CSS px`;
    } finally {
      await dense.close();
    }
  });

  // --- Offline and from a file. ---
  await check('loaded once, then offline: a reload of a saver page starts the saver', async () => {
    const fresh = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    fresh.on('page', watch);
    try {
      const p = await fresh.newPage();
      await p.goto(`${opts.base}/saver.html?name=torvane`);
      await p.waitForFunction(() => document.body?.dataset.state === 'idle');
      // The service worker has kept the whole site once it controls the page and its cache
      // holds the module.
      await p.waitForFunction(async () => {
        if (!navigator.serviceWorker.controller) return false;
        for (const name of await caches.keys()) {
          const cache = await caches.open(name);
          if (await cache.match('saver.wasm') && await cache.match('art/torvane/Image1.png')) return true;
        }
        return false;
      }, null, { timeout: 30000, polling: 250 });
      // Measured: a reload in the first second or so after the worker took the page still
      // goes to the network under Chromium's offline emulation; a person is slower.
      await p.waitForTimeout(3000);
      await fresh.setOffline(true);
      await p.reload();
      await p.waitForFunction(() => document.body?.dataset.state === 'idle', null, { timeout: 10000 });
      await p.click('#start');
      await p.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 10000 });
      await p.keyboard.press('a');
      await p.waitForFunction(() => document.body.dataset.state === 'idle' && !document.fullscreenElement);
      return '';
    } finally {
      await fresh.close();
    }
  });

  if (opts.site) {
    await check('opened from a file, the page says why it stays empty', async () => {
      const p = await context.newPage();
      try {
        // Browsers refuse modules from file://, which logs errors of its own.
        const errorsBefore = consoleErrors.length;
        await p.goto(`file://${opts.site}/index.html`);
        await p.waitForFunction(() => document.body?.dataset.state === 'error', null, { timeout: 5000 });
        const text = await p.textContent('#status');
        consoleErrors.splice(errorsBefore);
        return /web server/.test(text) ? '' : `#status says ${JSON.stringify(text)}`;
      } finally {
        await p.close();
      }
    });
  }
} finally {
  await context.close().catch(() => {});
  await browser.close().catch(() => {});
}

report(consoleErrors.length === 0, 'no page logged an error or threw',
  `${consoleErrors.length} error(s):\n    ${consoleErrors.join('\n    ')}`);

clearTimeout(watchdog);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
