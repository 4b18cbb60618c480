#!/usr/bin/env bash
# A saver full screen under Wine on a screen of two monitors (one virtual X
# screen split with xrandr --setmonitor, which Wine reads through Xinerama):
# the saver covers both, each shows a scene, and input on the second one
# ends it with exit code 0 -- a move of 31 pixels, a key, a click -- while a
# move of 30 pixels keeps it.
#
#   monitors_test.sh WINE_RUN SAVER.scr SCREEN_PROBE.exe [PRIMARY]
#
# PRIMARY: left (the default; the second monitor lies at 1024, 0) or right
# (the second monitor lies left of the primary one, at -1024, 0; only the
# moves are tried there).
# Exits 77 (skipped) without Xvfb, xdotool or xrandr.
set -uo pipefail
WINE_RUN="$1" SAVER="$2" PROBE="$3" PRIMARY="${4:-left}"
XVFB_SCREEN=2048x768x24
source "$(dirname "$0")/saver_test_lib.sh"
two_monitors "$PRIMARY"

# The second monitor in the system's coordinates and in the X server's (xdotool's).
if [ "$PRIMARY" = right ]; then
  expected="0,0,1024,768 -1024,0,1024,768 virtual -1024,0,2048,768 "
  second="-1024 0" second_x=0
else
  expected="0,0,1024,768 1024,0,1024,768 virtual 0,0,2048,768 "
  second="1024 0" second_x=1024
fi
monitors="$("$WINE_RUN" "$PROBE" monitors | tr -d '\r' | tr '\n' ' ')"
if [ "$monitors" != "$expected" ]; then
  echo "FAIL: Wine reports other monitors: $monitors"
  exit 1
fi
echo "ok: two monitors: $monitors"

# on_second: the second monitor shows a scene of its own.
on_second() {
  if "$WINE_RUN" "$PROBE" 3 $second 1024 768 >"$work/second" 2>&1; then
    echo "ok: the second monitor shows a scene ($(cat "$work/second"))"
  else
    echo "FAIL: the second monitor shows nothing: $(cat "$work/second")"
    fail=1
  fi
}

x=$((second_x + 500))
pointer="$x 400"
if start; then
  echo "ok: the primary monitor shows a scene ($(cat "$work/probe"))"
  on_second
  xdotool mousemove $((x + 30)) 430
  keeps_running "a 30 px move on the second monitor"
  xdotool mousemove $((x - 31)) 400
  ends_with_zero "a 31 px move on the second monitor"
fi
[ "$PRIMARY" = left ] || exit $fail
if start; then
  xdotool key space
  ends_with_zero "a key with the pointer on the second monitor"
fi
if start; then
  xdotool click 1
  ends_with_zero "a click on the second monitor"
fi
exit $fail
