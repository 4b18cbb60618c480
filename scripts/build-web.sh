#!/usr/bin/env bash
# Builds the savers' web site into the folder OUT (default build-web/site):
# the pages, the WebAssembly module for all thirteen savers, and their
# pictures; then prints the sizes. Installs Debian's emscripten when missing.
#
#   scripts/build-web.sh OUT
#   python3 -m http.server -d OUT 8000     # then open http://localhost:8000/
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$here/build-web/site}")"
build="${SAVER_WEB_BUILD_DIR:-$here/build-web}"

"$here/scripts/install-deps.sh" emscripten libstb-dev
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
