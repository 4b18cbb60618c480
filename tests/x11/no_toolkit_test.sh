#!/usr/bin/env bash
# The saver modes of a saver run without the GUI toolkit; only its settings
# dialog loads it.
#
#   no_toolkit_test.sh SAVER PARENT_WINDOW
#
# Under a virtual X server it runs SAVER /s, SAVER --root and SAVER /p ID (ID a
# window of PARENT_WINDOW) one after the other and, once each is running and
# has drawn, reads the files its process (and any child of it) maps from
# /proc/PID/maps: none may be a Qt library (a file name containing "libQt").
# Then SAVER /c must still open its settings dialog, and that process must map
# Qt libraries: proof that the reading finds them where they are.
set -u
saver="$1"; parent_tool="$2"
name="$(basename "$saver")"
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
saver_pid=""; parent_pid=""; xvfb_pid=""
trap 'for p in "$saver_pid" "$parent_pid" "$xvfb_pid"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

. "$(dirname "$0")/xvfb.sh"
start_xvfb || { echo "FAIL: no X server"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XSCREENSAVER_WINDOW
root=$(($(xwininfo -root | awk '/Window id:/ {print $4}')))
failed=0

fail() { echo "FAIL: $name $*"; sed 's/^/  saver: /' "$work/saver.log" 2>/dev/null | tail -n 5; failed=1; }

# The process and its descendants.
tree() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1"); do tree "$child"; done
}

# The Qt libraries the process (and its descendants) maps, by file name, one
# line; returns 1 when its maps could not be read (the process has ended).
qt_libraries() {
  local p
  : >"$work/maps"
  for p in $(tree "$1"); do cat "/proc/$p/maps" >>"$work/maps" 2>/dev/null; done
  [ -s "$work/maps" ] && kill -0 "$1" 2>/dev/null || return 1
  awk '{ file = $6; sub(".*/", "", file); if (file ~ /libQt/) print file }' "$work/maps" |
    sort -u | paste -sd' ' -
}

# Waits up to $1 tenths of a second for a mapped window of the screen's size
# other than the root window (the saver's full-screen window).
wait_screen_window() {
  for _ in $(seq "$1"); do
    kill -0 "$saver_pid" 2>/dev/null || return 1
    xdotool search --onlyvisible --name '.*' 2>/dev/null | while read -r w; do
      [ "$w" -ne "$root" ] || continue
      xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 800x600' && echo "$w"
    done | grep -q . && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to $2 tenths of a second for a child of window $1.
wait_child() {
  for _ in $(seq "$2"); do
    kill -0 "$saver_pid" 2>/dev/null || return 1
    xwininfo -children -id "$1" 2>/dev/null | grep -q '^ *[1-9][0-9]* child' && return 0
    sleep 0.1
  done
  return 1
}

# Waits (up to 30 s: a loaded machine running other window tests beside this
# one can take long to start a Qt program) for a visible window of the given
# WM_CLASS class that is not a saver's drawing surface ("ViewForm").
wait_class() {
  local id
  for _ in $(seq 300); do
    kill -0 "$saver_pid" 2>/dev/null || return 1
    id="$(xdotool search --onlyvisible --class "$1" 2>/dev/null | while read -r w; do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" != ViewForm ] && echo "$w"
    done | head -n1)"
    [ -n "$id" ] && return 0
    sleep 0.1
  done
  return 1
}

stop_saver() {
  [ -n "$saver_pid" ] || return 0
  kill "$saver_pid" 2>/dev/null
  wait "$saver_pid" 2>/dev/null
  saver_pid=""
}

# A saver mode: no Qt library mapped once it runs.
check_saver_mode() {  # label, then the arguments
  local label="$1" libs
  shift
  "$saver" "$@" >"$work/saver.log" 2>&1 &
  saver_pid=$!
  case "$label" in
    /s)
      # Full screen: a window over the whole screen (up to 30 s).
      wait_screen_window 300 || { fail "$label: no full-screen window"; stop_saver; return; } ;;
    --root)
      # On the root window: a window over it, or the root window itself, drawn
      # by the time such a window would have come (5 s).
      wait_screen_window 50 || sleep 0.5 ;;
    /p)
      # In the parent: a child window (up to 3 s; the parent counts what was
      # drawn in it after 4 s).
      wait_child "$parent" 30 || sleep 0.5 ;;
  esac
  sleep 0.5
  if ! libs="$(qt_libraries "$saver_pid")"; then
    fail "$label: ended before it was checked"
  elif [ -n "$libs" ]; then
    fail "$label maps Qt libraries: $libs"
  else
    echo "PASS: $name $label maps no Qt library"
  fi
  if [ "$label" = /p ]; then
    wait "$parent_pid"; parent_pid=""
    drawn=$(awk '/^drawn/ {print $2}' "$work/parent.out")
    [ "${drawn:-0}" -gt 0 ] || fail "$label: nothing drawn inside the parent window"
  fi
  stop_saver
}

check_saver_mode /s /s
check_saver_mode --root --root
"$parent_tool" 152 112 4000 >"$work/parent.out" &
parent_pid=$!
for _ in $(seq 100); do [ -s "$work/parent.out" ] && break; sleep 0.05; done
parent=$(head -n1 "$work/parent.out")
if [ -n "$parent" ]; then
  check_saver_mode /p /p "$parent"
else
  echo "FAIL: parent_window printed no window"; failed=1
fi

# The settings dialog: still there, and it does map Qt.
"$saver" /c >"$work/saver.log" 2>&1 &
saver_pid=$!
if ! wait_class "${name^}"; then
  fail "/c: no settings dialog (no visible window of class ${name^})"
elif ! libs="$(qt_libraries "$saver_pid")"; then
  fail "/c: ended before it was checked"
elif [ -z "$libs" ]; then
  fail "/c: the settings dialog maps no Qt library (the check would find none anywhere)"
else
  echo "PASS: $name /c opens the settings dialog, which maps $(wc -w <<<"$libs") Qt libraries"
fi
stop_saver

exit "$failed"
