// The gallery: one card per saver, each with a live preview, all run by the
// page's one module instance.

import { applyTexts, formLanguage, t, titleOf } from './lang.js';
import { el, setState } from './ui.js';
import {
  SaverRunner,
  elementDevicePixels,
  fitScreenShape,
  loadSaverModule,
  onPixelRatioChange,
  screenDevicePixels,
} from './saver-module.js';
import { keepForOffline } from './offline.js';

// The module runs: fallback.js need not explain anything.
document.documentElement.dataset.booted = '1';
keepForOffline();

const PREVIEW_CSS = [152, 112];
// A preview's scene is the screen divided by the whole number that brings its
// longer side nearest this (never below): the characters stay visible in a
// thumbnail, and thirteen small scenes cost what one full screen does.
const SCENE_SIDE = 640;
// A thumbnail shows its frames at most this often (the saver runs every
// frame): thirteen canvases changing 18 times a second cost the browser more
// to put on screen than one full-screen saver.
const PRESENT_EVERY_MS = 110;
// How far into its run a preview is first seen.
const HEAD_START_MS = 30000;

applyTexts();
document.title = t('siteName');

const gallery = document.getElementById('gallery');
const status = document.getElementById('status');

function card(entry) {
  const title = titleOf(entry);
  const canvas = el('canvas', {
    class: 'preview',
    'data-saver': entry.name,
    'data-state': 'loading',
    width: PREVIEW_CSS[0],
    height: PREVIEW_CSS[1],
    role: 'img',
    'aria-label': t('previewOf', title),
  });
  // The saver's icon until its first frame.
  canvas.style.backgroundImage = `url(icons/${entry.name}.png)`;
  const link = el(
    'a',
    { class: 'card', href: `saver.html?name=${encodeURIComponent(entry.name)}`, 'data-saver': entry.name },
    el('span', { class: 'monitor' }, el('span', { class: 'monitor-screen' }, canvas)),
    el('span', { class: 'card-title', text: title }),
  );
  gallery.append(el('li', { class: 'card-item' }, link));
  fitScreenShape(canvas, PREVIEW_CSS);
  return canvas;
}

async function runPreview(api, entry, canvas) {
  const runner = new SaverRunner(api, entry.name, canvas, { presentEveryMs: PRESENT_EVERY_MS });
  try {
    if (!(await runner.load())) return null;
  } catch {
    canvas.dataset.state = 'error';
    const card = canvas.closest('.card');
    card?.classList.add('failed');
    card?.append(el('span', { class: 'card-error', text: t('previewFailed') }));
    return null;
  }
  const [fullW, fullH] = screenDevicePixels();
  const divisor = Math.max(1, Math.floor(Math.max(fullW, fullH) / SCENE_SIDE));
  const [previewW, previewH] = elementDevicePixels(canvas, PREVIEW_CSS);
  const scene = { mode: 1, previewW, previewH, startedAt: performance.now() };
  let result = runner.start({ ...scene, screenW: Math.ceil(fullW / divisor), screenH: Math.ceil(fullH / divisor) });
  // A scene too small for the saver: the screen's own size then.
  if (result !== 0 && divisor > 1) result = runner.start({ ...scene, screenW: fullW, screenH: fullH });
  if (result !== 0) {
    canvas.dataset.state = 'error';
    runner.dispose();
    return null;
  }
  await runner.advance(HEAD_START_MS);
  canvas.dataset.state = 'running';
  canvas.style.backgroundImage = '';
  return runner;
}

async function main() {
  setState('loading');
  status.textContent = t('loading');
  let api;
  try {
    api = await loadSaverModule(formLanguage);
  } catch {
    status.textContent = t('moduleFailed');
    setState('error');
    return;
  }
  status.textContent = '';
  const previews = api.catalogue.map((entry) => ({ entry, canvas: card(entry), runner: null, loading: false }));
  const byCanvas = new Map(previews.map((preview) => [preview.canvas, preview]));
  // A preview loads when it first comes into view (on a phone two of
  // thirteen at first), and runs only while it is in view.
  const inView = new IntersectionObserver((changes) => {
    for (const change of changes) {
      const preview = byCanvas.get(change.target);
      preview.visible = change.isIntersecting;
      if (preview.runner) preview.runner.hold(!preview.visible);
      else if (preview.visible && !preview.loading) {
        preview.loading = true;
        runPreview(api, preview.entry, preview.canvas).then((runner) => {
          preview.runner = runner;
          runner?.hold(!preview.visible);
        });
      }
    }
  });
  for (const { canvas } of previews) inView.observe(canvas);
  onPixelRatioChange(() => {
    for (const { runner, canvas } of previews) runner?.resizePreview(...elementDevicePixels(canvas, PREVIEW_CSS));
  });
  setState('running');
}

main();
