#!/usr/bin/env bash
# Builds the savers' web site into the folder OUT (default build-web/site):
# the pages, the WebAssembly module for all thirteen savers, and their
# pictures; then prints the sizes. Installs Debian's emscripten when missing.
#
# Beside them: the web app manifest and the saver icons, the service worker
# with the list of files it keeps for offline use, scripts minified (terser),
# and .gz and .br copies of every text file and of the module.
#
#   scripts/build-web.sh OUT
#   python3 -m http.server -d OUT 8000     # then open http://localhost:8000/
#   (a server that sends the .br/.gz copies: README, "The savers in a browser")
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$here/build-web/site}")"
build="${SAVER_WEB_BUILD_DIR:-$here/build-web}"

"$here/scripts/install-deps.sh" emscripten libstb-dev terser brotli
# Debian's emscripten runs its optimiser on node with Debian's own packages
# (node-acorn and the like).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSAVER_PLATFORM=web \
  -DBUILD_TESTING=OFF -DSAVER_BUILD_TOOLS=OFF -DSAVER_BUILD_BENCHMARKS=OFF -DSAVER_HARDEN=OFF \
  -DSAVER_WERROR=ON -DSAVER_STB_INCLUDE_DIR=/usr/include/stb >/dev/null
cmake --build "$build" --target saver-web -j"$(nproc)"

# The site: the pages as they are, the module, and each saver's pictures
# under art/ by their paths below assets/.
mkdir -p "$out"
cp -R "$here/backends/web/site/." "$out/"
cp "$build/module/saver.js" "$build/module/saver.wasm" "$out/"
rm -rf "$out/art"
mkdir -p "$out/art"
for dir in "$here"/assets/*/; do
  name="$(basename "$dir")"
  [ "$name" = tests ] && continue
  mkdir -p "$out/art/$name"
  cp "$dir"*.png "$out/art/$name/"
done

# The icons: each saver's 256-pixel picture out of its Windows icon (the PNG
# stored whole inside the .ico), for the web app manifest and the pages.
mkdir -p "$out/icons"
python3 - "$here/savers/win32/icons" "$out/icons" <<'PY'
import pathlib, struct, sys
source, target = map(pathlib.Path, sys.argv[1:])
for ico in sorted(source.glob("*.ico")):
    data = ico.read_bytes()
    count = struct.unpack_from("<H", data, 4)[0]
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        if data[offset:offset + 8] == b"\x89PNG\r\n\x1a\n":
            (target / (ico.stem + ".png")).write_bytes(data[offset:offset + size])
            break
    else:
        sys.exit(f"{ico}: no PNG inside")
PY

# The web app manifest: the site with Torvane's icon, and a shortcut to
# each saver with its own; names from the character list, as elsewhere.
mapfile -t names < <(sed -n 's/^saver_character(\([A-Za-z0-9]*\) .*/\1/p' "$here/parade/profiles/Characters.cmake")
names+=(Slideshow)
node - "$out/manifest.webmanifest" "${names[@]}" <<'JS'
const [file, ...names] = process.argv.slice(2);
const icon = (name) => [{ src: `icons/${name}.png`, sizes: '256x256', type: 'image/png', purpose: 'any' }];
const manifest = {
  name: 'Quillmere screen savers',
  short_name: 'Quillmere',
  description: 'Twelve character screen savers and a slide show, full screen in the browser.',
  start_url: 'index.html',
  scope: './',
  display: 'standalone',
  background_color: '#101319',
  theme_color: '#101319',
  icons: icon('torvane'),
  shortcuts: names.map((title) => {
    const name = title.toLowerCase();
    return { name: title === 'Slideshow' ? 'Slide show' : title, url: `saver.html?name=${name}`, icons: icon(name) };
  }),
};
require('node:fs').writeFileSync(file, `${JSON.stringify(manifest, null, 2)}\n`);
JS

# The pages' own scripts minified in place (the tree keeps them readable);
# the module's saver.js is minified by its compiler already.
for f in "$out"/js/*.js; do
  terser "$f" --module --compress --mangle --output "$f"
done

# What the service worker keeps for use offline: every file of the site but
# itself and the compressed copies; its cache is named after their digest,
# so that a new build replaces the old one's.
list=$(mktemp)
(cd "$out" && find . -type f ! -name sw.js ! -name '*.gz' ! -name '*.br' ! -name precache.json |
  sed 's|^\./||' | LC_ALL=C sort) >"$list"
digest=$(cd "$out" && xargs -d '\n' cat <"$list" | sha256sum | cut -c1-16)
node -e 'const fs = require("node:fs");
  const files = fs.readFileSync(process.argv[1], "utf8").split("\n").filter(Boolean);
  fs.writeFileSync(process.argv[2], JSON.stringify(files));' "$list" "$out/precache.json"
rm "$list"
sed -i "s/\(const VERSION *= *\)[\"'][^\"']*[\"']/\1'$digest'/" "$out/sw.js"
grep -q "$digest" "$out/sw.js" || { echo "build-web.sh: sw.js has no VERSION to set" >&2; exit 1; }
terser "$out/sw.js" --compress --mangle --output "$out/sw.js"

# Compressed copies beside the text files and the module, for a server that
# sends them as they are (README: serving the site).
find "$out" -type f \( -name '*.html' -o -name '*.js' -o -name '*.css' -o -name '*.wasm' \
  -o -name '*.json' -o -name '*.webmanifest' \) -print0 |
  while IFS= read -r -d '' f; do
    gzip -9 -n -k -f "$f"
    brotli -q 11 -k -f "$f"
  done

# Sizes: the module, and one character saver's download (module and its
# pictures), as a server that compresses would send them.
gz() { cat "$@" | gzip -9 | wc -c; }
module=$(gz "$out/saver.wasm" "$out/saver.js")
pictures=$(gz "$out"/art/torvane/*.png "$out/art/shared/Image3.png")
slides=$(gz "$out"/art/slideshow/*.png)
echo "site: $out ($(du -sk "$out" | cut -f1) KiB)"
echo "module (saver.wasm + saver.js): $(wc -c < "$out/saver.wasm") + $(wc -c < "$out/saver.js") bytes, $module compressed"
echo "one character saver (module + Torvane's pictures), compressed: $((module + pictures)) bytes"
echo "the slide show (module + its slides), compressed: $((module + slides)) bytes"
