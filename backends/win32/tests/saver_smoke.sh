#!/usr/bin/env bash
# A saver full screen under Wine on a virtual X server: it must draw, stay on
# a mouse movement of 30 pixels, and end with exit code 0 on one of 31
# pixels, on a key and on a click.
#
#   saver_smoke.sh WINE_RUN SAVER.scr SCREEN_PROBE.exe
#
# Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
WINE_RUN="$1" SAVER="$2" PROBE="$3"
source "$(dirname "$0")/saver_test_lib.sh"

if start; then
  echo "ok: it draws ($(cat "$work/probe"))"
  xdotool mousemove 130 130
  keeps_running "a 30 px move"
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
