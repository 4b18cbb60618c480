#!/usr/bin/env bash
# CPU cost of a saver in a browser next to the desktop program, and the size of one character
# saver's download.
#
# Browser: Debian's Chromium, headless, driven by playwright-core (tests/web's copy) with a
# fresh profile, so that no settings are stored: saver.html?name=torvane in a 1920 x 1080
# viewport and a click on Start (full screen, the saver at 1920 x 1080 device pixels). After
# WARMUP seconds of running, the CPU of every Chromium process (the browser and its renderer,
# GPU and utility processes) over a window of SECONDS, from /proc/PID/task/TID/stat
# utime + stime, with the busiest processes and threads; their context switches a second
# (/proc/PID/task/TID/status). After the window, 5 s of the renderer's main thread sampled
# with the DevTools protocol's profiler split that thread's time into the module's WebAssembly,
# the page's JavaScript, built-ins and the rest.
# The gallery: index.html in the same viewport with its thirteen previews drawing, the same
# window over all Chromium processes.
# The floor under it: the same browser showing a short page of plain JavaScript that puts
# five 64 x 64 rectangles of new pixels into a full-screen canvas 20 times a second.
# Desktop: build/bin/torvane /s on its own Xvfb 1920x1080x24 with an empty settings folder
# (XDG_CONFIG_HOME), WARMUP seconds after the start, the same window: the program (with any
# children) and the X server, from /proc/PID/stat; the program's context switches a second.
# All in % of one core. With --rounds N the three runs alternate N times; medians are shown.
#
# Download: what the page fetched to run Torvane (saver.js, saver.wasm and the pictures under
# art/), each file compressed with gzip -9 as a compressing server would send it.
#
# Usage: bench/web-cpu.sh [--site DIR] [--bin DIR] [--seconds S] [--warmup S] [--rounds N]
#   --site     the site scripts/build-web.sh wrote (default: built into a temporary folder)
#   --bin      the folder holding torvane (default build/bin, built there when missing)
#   --seconds  the measuring window (default 30)
#   --warmup   seconds of running before the window (default 3)
#   --rounds   rounds of the three runs (default 1)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly ROOT
# shellcheck source=bench/proc-cpu.sh
. "$ROOT/bench/proc-cpu.sh"
SITE=""
BIN="$ROOT/build/bin"
WINDOW=30
WARMUP=3
ROUNDS=1

usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; }
while [[ $# -gt 0 ]]; do
  case "$1" in
    --site) SITE=$(realpath "$2"); shift ;;
    --bin) BIN=$(realpath "$2"); shift ;;
    --seconds) WINDOW=$2; shift ;;
    --warmup) WARMUP=$2; shift ;;
    --rounds) ROUNDS=$2; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done

# ---------------------------------------------------------------------------------------------
# What it needs.

"$ROOT/scripts/install-deps.sh" chromium xvfb procps gzip
TESTS_WEB="$ROOT/tests/web"
wanted=$(node -p "require('$TESTS_WEB/package.json').dependencies['playwright-core']")
installed=$(node -p "require('$TESTS_WEB/node_modules/playwright-core/package.json').version" 2>/dev/null || true)
if [[ $installed != "$wanted" ]]; then
  (cd "$TESTS_WEB" && npm ci --no-audit --no-fund --loglevel=error)
fi

TMP=$(mktemp -d "${TMPDIR:-/tmp}/web-cpu.XXXXXX")
SERVER=""
XPID=""
SAVER=""

