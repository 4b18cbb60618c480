// Says why a page stays empty when its modules never ran: opened from a
// file (browsers load no modules from file://) or a browser without
// modules or WebAssembly. A classic script, so that it runs where they do not.
(() => {
  const japanese = (navigator.language || '').toLowerCase().startsWith('ja');
  const fromFile = location.protocol === 'file:';
  const texts = {
    file: {
      en: 'These pages must come from a web server: browsers do not run their modules from a file. In the folder of the site run “python3 -m http.server 8000”, then open http://localhost:8000/.',
      ja: 'このページは Web サーバーから開いてください。ブラウザーはファイルから開いたページのモジュールを実行しません。サイトのフォルダーで「python3 -m http.server 8000」を実行し、http://localhost:8000/ を開いてください。',
    },
    browser: {
      en: 'This browser could not start the screen savers: they need JavaScript modules and WebAssembly.',
      ja: 'このブラウザーではスクリーンセーバーを開始できませんでした。JavaScript モジュールと WebAssembly が必要です。',
    },
  };
  const explain = () => {
    if (document.documentElement.dataset.booted) return;
    const row = texts[fromFile ? 'file' : 'browser'];
    const status = document.getElementById('status');
    if (!status) return;
    status.textContent = japanese ? row.ja : row.en;
    status.classList.add('error');
    document.body.dataset.state = 'error';
  };
  // Module scripts run before the load event: a page whose module did not
  // start by then never will.
  if (document.readyState === 'complete') explain();
  else window.addEventListener('load', explain);
})();
