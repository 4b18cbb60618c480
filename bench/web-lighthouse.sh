#!/usr/bin/env bash
# Lighthouse's four scores of the web build, for the gallery (index.html) and a saver page
# (saver.html?name=torvane), with its mobile preset (a mid-range phone, throttled network and
# processor) and its desktop preset, the site served with its .br/.gz copies
# (bench/lighthouse/serve.mjs). A benchmark, not a test: the figures go into
# docs/performance.md by hand.
#
# Needs Debian's chromium; installs lighthouse into bench/lighthouse/node_modules from its
# package.json when missing.
#
# Usage: bench/web-lighthouse.sh [--site DIR] [--runs N]
#   --site  the site scripts/build-web.sh wrote (default: built into a temporary folder)
#   --runs  audits of each page and preset; the median run's figures are shown (default 1)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly ROOT
HERE="$ROOT/bench/lighthouse"
SITE=""
RUNS=1
usage() { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; }
while [[ $# -gt 0 ]]; do
  case "$1" in
    --site) SITE=$(realpath "$2"); shift ;;
    --runs) RUNS=$2; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done

"$ROOT/scripts/install-deps.sh" chromium nodejs
wanted=$(node -p "require('$HERE/package.json').dependencies.lighthouse")
installed=$(node -p "require('$HERE/node_modules/lighthouse/package.json').version" 2>/dev/null || true)
if [[ $installed != "$wanted" ]]; then
  (cd "$HERE" && npm install --no-audit --no-fund --loglevel=error)
fi

TMP=$(mktemp -d "${TMPDIR:-/tmp}/web-lighthouse.XXXXXX")
SERVER=""
cleanup() {
  if [[ -n $SERVER ]]; then
    kill "$SERVER" 2>/dev/null || true
    wait "$SERVER" 2>/dev/null || true
  fi
  rm -rf "$TMP"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [[ -z $SITE ]]; then
  echo "building the site" >&2
  "$ROOT/scripts/build-web.sh" "$TMP/site" >&2
  SITE="$TMP/site"
fi
[[ -f $SITE/index.html && -f $SITE/saver.wasm.br ]] ||
  { echo "$SITE is not a site built with compressed copies (scripts/build-web.sh)" >&2; exit 2; }

# The server on the first free port of 8780-8784.
PORT=""
for p in 8780 8781 8782 8783 8784; do
  node "$HERE/serve.mjs" "$SITE" "$p" >"$TMP/server.log" 2>&1 &
  SERVER=$!
  for _ in $(seq 50); do
    grep -qs "Serving" "$TMP/server.log" && { PORT=$p; break; }
    kill -0 "$SERVER" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n $PORT ]] && break
  kill "$SERVER" 2>/dev/null || true
  wait "$SERVER" 2>/dev/null || true
  SERVER=""
done
[[ -n $PORT ]] || { echo "no free port in 8780-8784" >&2; exit 1; }

export CHROME_PATH=/usr/bin/chromium
audit() {  # url preset run: writes $TMP/NAME.json
  local url=$1 preset=$2 out=$3 extra=()
  [[ $preset == desktop ]] && extra=(--preset=desktop)
  node "$HERE/node_modules/lighthouse/cli/index.js" "$url" "${extra[@]}" --quiet \
    --only-categories=performance,accessibility,best-practices,seo \
    --chrome-flags="--headless=new --no-sandbox --disable-gpu --no-first-run" \
    --output=json --output-path="$out" >/dev/null
}

for page in gallery saver; do
  url="http://127.0.0.1:$PORT/index.html"
  [[ $page == saver ]] && url="http://127.0.0.1:$PORT/saver.html?name=torvane"
  for preset in mobile desktop; do
    for ((run = 1; run <= RUNS; run++)); do
      audit "$url" "$preset" "$TMP/$page-$preset-$run.json"
    done
  done
done

python3 - "$TMP" "$RUNS" <<'PY'
import json, pathlib, statistics, sys
tmp, runs = pathlib.Path(sys.argv[1]), int(sys.argv[2])
print(f"Lighthouse {json.loads(next(tmp.glob('*.json')).read_text())['lighthouseVersion']}, "
      f"median of {runs} run(s), served with .br/.gz copies")
print(f"{'page':8} {'preset':8} {'Perf':>5} {'A11y':>5} {'BP':>5} {'SEO':>5} "
      f"{'FCP s':>6} {'LCP s':>6} {'TBT ms':>7} {'CLS':>6}")
for page in ("gallery", "saver"):
    for preset in ("mobile", "desktop"):
        reports = [json.loads((tmp / f"{page}-{preset}-{r}.json").read_text()) for r in range(1, runs + 1)]
        reports.sort(key=lambda r: r["categories"]["performance"]["score"] or 0)
        r = reports[len(reports) // 2]
        c = {k: round(100 * (v["score"] or 0)) for k, v in r["categories"].items()}
        a = r["audits"]
        print(f"{page:8} {preset:8} {c['performance']:>5} {c['accessibility']:>5} "
              f"{c['best-practices']:>5} {c['seo']:>5} "
              f"{a['first-contentful-paint']['numericValue'] / 1000:>6.1f} "
              f"{a['largest-contentful-paint']['numericValue'] / 1000:>6.1f} "
              f"{a['total-blocking-time']['numericValue']:>7.0f} "
              f"{a['cumulative-layout-shift']['numericValue']:>6.3f}")
        failed = [k for k, v in a.items()
                  if v.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings")
                  and v.get("score") is not None and v["score"] < 0.9]
        if failed:
            print(f"    below 0.9: {', '.join(sorted(failed))}")
PY
