#!/usr/bin/env bash
# How a saver's windows behave on an X11 desktop with a window manager.
#
#   desktop_test.sh SAVER SAVER_ICON CASE [SCREEN_PROBE]
# CASE:
#   root-fps    --root --fps: the frame-rate counter's box in the bottom-left
#               corner holds only its two colours, and ends by SIGTERM
#   own-window  -window: a decorated window of its own that the window manager
#               resizes, that a key, a click or a mouse move does not end, and
#               that closing ends (exit code 0)
#   identity    the settings dialog's WM_CLASS is the program's (ASCII in every
#               language) and its _NET_WM_ICON is the saver's menu icon, as
#               saver-icon draws it and the icon theme holds it
set -u
saver="$1"; icon_tool="$2"; case="$3"; probe="${4:-}"
name="$(basename "$saver")"
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
pids=()
trap 'for p in "${saver_pid:-}" "${pids[@]}"; do [ -n "$p" ] && kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; sed 's/^/  saver: /' "$work/saver.log" 2>/dev/null; exit 1; }
command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }

. "$(dirname "$0")/xvfb.sh"
start_xvfb || fail "no X server"
pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XSCREENSAVER_WINDOW
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
# openbox names itself before it handles requests: a window mapped in
# between is never managed (and never shown).
sleep 0.5

# Waits (up to 30 s: a loaded machine running other window tests beside this
# one can take long to start a Qt program) for a visible top-level window of
# the given WM_CLASS class (not the saver's own drawing surface, "ViewForm");
# prints its id.
wait_class() {
  local id
  for _ in $(seq 600); do
    id="$(xdotool search --onlyvisible --class "$1" 2>/dev/null | while read -r w; do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" != ViewForm ] && echo "$w"
    done | head -n1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
# Waits (up to 10 s) for the saver to end; sets rc.
wait_exit() {
  for _ in $(seq 200); do
    kill -0 "$saver_pid" 2>/dev/null || { wait "$saver_pid"; rc=$?; saver_pid=""; return 0; }
    sleep 0.05
  done
  return 1
}
# The size of the saver's window inside window $1.
inner_size() { xwininfo -tree -id "$1" 2>/dev/null | awk '/"ViewForm"/ {print $(NF-1); exit}'; }

class="${name^}"
case "$case" in
  own-window)
    "$saver" -window >"$work/saver.log" 2>&1 &
    saver_pid=$!
    id="$(wait_class "$class")" || fail "no window of class $class"
    # Decorated: the window manager puts a frame around it (once it has
    # taken the window in, which may come after the window shows).
    for _ in $(seq 100); do
      xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= [0-9]' && break
      sleep 0.05
    done
    xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '= [0-9]' || fail "the window has no frame"
    extents="$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')"
    [ "$extents" != "0, 0, 0, 0" ] || fail "the window is not decorated"
    for _ in $(seq 100); do [ "$(inner_size "$id")" = 640x480+0+0 ] && break; sleep 0.05; done
    [ "$(inner_size "$id")" = 640x480+0+0 ] || fail "the saver does not fill its window: $(inner_size "$id")"
    # Resizable, and the picture follows.
    xdotool windowsize "$id" 500 360
    for _ in $(seq 100); do [ "$(inner_size "$id")" = 500x360+0+0 ] && break; sleep 0.05; done
    [ "$(inner_size "$id")" = 500x360+0+0 ] || fail "the saver did not follow the new size: $(inner_size "$id")"
    # Input does not end it.
    xdotool windowactivate --sync "$id" 2>/dev/null
    xdotool key space; xdotool mousemove --window "$id" 100 100 click 1; xdotool mousemove 10 10
    sleep 0.5
    kill -0 "$saver_pid" 2>/dev/null || fail "input ended the saver in its own window"
    # Closing it does (the window manager's close).
    xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
    wait_exit || fail "closing the window did not end the saver"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  identity)
    # The icon where the package installs it, in the icon theme.
    for size in 48 64 128; do
      mkdir -p "$work/share/icons/hicolor/${size}x${size}/apps"
      "$icon_tool" "$name" "$size" "$work/share/icons/hicolor/${size}x${size}/apps/$name.png" ||
        fail "saver-icon $size"
    done
    for lang in ja_JP.UTF-8 C.UTF-8; do
      XDG_DATA_DIRS="$work/share:/usr/share" LANG="$lang" "$saver" /c >"$work/saver.log" 2>&1 &
      saver_pid=$!
      id="$(wait_class "$class")" || fail "[$lang] no dialog of class $class"
      wm_class="$(xprop -id "$id" WM_CLASS)"
      [ "$wm_class" = "WM_CLASS(STRING) = \"$name\", \"$class\"" ] || fail "[$lang] $wm_class"
      icons="$(xprop -id "$id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //')"
      for size in 48 64; do
        want="$("$icon_tool" "$name" "$size" -)"
        [ "${want%%,*}" = "$size" ] || fail "saver-icon $size - printed no icon"
        case "$icons" in
          *"$want"*) ;;
          *) fail "[$lang] _NET_WM_ICON lacks the ${size}x${size} icon of saver-icon: ${icons:0:60}" ;;
        esac
      done
      kill "$saver_pid"; wait "$saver_pid" 2>/dev/null; saver_pid=""
    done
    ;;
  root-fps)
    "$saver" --root --fps >"$work/saver.log" 2>&1 &
    saver_pid=$!
    # The box on the 800x600 screen: 8 pixels from the left and bottom edges,
    # 114 x 22 (nine characters of 12 pixels, 4 pixels around them).
    colours() { "$probe" --region "$1" "$(dirname "$0")/../../assets/torvane/Image1.png" 2>/dev/null | awk '{print $4}'; }
    for _ in $(seq 100); do [ "$(colours 8,570,114,22)" = 2 ] && break; sleep 0.1; done
    [ "$(colours 8,570,114,22)" = 2 ] || fail "no counter's box: $(colours 8,570,114,22) colours there"
    # Its surroundings are the saver's own picture, and the counter keeps being drawn.
    sleep 1.5
    [ "$(colours 8,570,114,22)" = 2 ] || fail "the counter's box went away"
    kill -TERM "$saver_pid"
    wait_exit || fail "the saver ignored SIGTERM"
    [ "$rc" -eq 143 ] || fail "wait status $rc after SIGTERM, not killed by signal 15 (143)"
    ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $name $case"
