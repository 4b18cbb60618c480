// A saver's settings dialog, built from the module's description of it
// (web_form_open): the dialog's size and caption and, for every control, its
// kind, design name, rectangle, text and tab order. Each control becomes one
// absolutely placed element carrying its design name in data-name; whatever
// a control does goes back to the module, which keeps the dialog's state.
//
//   const panel = openSettingsPanel(api, 'torvane', { title, onClose(stored) {...} });

import { formLanguage, t } from './lang.js';
import { el, showMessage } from './ui.js';

// The notional window frame around the client area: the design size is the
// dialog's outer size, the controls' rectangles lie in the client area.
const FRAME = { left: 4, top: 23, right: 4, bottom: 4 };
// The track bar thumb's width (style.css draws it so): ticks line up with
// the thumb's centre at each position.
const THUMB_WIDTH = 11;
// How far Page Up and Page Down move a track bar.
const PAGE_SIZE = 2;

function place(element, [left, top, width, height]) {
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
  element.style.width = `${width}px`;
  element.style.height = `${height}px`;
}

function tabIndexOf(tab) {
  // tabindex 0 would come after every positive one: tab stop n is n + 1.
  return typeof tab === 'number' && tab >= 0 ? String(tab + 1) : '-1';
}

// Opens the dialog of saver `name`; null when its settings cannot be opened
// (a message says so). `title`: the saver's title, the caption of messages.
// `onClose(stored)`: the dialog closed, `stored` true after OK wrote the values.
export function openSettingsPanel(api, name, { title = '', onClose = null } = {}) {
  const form = api.formOpen(name, formLanguage);
  if (!form || !form.keyOpened) {
    showMessage(t('cannotOpenSettings'), title);
    return null;
  }
  return new SettingsPanel(api, form, { title, onClose });
}

class SettingsPanel {
  constructor(api, form, { title, onClose }) {
    this.api = api;
    this.form = form;
    this.title = title;
    this.onClose = onClose;
    this.controls = new Map(); // design name → {control, element, focusable, text}
    this.madeInert = [];
    this.closed = false;
    this.build();
    this.open();
  }

  build() {
    const { form } = this;
    const width = Math.max(FRAME.left + FRAME.right, form.width | 0);
    const height = Math.max(FRAME.top + FRAME.bottom, form.height | 0);

    // Reached by Tab after the dialog's own tab stops.
    this.closeButton = el('button', {
      type: 'button',
      class: 'panel-close',
      'data-role': 'close',
      tabindex: '0',
      'aria-label': t('close'),
      text: '×',
    });
    this.captionBar = el(
      'div',
      { class: 'panel-caption' },
      el('span', { id: 'settings-panel-caption', class: 'panel-caption-text', text: form.caption || '' }),
      this.closeButton,
    );
    this.client = el('div', { class: 'panel-client', 'data-role': 'client' });
    place(this.client, [FRAME.left, FRAME.top, width - FRAME.left - FRAME.right, height - FRAME.top - FRAME.bottom]);

    // The colour dialog: the browser's picker, started where it was last
    // left (black at first), never at the stored colour.
    this.picker = el('input', {
      type: 'color',
      id: 'colour-picker',
      class: 'panel-colour-picker',
      tabindex: '-1',
      'aria-hidden': 'true',
      value: '#000000',
    });
    this.picker.addEventListener('change', () => this.colourPicked(this.picker.value));

    this.panel = el(
      'div',
      {
        id: 'settings-panel',
        class: 'panel',
        role: 'dialog',
        'aria-modal': 'true',
        'aria-labelledby': 'settings-panel-caption',
      },
      this.captionBar,
      this.client,
      this.picker,
    );
    this.panel.style.width = `${width}px`;
    this.panel.style.height = `${height}px`;
    this.backdrop = el('div', { class: 'panel-backdrop' }, this.panel);

    // Elements first, then each into its parent: a group box's children may
    // be listed before it.
    const controls = Array.isArray(form.controls) ? form.controls : [];
    for (const control of controls) this.controls.set(control.name, this.makeControl(control));
    for (const control of controls) {
      const entry = this.controls.get(control.name);
      const group = control.parent ? this.controls.get(control.parent) : null;
      const parent = group?.element || this.client;
      parent.append(entry.element);
      if (entry.ticks) parent.append(entry.ticks);
      // A bar or a swatch has no text of its own: its group box's caption names it.
      const name = control.text || group?.control.text || '';
      if (entry.focusable && !entry.focusable.textContent && !entry.text && name) {
        entry.focusable.setAttribute('aria-label', name);
      }
    }
    // A bar's value label describes it too (browsers that ignore
    // aria-valuetext on a native slider still read the description).
    for (const control of controls) {
      const label = control.kind === 'trackbar' && control.valueLabel ? this.controls.get(control.valueLabel) : null;
      if (!label) continue;
      label.element.id = `form-${control.valueLabel}`;
      this.controls.get(control.name).element.setAttribute('aria-describedby', label.element.id);
    }

    this.closeButton.addEventListener('click', () => this.close(false));
    this.panel.addEventListener('keydown', (e) => this.key(e));
    this.makeDraggable();
  }

