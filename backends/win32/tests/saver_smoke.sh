#!/usr/bin/env bash
# A saver full screen under Wine on a virtual X server: it must draw, stay on
# a mouse movement of 30 pixels, and end with exit code 0 on one of 31
# pixels, on a key and on a click.
#
#   saver_smoke.sh WINE_RUN SAVER.scr SCREEN_PROBE.exe
#
# Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
wine_run="$1" saver="$2" probe="$3"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: Xvfb picks a free display and says which.
Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# A prefix of this run's own unless the caller gave one.
export WINEPREFIX="${WINEPREFIX:-$work/prefix}"

fail=0
# start: runs the saver full screen with the pointer at 100, 100 and waits
# until it has drawn. Its pid is in $saver_pid.
start() {
  xdotool mousemove 100 100
  "$wine_run" "$saver" /s &
  saver_pid=$!
  for _ in $(seq 60); do
    if "$wine_run" "$probe" 3 >"$work/probe" 2>&1; then return 0; fi
    sleep 0.5
  done
  echo "FAIL: $(basename "$saver") drew nothing: $(cat "$work/probe")"
  fail=1
  return 1
}
# ends_with_zero WHAT: the saver ends within 15 s with exit code 0.
ends_with_zero() {
  for _ in $(seq 150); do
    if ! kill -0 "$saver_pid" 2>/dev/null; then
      wait "$saver_pid"
      local rc=$?
      if [ $rc -eq 0 ]; then echo "ok: $1 ends it"; else echo "FAIL: $1: exit code $rc"; fail=1; fi
      return
    fi
    sleep 0.1
  done
  echo "FAIL: $1 does not end it"
  fail=1
  kill "$saver_pid" 2>/dev/null
}

if start; then
  echo "ok: it draws ($(cat "$work/probe"))"
  xdotool mousemove 130 130
  sleep 2
  if kill -0 "$saver_pid" 2>/dev/null; then echo "ok: a 30 px move keeps it"; else
    echo "FAIL: a 30 px move ended it"; fail=1; fi
  xdotool mousemove 131 100
  ends_with_zero "a 31 px move"
fi
if start; then
  xdotool key space
  ends_with_zero "a key"
fi
if start; then
  xdotool click 1
  ends_with_zero "a click"
fi
exit $fail
