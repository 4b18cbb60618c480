// The page's language and every text the pages show, in both languages.
// Japanese when the browser's first preferred language is Japanese, English
// otherwise; the settings panel asks the module for the same language.

const first = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';

export const isJapanese = first.toLowerCase().startsWith('ja');
// The language number web_form_open takes: 0 Japanese, 1 English.
export const formLanguage = isJapanese ? 0 : 1;
// The key of a catalogue title ({"ja": ..., "en": ...}) and <html lang>.
export const langCode = isJapanese ? 'ja' : 'en';

document.documentElement.lang = langCode;

const TEXTS = {
  siteName: {
    en: 'Quillmere screen savers',
    ja: 'Quillmere スクリーンセーバー',
  },
  indexIntro: {
    en: 'Twelve character savers and a slide show. Choose one to run it full screen or to change its settings.',
    ja: '12 種類のキャラクターセーバーとスライドショーです。選ぶと全画面で動かしたり、設定を変えたりできます。',
  },
  loading: { en: 'Loading…', ja: '読み込んでいます…' },
  moduleFailed: {
    en: 'The screen savers could not be loaded in this browser.',
    ja: 'このブラウザーではスクリーンセーバーを読み込めませんでした。',
  },
  loadFailed: {
    en: 'The screen saver could not be loaded: one of its pictures is missing or damaged.',
    ja: 'スクリーンセーバーを読み込めませんでした。画像が見つからないか、壊れています。',
  },
  previewFailed: { en: 'Could not be loaded', ja: '読み込めませんでした' },
  startFailed: {
    en: 'The screen saver could not be started.',
    ja: 'スクリーンセーバーを開始できませんでした。',
  },
  unknownSaver: {
    en: 'There is no screen saver called “{0}”.',
    ja: '「{0}」という名前のスクリーンセーバーはありません。',
  },
  back: { en: '← All screen savers', ja: '← スクリーンセーバーの一覧' },
  previewOf: { en: 'Preview of {0}', ja: '{0} のプレビュー' },
  start: { en: 'Start', ja: '開始' },
  settings: { en: 'Settings', ja: '設定' },
  startHint: {
    en: 'Start runs the screen saver full screen. A key, a click or moving the mouse ends it.',
    ja: '「開始」を押すと全画面で動きます。キーを押す、クリックする、マウスを動かすと終わります。',
  },
  idleHeading: { en: 'Start when idle', ja: '自動で開始' },
  idleLabel: {
    en: 'Minutes without input before the screen saver starts (0: never)',
    ja: 'スクリーンセーバーを開始するまでの待ち時間（分、0 で開始しない）',
  },
  idleNote: {
    en: 'Only while this page stays open. Browsers allow full screen only after a click, so a screen saver started this way covers the window rather than the whole screen.',
    ja: 'このページを開いている間だけ働きます。ブラウザーはクリックなしに全画面にできないため、この方法で始まったスクリーンセーバーは画面全体ではなくウィンドウいっぱいに表示されます。',
  },
  storeHeading: { en: 'Settings file', ja: '設定ファイル' },
  exportNote: {
    en: 'The settings of every screen saver, kept in this browser, as a registry file.',
    ja: 'このブラウザーに保存されている全スクリーンセーバーの設定を、レジストリファイルとして保存します。',
  },
  exportButton: { en: 'Export settings', ja: '設定を書き出す' },
  importLabel: {
    en: 'Paste the text of an exported settings file here:',
    ja: '書き出した設定ファイルの内容をここに貼り付けてください：',
  },
  importButton: { en: 'Import settings', ja: '設定を読み込む' },
  importedOne: { en: '1 value was imported.', ja: '1 個の値を読み込みました。' },
  imported: { en: '{0} values were imported.', ja: '{0} 個の値を読み込みました。' },
  importedNone: {
    en: 'No values were found in the text.',
    ja: '読み込める値が見つかりませんでした。',
  },
  importTooLarge: {
    en: 'Nothing was imported: the text is larger than {0} KiB. A settings file of these screen savers is a few kilobytes.',
    ja: '何も読み込みませんでした。テキストが {0} KiB を超えています。このスクリーンセーバーの設定ファイルは数 KB です。',
  },
  importRefused: {
    en: 'Nothing was imported: {0} (the first: “{1}”).',
    ja: '何も読み込みませんでした：{0}（最初の値：「{1}」）。',
  },
  importForeign: {
    en: '{0} not settings of these screen savers',
    ja: 'このスクリーンセーバーの設定でない値 {0} 個',
  },
  importWrongType: {
    en: '{0} text where a number (dword) belongs',
    ja: '数値（dword）であるべき所の文字列 {0} 個',
  },
  importOutOfRange: {
    en: '{0} numbers out of range',
    ja: '範囲外の数値 {0} 個',
  },
  listSeparator: { en: '; ', ja: '、' },
  importFailed: {
    en: 'The settings could not be stored.',
    ja: '設定を保存できませんでした。',
  },
  cannotOpenSettings: {
    en: 'The settings cannot be opened.',
    ja: '設定を開けません。',
  },
  ok: { en: 'OK', ja: 'OK' },
  close: { en: 'Close', ja: '閉じる' },
  captureLabel: { en: 'CRC-32 of the frame:', ja: 'フレームの CRC-32：' },
};

// The text `key` in the page's language, {0}, {1}... replaced by the arguments.
export function t(key, ...args) {
  const row = TEXTS[key];
  if (!row) return key;
  return row[langCode].replace(/\{(\d+)\}/g, (m, i) => (i < args.length ? String(args[i]) : m));
}

// Fills every element below `root` that names a text with data-text.
export function applyTexts(root = document) {
  for (const el of root.querySelectorAll('[data-text]')) el.textContent = t(el.dataset.text);
}

// A saver's title from its catalogue entry, in the page's language.
export function titleOf(entry) {
  const title = entry && entry.title;
  if (!title) return entry ? entry.name : '';
  return title[langCode] || title.en || title.ja || entry.name;
}