  makeControl(control) {
    const rect = Array.isArray(control.rect) ? control.rect : [0, 0, 0, 0];
    const text = control.text || '';
    const entry = { control, element: null, focusable: null, ticks: null, text: null };
    let element;
    switch (control.kind) {
      case 'pushbutton': {
        element = el('button', { type: 'button', class: 'form-button', text });
        element.addEventListener('click', () => this.act(control.action, element));
        entry.focusable = element;
        break;
      }
      case 'groupbox': {
        element = el('div', { class: 'form-group', role: 'group' }, el('span', { class: 'form-group-frame' }));
        if (text) {
          const caption = el('span', { class: 'form-group-caption', text });
          element.append(caption);
          element.setAttribute('aria-label', text);
        }
        break;
      }
      case 'trackbar': {
        const min = control.min | 0;
        const max = Math.max(min, control.max | 0);
        element = el('input', {
          type: 'range',
          class: control.ticks ? 'form-trackbar with-ticks' : 'form-trackbar',
          min,
          max,
          step: 1,
        });
        element.value = String(control.position ?? min);
        element.addEventListener('input', () => this.barMoved(control, element));
        element.addEventListener('keydown', (e) => this.barKey(e, control, element));
        entry.focusable = element;
        if (control.ticks) entry.ticks = this.makeTicks(rect, min, max);
        break;
      }
      case 'label': {
        element = el('span', { class: 'form-label', text });
        element.style.textAlign = control.growth === 'right' ? 'left' : 'center';
        entry.text = element;
        break;
      }
      case 'radio': {
        const input = el('input', { type: 'radio', class: 'form-radio-input', name: `radio-${control.parent || ''}` });
        input.checked = !!control.checked;
        input.addEventListener('click', () => this.radioClicked(control));
        const caption = el('span', { class: 'form-radio-text', text });
        element = el('label', { class: 'form-radio' }, input, caption);
        entry.focusable = input;
        entry.text = caption;
        break;
      }
      case 'swatch': {
        element = el('div', { class: 'form-swatch' });
        element.style.backgroundColor = this.form.colour || '#000000';
        if (control.action && control.action !== 'none') {
          element.classList.add('clickable');
          element.addEventListener('click', () => this.act(control.action, element));
          // A click target, but no tab stop: the button beside it is the keyboard's way.
          element.setAttribute('aria-hidden', 'true');
        }
        break;
      }
      default:
        element = el('div', { class: 'form-unknown' });
        break;
    }
    element.classList.add('form-control');
    element.dataset.name = control.name;
    element.dataset.kind = control.kind;
    element.dataset.tab = String(control.tab ?? -1);
    if (entry.focusable) entry.focusable.tabIndex = Number(tabIndexOf(control.tab));
    if (entry.focusable && entry.focusable !== element) entry.focusable.dataset.for = control.name;
    place(element, rect);
    entry.element = element;
    return entry;
  }

