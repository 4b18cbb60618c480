#!/usr/bin/env bash
# Runs the dialog layout test under Wine on a virtual X server at each DPI a
# Windows user meets (100, 125, 150 and 200 %): Wine takes the DPI from
# HKCU\Control Panel\Desktop LogPixels when its server starts, so each run
# has a Wine session of its own. The prefix is given back at 96 afterwards.
# Exits 77 (skipped) without Xvfb.
#
#   dialog_dpi_test.sh WINE_RUN dialog_layout_test.exe
set -uo pipefail
command -v Xvfb >/dev/null || exit 77
wine_run="$1" program="$2"
key='HKCU\Control Panel\Desktop'
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
set_dpi() {
  "$wine_run" reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  "$wine_run" --end
  "$wine_run" --wait
}
trap 'set_dpi 96; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
"$wine_run" --wait
fail=0
for dpi in 96 120 144 192; do
  set_dpi "$dpi"
  "$wine_run" --keep
  echo "== LogPixels $dpi"
  "$wine_run" "$program" "$dpi" || fail=1
done
exit $fail
