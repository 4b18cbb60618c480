#!/usr/bin/env bash
# A saver full screen under Wine with a window manager (openbox) on a screen
# of two monitors, Wine managing its windows as it does on a Linux desktop
# (and asking the window manager to make a window that covers a monitor full
# screen, which it fits to one monitor): the saver covers both monitors, each
# shows a scene, and a key ends it with exit code 0 without a click first
# (the window has the keyboard focus).
#
#   window_manager_test.sh WINE_RUN SAVER.scr SCREEN_PROBE.exe
#
# Exits 77 (skipped) without Xvfb, xdotool, xrandr or openbox.
set -uo pipefail
WINE_RUN="$1" SAVER="$2" PROBE="$3"
command -v openbox >/dev/null || exit 77
XVFB_SCREEN=2048x768x24
source "$(dirname "$0")/saver_test_lib.sh"
two_monitors left

# Wine hands its windows to the window manager (the fresh prefix has that off).
"$WINE_RUN" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d Y /f >/dev/null 2>&1
"$WINE_RUN" --end
"$WINE_RUN" --wait
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
"$WINE_RUN" --keep

# A scene on each monitor.
shows() { "$WINE_RUN" "$PROBE" 3 "$@" >>"$work/shown" 2>&1; }
xdotool mousemove 500 400
"$WINE_RUN" "$SAVER" /s &
saver_pid=$!
for _ in $(seq 60); do
  : >"$work/shown"
  shows 0 0 1024 768 && shows 1024 0 1024 768 && break
  sleep 0.5
done
if shows 0 0 1024 768 && shows 1024 0 1024 768; then
  echo "ok: a scene on each monitor"
else
  echo "FAIL: not a scene on each monitor: $(tr '\n' ' ' <"$work/shown")"
  fail=1
fi
sleep 1
xdotool key space
ends_with_zero "a key, with no click before it,"
exit $fail