  // One mark per position below the bar, under the thumb's centre there.
  makeTicks([left, top, width, height], min, max) {
    const ticks = el('span', { class: 'form-ticks', 'aria-hidden': 'true' });
    const span = Math.max(0, width - THUMB_WIDTH);
    place(ticks, [left + Math.floor(THUMB_WIDTH / 2), top + height - 4, span + 1, 4]);
    const steps = max - min;
    const every = steps > 0 ? Math.max(1, Math.ceil(steps / Math.max(1, span / 2))) : 1;
    for (let i = 0; i <= steps; i += every) {
      const mark = el('span', { class: 'form-tick' });
      mark.style.left = `${steps > 0 ? Math.round((i * span) / steps) : 0}px`;
      ticks.append(mark);
    }
    return ticks;
  }

  open() {
    for (const child of document.body.children) {
      if (!child.inert && child.tagName !== 'SCRIPT') {
        child.inert = true;
        this.madeInert.push(child);
      }
    }
    this.returnFocus = document.activeElement;
    document.body.append(this.backdrop);
    this.centre();
    // Texts are measured once the panel is laid out.
    for (const { control } of this.controls.values()) {
      if (control.kind === 'label' || control.kind === 'radio') this.fit(control);
    }
    for (const { control, element } of this.controls.values()) {
      if (control.kind === 'trackbar') this.showValue(control, Number(element.value));
    }
    this.firstTabStop()?.focus();
  }

  centre() {
    const width = this.panel.offsetWidth;
    const height = this.panel.offsetHeight;
    this.moveTo(Math.round((window.innerWidth - width) / 2), Math.round((window.innerHeight - height) / 2));
  }

  moveTo(left, top) {
    this.panel.style.left = `${Math.max(0, left)}px`;
    this.panel.style.top = `${Math.max(0, top)}px`;
  }

