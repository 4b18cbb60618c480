#!/usr/bin/env bash
# The web build's checks in real headless Chromium.
#
#   tests/web/run.sh CAPTURE_BIN SITE_DIR
#
# CAPTURE_BIN is the native saver-capture (build/bin/saver-capture), SITE_DIR the static site
# that scripts/build-web.sh wrote. The script serves SITE_DIR on 127.0.0.1 (the first free
# port of 8790-8794, for at most 5 minutes, stopped when the script ends), installs
# playwright-core into tests/web/node_modules from package-lock.json when it is missing or
# another version, and runs web_test.mjs in Debian's /usr/bin/chromium (headless, a fresh
# profile). web_test.mjs checks:
#   - the deterministic page (saver.html?name=..&seed=..&tick=..&calls=..&screen=..) writes
#     the CRC that saver-capture's last trace line gives for the same arguments (character
#     savers with and without stored settings, odd sizes, the slide show mid-transition);
#   - index.html shows thirteen previews in the screen's shape inside 152 x 112, linking to
#     their saver pages, and each one's pixels change within 6 s of its first drawing;
#   - saver.html: Start enters full screen and runs the saver on canvas#screen; a key,
#     Escape, a click or a mouse move of 31 px ends it (state back to "idle", full screen
#     left), a move of 29 px does not;
#   - the settings panel: the walker bar at 20 and OK makes the next run with &store=page
#     equal saver-capture --set Member=20; Cancel stores nothing; runs without store=page
#     ignore the stored settings;
#   - import: pastes of 2 million characters, of 50,000 values, of a string-typed Member and
#     of a foreign key each give their message within 2 s, store only what they should, and
#     the preview moves afterwards;
#   - a double click on Start then a key: the show ran and ended, full screen left, focus on
#     Start; full screen refused, the show covers the window; a hidden page holds the show,
#     shown again it goes on;
#   - the panel: Tab stays inside it, Escape stores nothing, Enter stores; the accessibility
#     tree names every slider and describes it by its value label; an English page whose
#     storage refuses the key shows the English message;
#   - a resize during a show rebuilds the scene at the stage's new size; at device scale 2
#     the default scene is at CSS pixels with Scale 2;
#   - loaded once, then offline, a reload of a saver page starts the saver; opened from a
#     file, the page says why it stays empty;
#   - no page logged a console error or threw.
# It prints one line per check and "N passed, M failed"; the exit code is 1 on any failure.
#
# By hand, against a site served elsewhere:
#   (cd tests/web && npm ci --no-audit --no-fund)
#   node tests/web/web_test.mjs --capture build/bin/saver-capture --base http://127.0.0.1:8790
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 CAPTURE_BIN SITE_DIR" >&2
  exit 2
fi
capture=$(realpath "$1")
site=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

[[ -x $capture ]] || { echo "not an executable: $capture" >&2; exit 2; }
for f in index.html saver.html saver.js saver.wasm; do
  [[ -f $site/$f ]] || { echo "$site has no $f (scripts/build-web.sh builds the site)" >&2; exit 2; }
done
[[ -x /usr/bin/chromium ]] || { echo "/usr/bin/chromium is missing (apt-get install chromium)" >&2; exit 2; }

# playwright-core at the version package.json pins.
wanted=$(node -p "require('$here/package.json').dependencies['playwright-core']")
installed=$(node -p "require('$here/node_modules/playwright-core/package.json').version" 2>/dev/null || true)
if [[ $installed != "$wanted" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/web-test.XXXXXX")
server=""
# shellcheck disable=SC2317  # called by the trap
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server, on the first of these ports it can bind.
# shellcheck source=tests/web/serve.sh
. "$here/serve.sh"
if ! serve_site "$site" "$tmp/server.log" 300 8790 8791 8792 8793 8794; then
  echo "could not serve $site on any of the ports 8790-8794" >&2
  cat "$tmp/server.log" >&2
  exit 1
fi
server=$SERVE_PID
port=$SERVE_PORT

status=0
timeout 300 node "$here/web_test.mjs" --capture "$capture" --base "http://127.0.0.1:$port" --site "$site" || status=$?
if [[ $status -ne 0 && $status -ne 1 ]]; then
  echo "web_test.mjs ended with status $status" >&2
fi
exit "$status"
