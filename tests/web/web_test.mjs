// Checks of the web build in real headless Chromium (Debian's /usr/bin/chromium, driven by
// playwright-core). run.sh serves the site and calls this; by hand:
//
//   node web_test.mjs --capture BUILD/bin/saver-capture --base http://127.0.0.1:PORT
//
// What it checks:
//   - the deterministic page (saver.html?name=..&seed=..) answers the same CRC of the back
//     buffer as saver-capture with the same arguments, for character savers and the slide show;
//   - the index's thirteen live previews all draw and keep changing;
//   - a saver page enters full screen on Start and leaves it on a key, a click or a mouse move
//     of more than 30 pixels (and not on a smaller move);
//   - a setting changed in the settings panel reaches the next run (OK), Cancel keeps nothing;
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
  const opts = { capture: '', base: '' };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (a === '--capture') opts.capture = argv[++i];
    else if (a === '--base') opts.base = argv[++i];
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
  console.log('not ok - the run took longer than 170 s and was stopped');
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
}, 170000);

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
    const bad = [];
    for (const f of found) {
      if (Math.round(f.w) !== 152 || Math.round(f.h) !== 112) bad.push(`${f.name} is ${f.w}x${f.h} CSS px`);
      const link = f.href === null ? null : new URL(f.href, `${opts.base}/index.html`);
      if (!link || !link.pathname.endsWith('/saver.html') || link.searchParams.get('name') !== f.name) {
        bad.push(`${f.name} links to ${JSON.stringify(f.href)}`);
      }
    }
    return bad.join('; ');
  });

  await check('index: every preview draws, and its pixels change over the next 2 s', async () => {
    // Large enough that every card is in view: a page may rightly pause previews out of view.
    await page.setViewportSize({ width: 1600, height: 2400 });
    await page.goto(`${opts.base}/index.html`);
    await page.waitForFunction((n) => document.querySelectorAll('canvas.preview').length >= n, SAVERS.length);
    const names = await page.$$eval('canvas.preview', (cs) => cs.map((c) => c.dataset.saver));
    const blank = await page.evaluate(canvasDigests, ['canvas.preview', true]);
    // Per preview: when it first drew; half a second later (its first frames are in) the
    // digest A; 2 s after A the digest B, which must differ.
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
        } else if (x.changed === null && now - x.aAt >= 2000) {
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
    if (still.length) problems.push(`the same pixels 2 s apart: ${still.join(', ')}`);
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

  await page.close();
} finally {
  await context.close().catch(() => {});
  await browser.close().catch(() => {});
}

report(consoleErrors.length === 0, 'no page logged an error or threw',
  `${consoleErrors.length} error(s):\n    ${consoleErrors.join('\n    ')}`);

clearTimeout(watchdog);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