stop_pid() {  # pid: SIGTERM, then SIGKILL after 3 s
  local pid=$1 i
  [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 30; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop_pid "$SAVER"
  stop_pid "$XPID"
  stop_pid "$SERVER"
  rm -rf "$TMP"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [[ -z $SITE ]]; then
  echo "building the site" >&2
  "$ROOT/scripts/build-web.sh" "$TMP/site" >&2
  SITE="$TMP/site"
fi
[[ -f $SITE/saver.html && -f $SITE/saver.wasm ]] || { echo "$SITE is not a built site" >&2; exit 2; }

if [[ ! -x $BIN/torvane ]]; then
  echo "building torvane in $ROOT/build" >&2
  cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  cmake --build "$ROOT/build" -j"$(nproc)" --target torvane >&2
  BIN="$ROOT/build/bin"
fi

# The site on the first free port of 8795-8799, for at most 30 minutes.
# shellcheck source=tests/web/serve.sh
. "$ROOT/tests/web/serve.sh"
serve_site "$SITE" "$TMP/server.log" 1800 8795 8796 8797 8798 8799 ||
  { echo "no free port in 8795-8799" >&2; exit 1; }
SERVER=$SERVE_PID
PORT=$SERVE_PORT

CLK_TCK=$(getconf CLK_TCK)

# ---------------------------------------------------------------------------------------------
# The browser run: prints one JSON line.

cat >"$TMP/browser.mjs" <<'EOF'
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';

const [testsWeb, base, warmup, window, what] = process.argv.slice(2);
const { chromium } = createRequire(`${testsWeb}/package.json`)('playwright-core');

// The floor under any saver page: a full-screen canvas of the same size into which plain
// JavaScript puts five 64 x 64 rectangles of new pixels 20 times a second (about what the
// default Torvane presents), no WebAssembly.
const CANVAS_PAGE = `<!doctype html><html><body style="margin:0" data-state="idle">
<div id="stage"><canvas id="screen" style="display:block;width:100vw;height:100vh"></canvas></div>
<button id="start">Start</button><script>
document.getElementById('start').onclick = async () => {
  await document.getElementById('stage').requestFullscreen();
  const c = document.getElementById('screen');
  c.width = Math.round(innerWidth * devicePixelRatio);
  c.height = Math.round(innerHeight * devicePixelRatio);
  const g = c.getContext('2d', { alpha: false });
  const img = new ImageData(c.width, c.height);
  img.data.fill(128);
  g.putImageData(img, 0, 0);
  document.body.dataset.state = 'running';
  let n = 0;
  const frame = () => {
    n++;
    for (let k = 0; k < 5; k++) {
      const x = (n * 7 + k * 300) % (c.width - 64), y = (k * 200) % (c.height - 64);
      for (let row = 0; row < 64; row++) {
        img.data.fill((n * 13 + row + k) & 255, ((y + row) * c.width + x) * 4, ((y + row) * c.width + x + 64) * 4);
      }
      g.putImageData(img, 0, 0, x, y, 64, 64);
    }
    setTimeout(frame, 50);
  };
  frame();
};
</script></body></html>`;

// The pids of this process's descendants: the browser and all its children.
function chromiumPids() {
  const parent = new Map();
  for (const d of readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = readFileSync(`/proc/${d}/stat`, 'utf8');
      parent.set(+d, +stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    } catch { /* gone meanwhile */ }
  }
  return [...parent.keys()].filter((pid) => {
    let q = parent.get(pid);
    while (q !== undefined && q > 1 && q !== process.pid) q = parent.get(q);
    return q === process.pid;
  });
}

// The kind of a Chromium process: its --type= switch, "browser" without one. Chromium
// rewrites its children's command lines into one string, hence the split at spaces too.
function kind(pid) {
  try {
    const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/);
    const type = args.find((a) => a.startsWith('--type='));
    if (!type) return 'browser';
    const sub = args.find((a) => a.startsWith('--utility-sub-type='));
    return type.slice(7) + (sub ? ` ${sub.slice(19).split('.').pop()}` : '');
  } catch {
    return 'gone';
  }
}

// utime + stime of every thread of the Chromium processes: "pid/tid" -> { ticks, process
// kind, thread name }.
function chromiumThreads() {
  const threads = new Map();
  for (const pid of chromiumPids()) {
    const k = kind(pid);
    let tids;
    try { tids = readdirSync(`/proc/${pid}/task`); } catch { continue; }
    for (const tid of tids) {
      try {
        const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
        const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
        const status = readFileSync(`/proc/${pid}/task/${tid}/status`, 'utf8');
        const switches = [...status.matchAll(/ctxt_switches:\s+(\d+)/g)].reduce((n, m) => n + +m[1], 0);
        threads.set(`${pid}/${tid}`, { ticks: +f[11] + +f[12], switches, kind: k, name });
      } catch { /* gone meanwhile */ }
    }
  }
  return threads;
}

async function sampleMainThread(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.start');
  await new Promise((r) => setTimeout(r, 5000));
  return (await cdp.send('Profiler.stop')).profile;
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const fetched = [];
  page.on('response', (r) => fetched.push(new URL(r.url()).pathname));
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  if (what === 'canvas') await page.setContent(CANVAS_PAGE);
  else if (what === 'gallery') await page.goto(`${base}/index.html`);
  else await page.goto(`${base}/saver.html?name=torvane`);
  if (what === 'gallery') {
    // Every preview drawing (thirteen, all in view at 1920 x 1080).
    await page.waitForFunction(() => {
      const previews = [...document.querySelectorAll('canvas.preview')];
      return previews.length === 13 && previews.every((c) => c.dataset.state === 'running');
    }, null, { timeout: 60000 });
  } else {
    await page.waitForFunction(() => document.body?.dataset.state === 'idle', null, { timeout: 30000 });
    await page.click('#start');
    await page.waitForFunction(() => document.body.dataset.state === 'running' && !!document.fullscreenElement,
      null, { timeout: 30000 });
  }
  await page.waitForTimeout(warmup * 1000);
  const screen = await page.evaluate(() => {
    const c = document.querySelector('canvas#screen');
    return c ? `${c.width}x${c.height}` : '1920x1080';
  });
  const a = chromiumThreads();
  const t0 = process.hrtime.bigint();
  await new Promise((r) => setTimeout(r, window * 1000));
  const b = chromiumThreads();
  const seconds = Number(process.hrtime.bigint() - t0) / 1e9;
  // Threads present at both ends count their difference, one started meanwhile all of its
  // ticks (one that ended meanwhile is lost: Chromium keeps its threads).
  let ticks = 0;
  let switches = 0;
  const byKind = {};
  const byThread = {};
  for (const [key, t] of b) {
    const d = t.ticks - (a.get(key)?.ticks ?? 0);
    ticks += d;
    switches += t.switches - (a.get(key)?.switches ?? 0);
    byKind[t.kind] = (byKind[t.kind] ?? 0) + d;
    byThread[`${t.kind}: ${t.name}`] = (byThread[`${t.kind}: ${t.name}`] ?? 0) + d;
  }
  const processes = new Set([...b.keys()].map((k) => k.split('/')[0])).size;
  // After the window (the profiler costs CPU of its own): 5 s of the renderer's main thread
  // sampled, split into WebAssembly, JavaScript, garbage collection and the rest of the
  // thread's own work, in % of one core.
  const split = { wasm: 0, js: 0, builtin: 0, gc: 0, other: 0 };
  const profile = what === 'saver' ? await sampleMainThread(context, page) : null;
  const nodes = new Map(profile?.nodes.map((n) => [n.id, n]));
  profile?.samples.forEach((id, i) => {
    const f = nodes.get(id).callFrame;
    const us = profile.timeDeltas[i] ?? 0;
    if (f.functionName === '(idle)') return;
    if (f.functionName === '(garbage collector)') split.gc += us;
    else if (f.functionName === '(program)' || f.functionName === '(root)') split.other += us;
    else if (f.url.endsWith('.wasm') || f.functionName.startsWith('wasm-')) split.wasm += us;
    else if (f.url === '') split.builtin += us; // putImageData, setTimeout and the like
    else split.js += us;
  });
  const span = profile ? profile.endTime - profile.startTime : 1;
  for (const k of Object.keys(split)) split[k] = (100 * split[k]) / span;
  const state = await page.evaluate(() => document.body.dataset.state);
  console.log(JSON.stringify({ ticks, switches, byKind, byThread, split, seconds, processes, screen, state, errors,
    fetched: [...new Set(fetched)] }));
} finally {
  await browser.close();
}
EOF

browser_run() {  # saver|canvas: prints "cpu% screen processes"; the paths fetched go to $TMP/fetched-WHAT
  local json
  json=$(timeout $((WINDOW + WARMUP + 120)) node "$TMP/browser.mjs" "$TESTS_WEB" "http://127.0.0.1:$PORT" \
    "$WARMUP" "$WINDOW" "$1")
  python3 - "$json" "$CLK_TCK" "$TMP/fetched-$1" "$1" <<'EOF'
import json, sys
r = json.loads(sys.argv[1]); tck = int(sys.argv[2])
if r["state"] != "running":
    sys.exit(f"the page no longer ran at the end (state {r['state']})")
if r["screen"] != "1920x1080":
    sys.exit(f"the page ran at {r['screen']}, not 1920x1080")
if r["errors"]:
    print("page errors: " + "; ".join(r["errors"]), file=sys.stderr)
open(sys.argv[3], "w").write("\n".join(r["fetched"]) + "\n")
parts = ", ".join(f"{k} {100.0 * v / tck / r['seconds']:.1f}"
                  for k, v in sorted(r["byKind"].items(), key=lambda kv: -kv[1]))
print(f"  by process: {parts}", file=sys.stderr)
top = sorted(r["byThread"].items(), key=lambda kv: -kv[1])[:6]
print("  busiest threads: " + ", ".join(f"{k} {100.0 * v / tck / r['seconds']:.1f}" for k, v in top),
      file=sys.stderr)
sp = r["split"]
if sys.argv[4] == "saver":
    print(f"  renderer main thread, sampled: WebAssembly {sp['wasm']:.2f}, JavaScript {sp['js']:.2f}, "
          f"built-ins (putImageData, timers) {sp['builtin']:.2f}, garbage collection {sp['gc']:.2f}, "
          f"the rest of its work {sp['other']:.2f}", file=sys.stderr)
print(f"{100.0 * r['ticks'] / tck / r['seconds']:.2f} {r['screen']} {r['processes']} "
      f"{sp['wasm']:.2f} {sp['js']:.2f} {r['switches'] / r['seconds']:.0f}")
EOF
}

# ---------------------------------------------------------------------------------------------
# The desktop run.

desktop_run() {  # prints "saver% xserver% context-switches/s"
  local display config t0 t1 x0 x1 s0 s1 c0 c1
  rm -f "$TMP/displayfd"
  mkfifo "$TMP/displayfd"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -noreset -nolisten tcp 3>"$TMP/displayfd" \
    >"$TMP/xvfb.log" 2>&1 &
  XPID=$!
  read -r -t 20 display <"$TMP/displayfd" || { echo "Xvfb did not start" >&2; cat "$TMP/xvfb.log" >&2; exit 1; }
  config=$(mktemp -d "$TMP/config.XXXXXX")
  DISPLAY=":$display" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$BIN/torvane" /s \
    >"$TMP/torvane.log" 2>&1 &
  SAVER=$!
  sleep "$WARMUP"
  kill -0 "$SAVER" 2>/dev/null || { echo "torvane /s ended early" >&2; cat "$TMP/torvane.log" >&2; exit 1; }
  s0=$(tree_ticks "$SAVER"); x0=$(proc_ticks "$XPID"); c0=$(ctx_switches "$SAVER"); t0=$(date +%s.%N)
  sleep "$WINDOW"
  s1=$(tree_ticks "$SAVER"); x1=$(proc_ticks "$XPID"); c1=$(ctx_switches "$SAVER"); t1=$(date +%s.%N)
  kill -0 "$SAVER" 2>/dev/null || { echo "torvane /s ended during the window" >&2; exit 1; }
  stop_pid "$SAVER"; SAVER=""
  stop_pid "$XPID"; XPID=""
  python3 -c "import sys; s0,s1,x0,x1,c0,c1,t0,t1,tck=map(float,sys.argv[1:]); d=t1-t0
print(f'{100*(s1-s0)/tck/d:.2f} {100*(x1-x0)/tck/d:.2f} {(c1-c0)/d:.0f}')" \
    "$s0" "$s1" "$x0" "$x1" "$c0" "$c1" "$t0" "$t1" "$CLK_TCK"
}

# ---------------------------------------------------------------------------------------------

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before" >&2
browser_pct=()
browser_sw=()
canvas_sw=()
saver_sw=()
wasm_pct=()
js_pct=()
canvas_pct=()
gallery_pct=()
saver_pct=()
x_pct=()
# All runs in this shell (not in a subshell), so that the trap stops what they started.
for ((round = 1; round <= ROUNDS; round++)); do
  browser_run saver >"$TMP/browser.out"
  read -r pct screen procs wasm js sw <"$TMP/browser.out"
  echo "round $round: browser, Torvane: $pct % ($procs Chromium processes, the saver at $screen)," \
    "$sw context switches/s" >&2
  browser_pct+=("$pct")
  browser_sw+=("$sw")
  wasm_pct+=("$wasm")
  js_pct+=("$js")
  browser_run gallery >"$TMP/browser.out"
  read -r pct screen procs _ _ sw <"$TMP/browser.out"
  echo "round $round: browser, the gallery's thirteen previews: $pct %, $sw context switches/s" >&2
  gallery_pct+=("$pct")
  browser_run canvas >"$TMP/browser.out"
  read -r pct screen procs _ _ sw <"$TMP/browser.out"
  echo "round $round: browser, a canvas of plain JavaScript: $pct %, $sw context switches/s" >&2
  canvas_pct+=("$pct")
  canvas_sw+=("$sw")
  desktop_run >"$TMP/desktop.out"
  read -r spct xpct sw <"$TMP/desktop.out"
  echo "round $round: desktop torvane $spct %, X server $xpct %, $sw context switches/s" >&2
  saver_sw+=("$sw")
  saver_pct+=("$spct")
  x_pct+=("$xpct")
done
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) after" >&2

