#!/usr/bin/env bash
# A saver under conditions a host, a user or a broken machine may give it:
# it stays stoppable, keeps input to itself, follows the screen, and says
# what went wrong instead of hanging, aborting or writing where it must not.
#
#   fault_test.sh SAVER CASE TOOLS_DIR SCREEN_PROBE
# TOOLS_DIR holds parent_window and key_recorder.
# CASE:
#   unopenable-show | unopenable-root | unopenable-hosted
#               the settings key cannot be opened (the store is a folder): a
#               SIGTERM ends the saver within a second, message box or not;
#               where nobody can answer a box the message goes to stderr
#   unopenable-dialog
#               the settings dialog with that store says so in a box
#   stderr-closed | stderr-pipe
#               standard error closed, or a pipe whose reader is gone: the
#               saver still draws and ends on a key
#   key-leak    keys typed without pause from before the start: none reaches
#               the focused window while the saver's window is up
#   screen-grows
#               the screen grows from 1024x768 to 1920x1200 during the run
#   depth-8     an 8-bit PseudoColor screen: exit 1 with a message, no window
#   low-memory  too little address space for the scene: exit 1 with a message
#   no-home     a user with no passwd entry and an empty HOME: nothing is
#               written into the current folder
set -u
saver="$1"; case="$2"; tools="$3"; probe="$4"
work="$(mktemp -d)"
chmod 755 "$work"
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XSCREENSAVER_WINDOW
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; for f in "$work"/*.log "$work"/*.out; do [ -f "$f" ] && { echo "--- $f"; tail -n 5 "$f"; }; done; exit 1; }

. "$(dirname "$0")/xvfb.sh"
case "$case" in
  screen-grows) start_xvfb 1920x1200 ;;
  depth-8) XVFB_DEPTH=8 start_xvfb ;;
  low-memory) start_xvfb 4096x4096 ;;
  *) start_xvfb ;;
esac || fail "no virtual X server"

# Waits up to $2 tenths of a second for process $1 to end; sets rc.
ends_within() {
  for _ in $(seq "$2"); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; rc=$?; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits up to 10 s for a window whose name is $1; prints its id.
window_named() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits up to 10 s for a message box: a window shown with a name other than
# the saver window's, the dialog's ("設定") and the toolkit's own; prints its id.
message_box() {
  local box
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
      n=$(xdotool getwindowname "$w" 2>/dev/null)
      case "$n" in ''|ViewForm|設定|Qt*) ;; *) echo "$w" ;; esac
    done | head -n1)
    [ -n "$box" ] && { echo "$box"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits up to 10 s for the saver's full-screen window.
saver_window() { window_named ViewForm >/dev/null; }
# Whether the screen (or the region X,Y,W,H) is drawn on: not all black.
drawn() {
  local out
  out=$("$probe" ${1:+--region "$1"} "$(dirname "$0")/../../assets/torvane/Image1.png") || return 1
  echo "$out" >"$work/probe.out"
  set -- $out
  [ "$6" -gt 0 ]
}
# The store a folder: the settings key can be neither opened nor created.
unopenable_store() { mkdir -p "$XDG_CONFIG_HOME/varnholt/registry.reg"; }

case "$case" in
  unopenable-show|unopenable-root|unopenable-hosted)
    unopenable_store
    case "$case" in
      unopenable-show) "$saver" /s >"$work/saver.log" 2>&1 & ;;
      unopenable-root) "$saver" --root >"$work/saver.log" 2>&1 & ;;
      unopenable-hosted)
        "$tools/parent_window" 300 200 30000 >"$work/parent.out" &
        pids+=($!)
        for _ in $(seq 100); do [ -s "$work/parent.out" ] && break; sleep 0.05; done
        XSCREENSAVER_WINDOW=$(printf '0x%x' "$(head -n1 "$work/parent.out")") \
          "$saver" --root >"$work/saver.log" 2>&1 & ;;
    esac
    saver_pid=$!; pids+=($saver_pid)
    # Full screen, the box stands, waiting for an answer.
    [ "$case" = unopenable-show ] && { message_box >/dev/null || fail "no message box"; }
    sleep 1.5
    kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
    kill -TERM "$saver_pid"
    ends_within "$saver_pid" 10 || fail "still running 1 s after SIGTERM"
    [ "$rc" -eq 143 ] || fail "exit code $rc, not the end by SIGTERM"
    if [ "$case" != unopenable-show ]; then
      grep -q -e 'キーが開けません' -e 'cannot be opened' "$work/saver.log" ||
        fail "the message is not on standard error"
    fi
    ;;
  unopenable-dialog)
    unopenable_store
    "$saver" /c >"$work/saver.log" 2>&1 &
    saver_pid=$!; pids+=($saver_pid)
    # No dialog, but a box with the program's title.
    message_box >/dev/null || fail "no message box"
    xdotool search --onlyvisible --name '^設定$' >/dev/null 2>&1 && fail "the dialog opened"
    xdotool key Return
    ends_within "$saver_pid" 100 || fail "still running after the box was answered"
    [ -z "$(find "$XDG_CONFIG_HOME" -type f)" ] || fail "something was stored"
    ;;
  stderr-closed|stderr-pipe)
    xdotool mousemove 400 300
    if [ "$case" = stderr-closed ]; then
      "$saver" /s 2>&- &
      saver_pid=$!
    else
      ( "$saver" /s 2>&1 | true; echo "${PIPESTATUS[0]}" >"$work/rc.out" ) &
      saver_pid=$!
    fi
    pids+=($saver_pid)
    saver_window || fail "no full-screen window"
    for _ in $(seq 50); do drawn && break; sleep 0.1; done
    drawn || fail "nothing drawn: $(cat "$work/probe.out")"
    xdotool key space
    ends_within "$saver_pid" 100 || fail "still running after a key"
    [ "$case" = stderr-pipe ] && rc=$(cat "$work/rc.out")
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  key-leak)
    "$tools/key_recorder" 20000 >"$work/recorder.out" &
    recorder_pid=$!; pids+=($recorder_pid)
    for _ in $(seq 100); do grep -q ready "$work/recorder.out" && break; sleep 0.05; done
    grep -q ready "$work/recorder.out" || fail "the recording window never had the focus"
    # A key every 3 ms for two seconds, from before the saver starts.
    # shellcheck disable=SC2046
    xdotool key --delay 3 $(printf 'b %.0s' $(seq 600)) &
    pids+=($!)
    sleep 0.3
    "$saver" /s >"$work/saver.log" 2>&1 &
    saver_pid=$!; pids+=($saver_pid)
    ends_within "$saver_pid" 100 || fail "the saver did not end on the keys"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ends_within "$recorder_pid" 50 || fail "the saver's window never went away"
    read -r _ keys _ leaked _ covered < <(grep '^keys' "$work/recorder.out")
    echo "keys $keys leaked $leaked covered $covered"
    [ "${covered:-0}" -eq 1 ] || fail "the recorder did not see the saver's window"
    [ "${keys:-0}" -gt 0 ] || fail "no key reached the recording window before the saver"
    [ "${leaked:-1}" -eq 0 ] || fail "$leaked keys reached the window behind the saver"
    ;;
  screen-grows)
    xrandr --newmode small 10 1024 1024 1024 1024 768 768 768 768 >/dev/null 2>&1
    output=$(xrandr -q | awk '/ connected/ {print $1; exit}')
    xrandr --addmode "$output" small && xrandr --output "$output" --mode small --fb 1024x768 ||
      fail "the screen cannot be made smaller"
    xdotool mousemove 500 400
    "$saver" /s >"$work/saver.log" 2>&1 &
    saver_pid=$!; pids+=($saver_pid)
    saver_window || fail "no full-screen window"
    sleep 0.5
    xrandr --output "$output" --mode 1920x1200 --fb 1920x1200 || fail "the screen cannot grow"
    for _ in $(seq 50); do
      xwininfo -name ViewForm 2>/dev/null | grep -q -- '-geometry 1920x1200+0+0' && break
      sleep 0.1
    done
    xwininfo -name ViewForm | grep -q -- '-geometry 1920x1200+0+0' ||
      fail "the window did not follow: $(xwininfo -name ViewForm | grep geometry)"
    for _ in $(seq 50); do drawn 1100,800,800,400 && break; sleep 0.1; done
    drawn 1100,800,800,400 || fail "nothing drawn on the new part of the screen"
    xdotool key space
    ends_within "$saver_pid" 100 || fail "still running after a key"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  depth-8)
    "$tools/key_recorder" 3000 >"$work/recorder.out" &
    recorder_pid=$!; pids+=($recorder_pid)
    for _ in $(seq 100); do grep -q ready "$work/recorder.out" && break; sleep 0.05; done
    "$saver" /s >"$work/saver.log" 2>&1 &
    saver_pid=$!; pids+=($saver_pid)
    ends_within "$saver_pid" 100 || fail "still running"
    [ "$rc" -eq 1 ] || fail "exit code $rc"
    grep -q "cannot be drawn" "$work/saver.log" || fail "no message"
    ends_within "$recorder_pid" 50 || fail "the recorder did not end"
    grep -q 'covered 0' "$work/recorder.out" || fail "a window was mapped: $(cat "$work/recorder.out")"
    ;;
  low-memory)
    # 64 MiB of back buffer in 45 MB of address space.
    ( ulimit -v 45000; exec "$saver" /s ) >"$work/saver.log" 2>&1 &
    saver_pid=$!; pids+=($saver_pid)
    ends_within "$saver_pid" 100 || fail "still running"
    [ "$rc" -eq 1 ] || fail "exit code $rc"
    grep -q "not enough memory" "$work/saver.log" || fail "no message"
    ;;
  no-home)
    # A user id with no passwd entry, as in some containers.
    command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }
    uid=54321
    getent passwd "$uid" >/dev/null && { echo "SKIP: user $uid exists"; exit 77; }
    mkdir -m 777 "$work/cwd"
    xdotool mousemove 400 300
    (cd "$work/cwd" && exec setpriv --reuid=$uid --regid=$uid --clear-groups \
      env -u XDG_CONFIG_HOME HOME= DISPLAY="$DISPLAY" "$saver" /s) >"$work/saver.log" 2>&1 &
    saver_pid=$!; pids+=($saver_pid)
    saver_window || fail "no full-screen window"
    sleep 0.5
    xdotool key space
    ends_within "$saver_pid" 100 || fail "still running after a key"
    [ -z "$(ls -A "$work/cwd")" ] || fail "written into the current folder: $(cd "$work/cwd" && find .)"
    ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
