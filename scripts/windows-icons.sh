#!/usr/bin/env bash
# Draws the icons of the Windows programs, savers/win32/icons/NAME.ico, with
# saver-icon (tools/icons: each saver's icon from its own built-in pictures)
# and packs them with icotool (Debian: icoutils): 16, 32 and 48 pixels as
# bitmaps, 256 pixels as PNG, as Windows 7 and later expect.
#
# The icons are kept in the tree because a cross build cannot run saver-icon
# (it is built for the target) and a native Windows build has no ICO packer;
# run this again when a saver's pictures change.
#
#   scripts/windows-icons.sh                 # builds saver-icon in $BUILD_ROOT/build-icons
#   scripts/windows-icons.sh path/to/saver-icon
#
# Needs a Linux build environment for saver-icon (scripts/install-deps.sh) and icoutils.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
command -v icotool >/dev/null || { echo "windows-icons.sh: needs icotool (icoutils)" >&2; exit 1; }

tool="${1:-}"
if [ -z "$tool" ]; then
  build="${BUILD_ROOT:-$root}/build-icons"
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DSAVER_BUILD_TOOLS=OFF -DSAVER_BUILD_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
  cmake --build "$build" -j"${JOBS:-2}" --target saver-icon >/dev/null
  tool="$build/tools/icons/saver-icon"
fi

# The programs: the character list's folder names, and the slide show.
names=($(sed -n 's/^saver_character(\([A-Za-z0-9]*\) .*/\1/p' parade/profiles/Characters.cmake |
         tr '[:upper:]' '[:lower:]') slideshow)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p savers/win32/icons
for name in "${names[@]}"; do
  for size in 16 32 48 256; do "$tool" "$name" "$size" "$work/$name-$size.png"; done
  icotool -c -o "savers/win32/icons/$name.ico" "$work/$name-16.png" "$work/$name-32.png" \
    "$work/$name-48.png" --raw="$work/$name-256.png"
  echo "savers/win32/icons/$name.ico: $(stat -c %s "savers/win32/icons/$name.ico") bytes"
done
