#!/usr/bin/env bash
# A settings dialog under a real window manager (openbox on its own virtual X
# server): the window's outer size, frame included, is the design size, and
# that outer box is centred on the screen.
#
#   dialog_frame_test.sh PROGRAM WIDTH HEIGHT
# Exit 77 (skipped) when Xvfb, openbox, xdotool or xprop is missing.
set -euo pipefail
program="$1" want_w="$2" want_h="$3"
for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
screen_w=1024 screen_h=768
work="$(mktemp -d)"
# Xvfb picks a free display itself and writes its number to the pipe.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "${screen_w}x${screen_h}x24" -noreset -nolisten tcp \
  >/dev/null 2>&1 &
xvfb=$!
pids=("$xvfb")
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 10 -u "$fd" number || { echo "FAIL: Xvfb did not start"; exit 1; }
display=":$number"
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
# Ready when it announces that it answers frame extent requests.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS && break
  sleep 0.1
done

XDG_CONFIG_HOME="$work" "$program" /c >/dev/null 2>&1 &
dialog=$!
pids+=("$dialog")
id=""
for _ in $(seq 200); do
  id=$(xdotool search --onlyvisible --pid "$dialog" 2>/dev/null | tail -1) || true
  [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q = && break
  sleep 0.1
done
[ -n "$id" ] || { echo "FAIL: no dialog window"; exit 1; }
sleep 0.5
info=$(xwininfo -id "$id")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
w=$(sed -n 's/.*Width: *//p' <<<"$info")
h=$(sed -n 's/.*Height: *//p' <<<"$info")
read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer_w=$((w + l + r)) outer_h=$((h + t + b)) left=$((x - l)) top=$((y - t))
echo "client ${w}x${h}, frame left $l right $r top $t bottom $b, outer ${outer_w}x${outer_h} at $left,$top"
status=0
[ "$outer_w" -eq "$want_w" ] && [ "$outer_h" -eq "$want_h" ] ||
  { echo "FAIL: outer size ${outer_w}x${outer_h}, want ${want_w}x${want_h}"; status=1; }
[ "$left" -eq $(((screen_w - want_w) / 2)) ] && [ "$top" -eq $(((screen_h - want_h) / 2)) ] ||
  { echo "FAIL: not centred"; status=1; }
exit "$status"
