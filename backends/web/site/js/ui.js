// Small page helpers: the page state tests and styles read, and the message
// box (one OK button, never blocking: the page goes on while it is shown).

import { t } from './lang.js';

// document.body.dataset.state: "loading", "idle", "running", "done", "error".
export function setState(state) {
  document.body.dataset.state = state;
}

export function getState() {
  return document.body.dataset.state;
}

// Makes an element: el('button', {id: 'start', class: 'primary'}, 'Start').
export function el(tag, attributes = {}, ...children) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === null || value === undefined || value === false) continue;
    if (name === 'class') element.className = value;
    else if (name === 'text') element.textContent = value;
    else element.setAttribute(name, value === true ? '' : String(value));
  }
  element.append(...children);
  return element;
}

// Messages wait their turn: one box at a time.
const queue = [];
let showing = false;

// Shows `text` under `caption` in a box with an OK button; `onClose` runs
// once it is dismissed.
export function showMessage(text, caption = '', onClose = null) {
  queue.push({ text: String(text), caption: String(caption || ''), onClose });
  if (!showing) showNext();
}

export function messageShowing() {
  return showing;
}

function showNext() {
  const message = queue.shift();
  if (!message) {
    showing = false;
    return;
  }
  showing = true;
  const ok = el('button', { type: 'button', id: 'message-ok', class: 'form-button message-ok', text: t('ok') });
  const box = el(
    'div',
    {
      id: 'message-box',
      class: 'message-box',
      role: 'alertdialog',
      'aria-modal': 'true',
      'aria-labelledby': 'message-caption',
      'aria-describedby': 'message-text',
    },
    el('div', { id: 'message-caption', class: 'message-caption', text: message.caption }),
    el('div', { class: 'message-body' }, el('p', { id: 'message-text', class: 'message-text', text: message.text })),
    el('div', { class: 'message-buttons' }, ok),
  );
  const backdrop = el('div', { class: 'message-backdrop' }, box);
  // Over a full-screen element only its own subtree is visible.
  const host = document.fullscreenElement || document.body;
  // Input on the box must not reach a running saver below it.
  for (const type of ['mousedown', 'mousemove', 'keydown', 'click']) {
    backdrop.addEventListener(type, (e) => e.stopPropagation());
  }
  const madeInert = [];
  if (host === document.body) {
    for (const child of document.body.children) {
      if (!child.inert && child.tagName !== 'SCRIPT') {
        child.inert = true;
        madeInert.push(child);
      }
    }
  }
  const focused = document.activeElement;
  const dismiss = () => {
    backdrop.remove();
    for (const child of madeInert) child.inert = false;
    if (focused && focused.isConnected && typeof focused.focus === 'function') focused.focus();
    if (message.onClose) message.onClose();
    showNext();
  };
  ok.addEventListener('click', dismiss);
  box.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      dismiss();
    }
  });
  host.append(backdrop);
  ok.focus();
}