median() {  # printf format, values
  local fmt=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v fmt="$fmt" '{ v[NR] = $1 } END { m = int((NR + 1) / 2);
    if (NR % 2) printf fmt, v[m]; else printf fmt, (v[m] + v[m + 1]) / 2 }'
}
b=$(median %.1f "${browser_pct[@]}")
w=$(median %.1f "${wasm_pct[@]}")
j=$(median %.1f "${js_pct[@]}")
c=$(median %.1f "${canvas_pct[@]}")
g=$(median %.1f "${gallery_pct[@]}")
s=$(median %.1f "${saver_pct[@]}")
x=$(median %.1f "${x_pct[@]}")
bsw=$(median %.0f "${browser_sw[@]}")
csw=$(median %.0f "${canvas_sw[@]}")
ssw=$(median %.0f "${saver_sw[@]}")
sx=$(python3 -c "import sys; print(f'{float(sys.argv[1]) + float(sys.argv[2]):.1f}')" "$s" "$x")

# One character saver's download: the module and the pictures the page fetched for it, each
# file compressed on its own as a server sends it.
gz() { gzip -9 -c "$1" | wc -c; }
raw_total=0
gz_total=0
pictures=()
pictures_raw=0
pictures_gz=0
while read -r path; do
  case $path in /saver.js | /saver.wasm | /art/*) ;; *) continue ;; esac
  f="$SITE$path"
  [[ -f $f ]] || continue
  raw=$(wc -c <"$f")
  packed=$(gz "$f")
  raw_total=$((raw_total + raw))
  gz_total=$((gz_total + packed))
  if [[ $path == /art/* ]]; then
    pictures+=("${path#/art/}")
    pictures_raw=$((pictures_raw + raw))
    pictures_gz=$((pictures_gz + packed))
  fi
done <"$TMP/fetched-saver"
module_raw=$(($(wc -c <"$SITE/saver.wasm") + $(wc -c <"$SITE/saver.js")))
module_gz=$(($(gz "$SITE/saver.wasm") + $(gz "$SITE/saver.js")))
pages_gz=0
for f in "$SITE"/saver.html "$SITE"/*.css "$SITE"/js/*.js; do
  [[ -f $f ]] && pages_gz=$((pages_gz + $(gz "$f")))
done

echo
echo "Torvane, defaults, 1920x1080, ${WINDOW} s after ${WARMUP} s of running, median of $ROUNDS round(s):"
printf '  %-48s %6s %% of one core, %5s context switches/s\n' \
  "browser: the saver page (all Chromium processes)" "$b" "$bsw"
printf '  %-48s %6s %% of one core\n' "  of it the module's WebAssembly (sampled)" "$w"
printf '  %-48s %6s %% of one core\n' "  and the page's JavaScript (sampled)" "$j"
printf '  %-48s %6s %% of one core\n' "browser: the gallery, thirteen previews" "$g"
printf '  %-48s %6s %% of one core, %5s context switches/s\n' \
  "browser: a canvas of plain JavaScript" "$c" "$csw"
printf '  %-48s %6s %% of one core, %5s context switches/s\n' "desktop: torvane /s" "$s" "$ssw"
printf '  %-48s %6s %% of one core\n' "desktop: torvane /s + Xvfb" "$sx"
echo "one character saver's download (Torvane), gzip -9 of each file:"
echo "  module (saver.wasm + saver.js): $module_raw bytes, $module_gz compressed"
echo "  pictures (${#pictures[@]}): $pictures_raw bytes, $pictures_gz compressed: ${pictures[*]}"
echo "  together: $raw_total bytes, $gz_total compressed"
echo "  the page itself (saver.html, style sheets, js/): $pages_gz compressed"
