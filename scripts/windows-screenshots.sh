#!/usr/bin/env bash
# Takes the Windows screenshots of docs/ from the x86_64 programs running under
# wine64 on a virtual X server (800 × 600): a character saver and the slide
# show full screen, and both settings dialogs at 100 % and at 150 % (Wine at
# LogPixels 144). DIALOGS_ONLY=1 takes only the dialogs.
#
#   scripts/windows-screenshots.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR is an x86_64 Windows build (default build-win64, as made by
# scripts/test-windows.sh), OUT_DIR the folder for the pictures (default docs).
# Needs wine64, Xvfb, xdotool, ImageMagick (import, convert), and for Wine's
# caption buttons fonts-wine.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build="$(realpath "${1:-build-win64}")"
out="$(realpath "${2:-docs}")"
bin="$build/bin"
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "windows-screenshots.sh: needs $tool" >&2; exit 1; }
done
[ -f "$bin/torvane.scr" ] && [ -f "$bin/slideshow.scr" ] ||
  { echo "windows-screenshots.sh: no programs in $bin" >&2; exit 1; }

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix"
Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# The dialogs speak the user's interface language, which Wine takes from
# LANG: it needs the ja_JP.UTF-8 locale of the C library.
locale -a | grep -qix 'ja_JP.utf8' || localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
wine="$root/scripts/wine-run.sh"
"$wine" cmd /c exit 0
# The fonts of a Japanese system, from the IPA fonts Debian ships: the
# dialogs' own, and the one Wine links to its caption font for Japanese.
for face in 'ＭＳ Ｐゴシック' 'MS UI Gothic'; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ \
    /d IPAPGothic /f >/dev/null 2>&1
done
# Wine's own fonts (Debian: fonts-wine), where this Wine does not look for
# them by itself: Marlett draws the caption's close button, and the caption's
# Tahoma then needs a link to a font with Japanese.
if [ -d /usr/share/wine/fonts ]; then
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  for face in Tahoma 'Tahoma Bold'; do
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
      /v "$face" /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f >/dev/null 2>&1
  done
fi
"$wine" --wait

# shoot NAME: the whole screen into OUT_DIR/NAME.png.
shoot() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -strip "$out/$1.png"
  echo "$out/$1.png: $(stat -c %s "$out/$1.png") bytes"
}

# full_screen SAVER NAME SECONDS: the saver after it has run for SECONDS.
full_screen() {
  xdotool mousemove 400 300
  "$wine" "$bin/$1.scr" /s &
  local pid=$!
  sleep "$3"
  shoot "$2"
  xdotool key space
  wait "$pid" || true
}

# dialog SAVER NAME: the settings dialog, cut out of the screen.
dialog() {
  # As on a Japanese system, the language the dialogs were designed in.
  LANG=ja_JP.UTF-8 "$wine" "$bin/$1.scr" /c &
  local pid=$!
  local id=""
  for _ in $(seq 60); do
    id="$(xdotool search --onlyvisible --classname "$1.scr" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && break
    sleep 0.5
  done
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shot.png"
  convert "$work/shot.png" -strip "$out/$2.png"
  echo "$out/$2.png: $(stat -c %s "$out/$2.png") bytes"
  xdotool key Escape
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" || true
}

[ -n "${DIALOGS_ONLY:-}" ] || {
  full_screen torvane windows-torvane 40
  full_screen slideshow windows-slideshow 12
}
dialog torvane windows-config-dialog
dialog slideshow windows-slideshow-config-dialog
# At 150 %: Wine takes the DPI from LogPixels when its server starts.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
"$wine" --end
"$wine" --wait
dialog torvane windows-config-dialog-150
dialog slideshow windows-slideshow-config-dialog-150
