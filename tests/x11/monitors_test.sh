#!/usr/bin/env bash
# A saver on a screen made of two monitors (one virtual X screen split with
# xrandr --setmonitor): each monitor must show a scene of its own, and a key
# must end the saver.
#
#   monitors_test.sh SAVER SCREEN_PROBE MODE PICTURE.png...
# MODE: show (/s, full screen) | root (--root, over the root window).
# Exit 77 when xrandr is not installed.
set -u
saver="$1"; probe="$2"; mode="$3"; shift 3
pictures=("$@")
command -v xrandr >/dev/null || { echo "SKIP: xrandr is not installed"; exit 77; }
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
trap 'kill $xvfb_pid 2>/dev/null; [ -n "${saver_pid:-}" ] && kill $saver_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/saver.log" 2>/dev/null; exit 1; }

. "$(dirname "$0")/xvfb.sh"
start_xvfb 2560x1024 || true
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XSCREENSAVER_WINDOW

output="$(xrandr -q | awk '/ connected/ {print $1; exit}')"
xrandr --setmonitor LEFT 1280/338x1024/270+0+0 "$output" || fail "cannot split the screen"
xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none || fail "cannot split the screen"
[ "$(xrandr --listmonitors | awk 'NR == 1 {print $2}')" = 2 ] || fail "not two monitors"

xdotool mousemove 640 512
case "$mode" in
  show) "$saver" --member 20 >"$work/saver.log" 2>&1 & ;;
  root) "$saver" --root --member 20 >"$work/saver.log" 2>&1 & ;;
  *) fail "unknown mode $mode" ;;
esac
saver_pid=$!

# Each half must come to show many colours of the pictures: a scene of its own.
shows() {
  local out
  out="$("$probe" --region "$1" "${pictures[@]}")" || return 1
  set -- $out
  [ "$2" -ge 100 ]
}
for region in 0,0,1280,1024 1280,0,1280,1024; do
  ok=0
  for _ in $(seq 300); do
    shows "$region" && { ok=1; break; }
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
    sleep 0.1
  done
  [ "$ok" -eq 1 ] || fail "the monitor at $region shows no scene: $("$probe" --region "$region" "${pictures[@]}")"
done

case "$mode" in
  show)
    xdotool mousemove 1900 500   # more than 30 pixels, on the other monitor
    ;;
  root)
    xdotool key space; sleep 0.5
    kill -0 "$saver_pid" 2>/dev/null || fail "input ended the saver over the root window"
    kill -TERM "$saver_pid"
    ;;
esac
for _ in $(seq 200); do kill -0 "$saver_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$saver_pid" 2>/dev/null && fail "the saver kept running"
wait "$saver_pid"; rc=$?
# Stopped by SIGTERM over the root window, the saver ends by that signal (128 + 15).
want=0; [ "$mode" = root ] && want=143
[ "$rc" -eq "$want" ] || fail "wait status $rc, expected $want"
echo "PASS: two monitors, $mode"
