#!/usr/bin/env bash
# Installs what is missing, builds, and starts a saver full screen
# (default: torvane /s; pass another deliverable name and switches to change that).
# Without a display it says so and writes a short offscreen capture as PNG files instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
saver="${1:-torvane}"
shift || true
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(/s)

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target "$saver" saver-capture

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  out="$build/capture-$saver"
  echo "No display (DISPLAY is not set): writing a 10-second offscreen capture of $saver to $out instead."
  rm -rf "$out" && mkdir -p "$out"
  "$build/bin/saver-capture" "$saver" --screen 1024x768 --seed "$(date +%s)" --tick-ms 10 \
    --calls 1000 --set Member=20 --set Delay=5 --png-every 100 --png "$out"
  echo "Done: $(ls "$out" | wc -l) PNG files in $out"
  exit 0
fi
exec "$build/bin/$saver" "${args[@]}"
