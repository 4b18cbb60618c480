#!/usr/bin/env bash
# Runs a saver in a real window under its own virtual X server and checks
# how it starts, shows, and ends.
#
#   saver_window_test.sh SAVER PARENT_WINDOW CASE [GRAB_HOLDER]
# CASE: key | click | move | small-move | grab-key | grab-move | preview |
#       preview-resize | preview-root | preview-bad-handle |
#       hosted | hosted-term | hosted-resize | hosted-root | hosted-bad-window | hosted-dpr
set -u
saver="$1"; parent_tool="$2"; case="$3"; holder_tool="${4:-}"
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
trap 'kill $xvfb_pid 2>/dev/null; [ -n "${saver_pid:-}" ] && kill $saver_pid 2>/dev/null; [ -n "${holder_pid:-}" ] && kill $holder_pid 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/xvfb.sh"
start_xvfb
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

fail() { echo "FAIL: $*"; exit 1; }

# Waits (up to 10 s) for a mapped window of the given size, other than the
# root window (which xdotool lists too); prints its id.
wait_window() {
  local geometry="$1" root
  root=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name '.*' 2>/dev/null | while read -r w; do
      [ "$w" -eq "$root" ] && continue
      g=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/ {print $2}')
      [ "$g" = "$geometry" ] && echo "$w"
    done | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Waits (up to 10 s) for the saver to end; sets rc.
wait_exit() {
  for _ in $(seq 200); do
    kill -0 "$saver_pid" 2>/dev/null || { wait "$saver_pid"; rc=$?; return 0; }
    sleep 0.05
  done
  return 1
}

case "$case" in
  key|click|move|small-move)
    xdotool mousemove 400 300
    "$saver" /s >"$work/saver.log" 2>&1 &
    saver_pid=$!
    wait_window 800x600 >/dev/null || fail "no full-screen window"
    sleep 0.5
    kill -0 "$saver_pid" 2>/dev/null || fail "saver ended by itself"
    case "$case" in
      key) xdotool key space ;;
      click) xdotool click 1 ;;
      move) xdotool mousemove 431 300 ;;
      small-move)
        xdotool mousemove 430 330; sleep 0.3; xdotool mousemove 370 270; sleep 0.5
        kill -0 "$saver_pid" 2>/dev/null || fail "a 30-pixel move closed the saver"
        xdotool mousemove 400 331 ;;
    esac
    wait_exit || fail "saver still running after $case"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  grab-key|grab-move)
    # Another client holds both grabs as the saver starts, for longer than a
    # quick retry would wait (grab-key), or all along (grab-move).
    xdotool mousemove 400 300
    hold=6000; [ "$case" = grab-move ] && hold=30000
    "$holder_tool" "$hold" >"$work/holder.out" &
    holder_pid=$!
    for _ in $(seq 200); do grep -q held "$work/holder.out" 2>/dev/null && break; sleep 0.05; done
    grep -q held "$work/holder.out" || fail "the grab holder never held the grabs"
    "$saver" /s >"$work/saver.log" 2>&1 &
    saver_pid=$!
    wait_window 800x600 >/dev/null || fail "no full-screen window"
    if [ "$case" = grab-key ]; then
      for _ in $(seq 300); do grep -q released "$work/holder.out" && break; sleep 0.05; done
      sleep 0.5
      kill -0 "$saver_pid" 2>/dev/null || fail "saver ended by itself"
      xdotool key space
    else
      sleep 1
      kill -0 "$saver_pid" 2>/dev/null || fail "saver ended by itself"
      xdotool mousemove 480 300   # the moves go to the grab's holder
    fi
    wait_exit || fail "saver still running after $case"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  preview-resize)
    # The parent grows to 300 x 220 halfway: the preview fills it all.
    "$parent_tool" 152 112 3000 300 220 >"$work/parent.out" &
    parent_pid=$!
    for _ in $(seq 100); do [ -s "$work/parent.out" ] && break; sleep 0.05; done
    parent=$(head -n1 "$work/parent.out")
    "$saver" /p "$parent" >"$work/saver.log" 2>&1 &
    saver_pid=$!
    wait "$parent_pid"
    read -r grown outside < <(awk '/^grown/ {print $2, $3}' "$work/parent.out")
    [ "${outside:-0}" -gt 0 ] && [ "$((grown * 10))" -ge "$((outside * 9))" ] ||
      fail "only ${grown:-0} of ${outside:-0} pixels of the grown parent drawn"
    wait_exit || fail "preview kept running after its parent went away"
    ;;
  preview-root)
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    "$saver" /p "$root" >"$work/saver.log" 2>&1 &
    saver_pid=$!
    wait_exit || fail "a preview in the root window kept running"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  preview)
    "$parent_tool" 152 112 2500 >"$work/parent.out" &
    parent_pid=$!
    for _ in $(seq 100); do [ -s "$work/parent.out" ] && break; sleep 0.05; done
    parent=$(head -n1 "$work/parent.out")
    "$saver" /p "$parent" >"$work/saver.log" 2>&1 &
    saver_pid=$!
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "preview ended early"
    xdotool key space; xdotool click 1   # input never closes a preview
    wait "$parent_pid"
    drawn=$(awk '/^drawn/ {print $2}' "$work/parent.out")
    [ "${drawn:-0}" -gt 0 ] || fail "nothing drawn inside the parent window"
    # The parent is gone now: the preview must end by itself.
    wait_exit || fail "preview kept running after its parent went away"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  preview-bad-handle)
    "$saver" /p 12345 >"$work/saver.log" 2>&1 &
    saver_pid=$!
    wait_exit || fail "preview of a handle that is no window kept running"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  hosted)
    # In a host's window, named by XSCREENSAVER_WINDOW: drawn at the window's
    # size, input is left alone, and the saver ends with the window.
    "$parent_tool" 152 112 2500 >"$work/parent.out" &
    parent_pid=$!
    for _ in $(seq 100); do [ -s "$work/parent.out" ] && break; sleep 0.05; done
    parent=$(head -n1 "$work/parent.out")
    XSCREENSAVER_WINDOW=$(printf '0x%x' "$parent") "$saver" --root >"$work/saver.log" 2>&1 &
    saver_pid=$!
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "hosted saver ended early"
    xwininfo -tree -id "$parent" | grep -q ' 152x112+0+0' || fail "not at the host window's size"
    xdotool key space; xdotool click 1; xdotool mousemove 10 10   # the host's input
    wait "$parent_pid"
    drawn=$(awk '/^drawn/ {print $2}' "$work/parent.out")
    [ "${drawn:-0}" -gt 0 ] || fail "nothing drawn inside the host's window"
    wait_exit || fail "hosted saver kept running after its window went away"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  hosted-term|hosted-resize|hosted-dpr)
    # hosted-dpr: Qt scales its windows by 2; the saver must still fill the
    # host's window pixel for pixel.
    [ "$case" = hosted-dpr ] && export QT_SCALE_FACTOR=2
    "$parent_tool" 300 200 20000 >"$work/parent.out" &
    parent_pid=$!
    for _ in $(seq 100); do [ -s "$work/parent.out" ] && break; sleep 0.05; done
    parent=$(head -n1 "$work/parent.out")
    "$saver" -window-id "$parent" >"$work/saver.log" 2>&1 &
    saver_pid=$!
    # Waits (up to 10 s) for the saver's window inside the host's at the given size.
    child_at() {
      for _ in $(seq 200); do
        xwininfo -tree -id "$parent" 2>/dev/null | grep -q " $1+0+0" && return 0
        sleep 0.05
      done
      return 1
    }
    child_at 300x200 || fail "no window inside the host's"
    if [ "$case" = hosted-resize ]; then
      xdotool windowsize "$parent" 420 260
      child_at 420x260 || fail "the saver did not follow the host's new size"
      sleep 0.5
      kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended after the resize"
    fi
    kill -TERM "$saver_pid"
    wait_exit || fail "hosted saver ignored SIGTERM"
    # Cleaned up, and then ended by the signal itself, as the hosts expect of
    # their savers: the shell reports a process killed by signal 15 as 128 + 15.
    [ "$rc" -eq 143 ] || fail "wait status $rc after SIGTERM, not killed by signal 15 (143)"
    kill "$parent_pid" 2>/dev/null
    ;;
  hosted-root)
    # No host window: the root window's own surface, without grabs or a focus of its own.
    "$saver" --root >"$work/saver.log" 2>&1 &
    saver_pid=$!
    wait_window 800x600 >/dev/null || fail "nothing drawn over the root window"
    sleep 0.5
    xdotool key space; xdotool click 1; xdotool mousemove 700 500
    sleep 0.5
    kill -0 "$saver_pid" 2>/dev/null || fail "input ended a saver drawing on the root window"
    kill -TERM "$saver_pid"
    wait_exit || fail "root saver ignored SIGTERM"
    [ "$rc" -eq 143 ] || fail "wait status $rc after SIGTERM, not killed by signal 15 (143)"
    ;;
  hosted-bad-window)
    "$saver" --window-id 0x7ffffff >"$work/saver.log" 2>&1 &
    saver_pid=$!
    wait_exit || fail "a host window that does not exist kept the saver running"
    [ "$rc" -eq 1 ] || fail "exit code $rc"
    grep -q "window 0x7ffffff does not exist" "$work/saver.log" || fail "no message: $(cat "$work/saver.log")"
    ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
