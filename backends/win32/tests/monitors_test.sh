#!/usr/bin/env bash
# A saver full screen under Wine on a screen of two monitors (one virtual X
# screen split with xrandr --setmonitor, which Wine reads through Xinerama):
# the saver covers both, each shows a scene, and input on the second one
# ends it with exit code 0 -- a key, a click or a move of 31 pixels -- while
# a move of 30 pixels keeps it.
#
#   monitors_test.sh WINE_RUN SAVER.scr SCREEN_PROBE.exe
#
# Exits 77 (skipped) without Xvfb, xdotool or xrandr.
set -uo pipefail
WINE_RUN="$1" SAVER="$2" PROBE="$3"
XVFB_SCREEN=2048x768x24
source "$(dirname "$0")/saver_test_lib.sh"
two_monitors

monitors="$("$WINE_RUN" "$PROBE" monitors | tr -d '\r' | tr '\n' ' ')"
if [ "$monitors" != "0,0,1024,768 1024,0,1024,768 virtual 0,0,2048,768 " ]; then
  echo "FAIL: Wine reports other monitors: $monitors"
  exit 1
fi
echo "ok: two monitors: $monitors"

# on_second: the second monitor shows a scene of its own.
on_second() {
  if "$WINE_RUN" "$PROBE" 3 1024 0 1024 768 >"$work/second" 2>&1; then
    echo "ok: the second monitor shows a scene ($(cat "$work/second"))"
  else
    echo "FAIL: the second monitor shows nothing: $(cat "$work/second")"
    fail=1
  fi
}

pointer="1500 400"
if start; then
  echo "ok: the first monitor shows a scene ($(cat "$work/probe"))"
  on_second
  xdotool mousemove 1530 430
  keeps_running "a 30 px move on the second monitor"
  xdotool mousemove 1531 400
  ends_with_zero "a 31 px move on the second monitor"
fi
if start; then
  xdotool key space
  ends_with_zero "a key with the pointer on the second monitor"
fi
if start; then
  xdotool click 1
  ends_with_zero "a click on the second monitor"
fi
exit $fail
