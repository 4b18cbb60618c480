#!/usr/bin/env bash
# Screenshots of both settings dialogs, in Japanese and in English, under a real
# window manager (openbox on a virtual X server), frame included, into docs/:
#   config-dialog.png, config-dialog-english.png               (torvane /c)
#   slideshow-config-dialog.png, slideshow-config-dialog-english.png
# and the dialog tests' screenshots with the design rectangles drawn over them:
#   config-dialog-design-overlay.png, slideshow-config-dialog-design-overlay.png
# Prints each window's client size, frame and outer size. Needs Xvfb, openbox,
# xdotool, x11-utils and ImageMagick.
#
#   scripts/dialog-screenshots.sh     (BUILD_DIR changes the build folder)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
out="$here/docs"
for tool in Xvfb openbox xdotool xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "dialog-screenshots.sh needs $tool" >&2; exit 1; }
done
cmake --build "$build" -j2 --target torvane slideshow dialog_test >/dev/null

work="$(mktemp -d)"
display=":$((70 + RANDOM % 20))"
Xvfb "$display" -screen 0 1024x768x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
sleep 1
openbox >/dev/null 2>&1 &
sleep 1

shoot() {  # PROGRAM LOCALE OUTPUT
  local program="$1" locale="$2" file="$3" pid id="" info x y w h l r t b
  env -u LANGUAGE LANG="$locale" LC_ALL="$locale" XDG_CONFIG_HOME="$work" \
    "$build/bin/$program" /c >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1) || true
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window of $program" >&2; exit 1; }
  sleep 1
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$program ($locale): client ${w}x${h}, frame left $l right $r top $t bottom $b," \
    "outer $((w + l + r))x$((h + t + b)) at $((x - l)),$((y - t))"
  import -window root -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$out/$file"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
shoot torvane ja_JP.UTF-8 config-dialog.png
shoot torvane en_GB.UTF-8 config-dialog-english.png
shoot slideshow ja_JP.UTF-8 slideshow-config-dialog.png
shoot slideshow en_GB.UTF-8 slideshow-config-dialog-english.png

(cd "$work" && QT_QPA_PLATFORM=offscreen "$build/backends/qt/tests/dialog_test" \
  --gtest_filter='*DialogLookTest.ControlsStand*' >/dev/null)
cp "$work/parade-design-overlay.png" "$out/config-dialog-design-overlay.png"
cp "$work/slideshow-design-overlay.png" "$out/slideshow-config-dialog-design-overlay.png"