  makeDraggable() {
    let origin = null;
    this.captionBar.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || e.target === this.closeButton) return;
      origin = { x: e.clientX - this.panel.offsetLeft, y: e.clientY - this.panel.offsetTop };
      this.captionBar.setPointerCapture(e.pointerId);
      e.preventDefault();
    });
    this.captionBar.addEventListener('pointermove', (e) => {
      if (!origin) return;
      const left = Math.min(e.clientX - origin.x, window.innerWidth - 40);
      const top = Math.min(e.clientY - origin.y, window.innerHeight - FRAME.top);
      this.moveTo(left, top);
    });
    const drop = () => {
      origin = null;
    };
    this.captionBar.addEventListener('pointerup', drop);
    this.captionBar.addEventListener('pointercancel', drop);
  }

  firstTabStop() {
    let best = null;
    for (const { control, focusable } of this.controls.values()) {
      if (!focusable || typeof control.tab !== 'number' || control.tab < 0) continue;
      if (!best || control.tab < best.tab) best = { tab: control.tab, focusable };
    }
    return best ? best.focusable : null;
  }

  // Sets a label's or radio button's text and gives it the box the module's
  // growth rule makes of its natural size.
  setText(name, text) {
    const entry = this.controls.get(name);
    if (!entry || !entry.text) return;
    if (entry.text.textContent === text) return;
    entry.text.textContent = text;
    this.fit(entry.control);
  }

  fit(control) {
    const { element } = this.controls.get(control.name);
    element.style.width = 'auto';
    element.style.height = 'auto';
    const box = element.getBoundingClientRect();
    const width = Math.max(element.scrollWidth, Math.ceil(box.width));
    const height = Math.max(element.scrollHeight, Math.ceil(box.height));
    let rect = null;
    try {
      rect = this.api.formFit(control.name, width, height);
    } catch {
      rect = null;
    }
    place(element, Array.isArray(rect) && rect.length === 4 ? rect : control.rect);
  }

  barMoved(control, input) {
    const position = Number(input.value);
    this.api.formSetPosition(control.name, position);
    this.showValue(control, position);
  }

  // The keys as the dialog's track bars take them: Up and Page Up move
  // toward the minimum, Down and Page Down toward the maximum, a page
  // being PAGE_SIZE positions.
  barKey(e, control, input) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const min = Number(input.min);
    const max = Number(input.max);
    const now = Number(input.value);
    const moves = {
      ArrowLeft: now - 1,
      ArrowUp: now - 1,
      ArrowRight: now + 1,
      ArrowDown: now + 1,
      PageUp: now - PAGE_SIZE,
      PageDown: now + PAGE_SIZE,
      Home: min,
      End: max,
    };
    if (!(e.key in moves)) return;
    e.preventDefault();
    const next = Math.min(max, Math.max(min, moves[e.key]));
    if (next === now) return;
    input.value = String(next);
    this.barMoved(control, input);
  }

  // The bar's value label shows its position's text, which is also what a
  // screen reader reads as the bar's value.
  showValue(control, position) {
    if (!control.valueLabel || !control.valueTexts) return;
    const text = control.valueTexts[String(position)];
    if (typeof text !== 'string') return;
    this.setText(control.valueLabel, text);
    this.controls.get(control.name)?.element.setAttribute('aria-valuetext', text.trim());
  }

  // Tab stops in order: the dialog's own, then the close box.
  tabStops() {
    const stops = [...this.controls.values()]
      .filter(({ control, focusable }) => focusable && typeof control.tab === 'number' && control.tab >= 0)
      .sort((a, b) => a.control.tab - b.control.tab)
      .map(({ focusable }) => focusable);
    stops.push(this.closeButton);
    return stops;
  }

  // Keys of a modal dialog: Tab and Shift+Tab go round its own controls,
  // Escape cancels, Enter presses the focused button, or OK when no button
  // has the focus.
  key(e) {
    if (e.altKey || e.ctrlKey || e.metaKey || this.closed) return;
    if (e.key === 'Tab') {
      e.preventDefault();
      const stops = this.tabStops();
      const at = stops.indexOf(document.activeElement);
      const next = at < 0 ? (e.shiftKey ? stops.length - 1 : 0) : (at + (e.shiftKey ? -1 : 1) + stops.length) % stops.length;
      stops[next].focus();
      return;
    }
    if (e.shiftKey) return;
    if (e.key === 'Escape') {
      e.preventDefault();
      this.close(false);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      const focused = document.activeElement;
      if (focused instanceof HTMLButtonElement && this.panel.contains(focused)) focused.click();
      else this.ok();
    }
  }

  radioClicked(radio) {
    this.api.formCheck(radio.name);
    for (const { control, focusable } of this.controls.values()) {
      if (control.kind === 'radio' && (control.parent || '') === (radio.parent || '')) {
        focusable.checked = control.name === radio.name;
      }
    }
  }

  act(action, source) {
    switch (action) {
      case 'ok':
        this.ok();
        break;
      case 'cancel':
        this.close(false);
        break;
      case 'colour':
        this.chooseColour(source);
        break;
      default:
        break;
    }
  }

  chooseColour(source) {
    // The browser's picker opens near its input: put it under the control.
    const panelBox = this.panel.getBoundingClientRect();
    const box = source.getBoundingClientRect();
    this.picker.style.left = `${Math.round(box.left - panelBox.left)}px`;
    this.picker.style.top = `${Math.round(box.bottom - panelBox.top)}px`;
    try {
      if (typeof this.picker.showPicker === 'function') {
        this.picker.showPicker();
        return;
      }
    } catch {
      // Not allowed here: a plain click opens it.
    }
    this.picker.click();
  }

  colourPicked(rgb) {
    const colour = String(rgb).toLowerCase();
    this.api.formSetColour(colour);
    for (const { control, element } of this.controls.values()) {
      if (control.kind === 'swatch') element.style.backgroundColor = colour;
    }
  }

  ok() {
    const result = this.api.formOk();
    if (result && result.close) this.close(true);
    // A failed write's report, over the dialog when it stays open.
    if (result && result.report) showMessage(result.report, this.title);
  }

  close(stored) {
    if (this.closed) return;
    this.closed = true;
    this.backdrop.remove();
    for (const child of this.madeInert) child.inert = false;
    this.madeInert = [];
    if (this.returnFocus && this.returnFocus.isConnected) this.returnFocus.focus();
    this.onClose?.(stored);
  }
}
