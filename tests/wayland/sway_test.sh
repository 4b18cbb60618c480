#!/usr/bin/env bash
# A saver in a Wayland session of the layer-shell kind: a headless sway with
# two outputs of different sizes and an ordinary window open.
#
#   sway_test.sh CASE SAVER POINTER_DEVICE [PRESENT_CHECK]
# CASE:
#   present-NAME  PRESENT_CHECK NAME: each output shows its scene's pixels, over the window
#   scaled        the same for torvane with the second output at scale 2 (its real pixels)
#   move          a 30-pixel cursor move keeps the saver, one more pixel ends it (exit 0);
#                 it maps no Qt library and hides the cursor
#   key, click    a key (wtype), a button ends it, exit 0
#   term          SIGTERM ends it by that signal
#   idle          swayidle's `timeout 2` starts it two seconds after the last input; a key ends it
#   outputs       an output added while it runs gets a scene, and the others keep theirs
#                 (headless outputs of sway 1.7 can be neither removed nor disabled)
#   window        -window is an ordinary window: a key does not end it, closing it does (exit 0)
# Exit 77 when sway, grim or wtype is not installed. sway refuses to run as
# root: as root, the session runs as the unprivileged user 65534.
set -u
case_="$1"; saver="$2"; pointer_device="$3"; present_check="${4:-}"
for tool in sway grim wtype swaymsg; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
chmod 755 "$work"
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$work/run" "$work/home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for f in "$work"/home/*.log; do echo "--- $f"; tail -n 20 "$f"; done
  exit 1
}
# A program of the session, as its user, with only the session's environment.
session=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
         XDG_CONFIG_HOME="$work/home/.config" WAYLAND_DISPLAY=wayland-saver
         SWAYSOCK="$work/run/sway.sock" XDG_SESSION_TYPE=wayland)
in_session() { "${session[@]}" "$@"; }
# The same in the background, its process id in bg_pid (and stopped at the end).
in_background() {
  local out="$1"; shift
  "${session[@]}" "$@" >"$out" 2>&1 &
  bg_pid=$!
  pids+=("$bg_pid")
}
# wtype's keyboard is a device of its own, which comes and goes with it: the
# key waits until clients have taken the keyboard, as a real one is there
# all along (-s 300).

# Waits up to 10 s for the process to end; sets rc.
wait_exit() {
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; rc=$?; return 0; }
    sleep 0.05
  done
  return 1
}
cat >"$work/home/sway.conf" <<CONF
output HEADLESS-1 resolution 800x600 position 0 0
CONF
# sway names its Wayland socket itself; the session's name is linked to it.
in_background "$work/home/sway.log" env WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/home/sway.conf"
for _ in $(seq 200); do
  socket="$(ls "$work/run" 2>/dev/null | grep -m1 '^wayland-[0-9]*$')"
  [ -n "$socket" ] && [ -S "$work/run/sway.sock" ] && break
  sleep 0.05
done
[ -n "${socket:-}" ] || fail "sway did not start"
ln -s "$work/run/$socket" "$work/run/wayland-saver"
in_session swaymsg create_output >/dev/null || fail "no second output"
in_session swaymsg output HEADLESS-2 resolution 640x480 position 800 0 >/dev/null
# A pointer device, so that cursor moves and clicks reach clients.
in_background "$work/home/pointer.log" "$pointer_device"
for _ in $(seq 100); do grep -q ready "$work/home/pointer.log" && break; sleep 0.05; done
grep -q ready "$work/home/pointer.log" || fail "no pointer device: $(cat "$work/home/pointer.log")"
# An ordinary window on the first output, which the saver must cover.
if command -v foot >/dev/null; then
  in_background "$work/home/foot.log" foot -o font=monospace:size=30 sleep 1000
  for _ in $(seq 100); do in_session swaymsg -t get_tree | grep -q '"app_id": "foot"' && break; sleep 0.05; done
fi
in_session swaymsg seat - cursor set 400 300 >/dev/null

start_saver() {
  in_background "$work/home/saver.log" "$saver" "$@"
  saver_pid=$bg_pid
  sleep 2
  kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
}

case "$case_" in
  present-* | scaled)
    name="${case_#present-}"
    if [ "$case_" = scaled ]; then
      name=torvane
      in_session swaymsg output HEADLESS-2 scale 2 >/dev/null
    fi
    in_session "$present_check" "$name" >"$work/home/check.log" 2>&1
    rc=$?
    cat "$work/home/check.log"
    [ "$rc" -eq 0 ] || fail "what the outputs show is not the scenes"
    ;;
  move)
    start_saver /s
    grep -q libQt "/proc/$saver_pid/maps" && fail "a Qt library is mapped"
    in_session swaymsg seat - cursor move 30 0 >/dev/null
    in_session swaymsg -- seat - cursor move 0 -30 >/dev/null
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "a move of 30 pixels ended the saver"
    in_session swaymsg seat - cursor move 1 0 >/dev/null
    wait_exit "$saver_pid" || fail "a move of 31 pixels did not end the saver"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  key)
    start_saver /s
    in_session wtype -s 300 x
    wait_exit "$saver_pid" || fail "a key did not end the saver"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  click)
    start_saver /s
    in_session swaymsg seat - cursor press button1 >/dev/null
    in_session swaymsg seat - cursor release button1 >/dev/null
    wait_exit "$saver_pid" || fail "a click did not end the saver"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  term)
    start_saver /s
    kill -TERM "$saver_pid"
    wait_exit "$saver_pid" || fail "SIGTERM did not end the saver"
    [ "$rc" -eq 143 ] || fail "wait status $rc, not killed by signal 15 (143)"
    ;;
  idle)
    command -v swayidle >/dev/null || { echo "SKIP: swayidle is not installed"; exit 77; }
    in_background "$work/home/swayidle.log" swayidle -w timeout 2 "exec $saver /s"
    idle_pid=$bg_pid
    sleep 0.5
    in_session swaymsg seat - cursor move 1 1 >/dev/null
    last_input=$(date +%s%N)
    # swayidle's child, which runs the command (its shell replaced by the saver).
    found=""
    for _ in $(seq 100); do
      found="$(pgrep -P "$idle_pid" | head -1)"
      [ -n "$found" ] && grep -q "^$saver" "/proc/$found/cmdline" 2>/dev/null && break
      found=""
      sleep 0.05
    done
    [ -n "$found" ] || fail "swayidle did not start the saver"
    waited=$(( ($(date +%s%N) - last_input) / 1000000 ))
    echo "started ${waited} ms after the last input"
    [ "$waited" -ge 1500 ] && [ "$waited" -le 4000 ] || fail "started after $waited ms, not about 2 s"
    sleep 1
    in_session wtype -s 300 x
    for _ in $(seq 200); do kill -0 "$found" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$found" 2>/dev/null && fail "a key did not end the saver that swayidle started"
    ;;
  outputs)
    start_saver /s
    in_session swaymsg create_output >/dev/null
    in_session swaymsg output HEADLESS-3 resolution 320x240 position 1440 0 >/dev/null
    sleep 1
    kill -0 "$saver_pid" 2>/dev/null || fail "an output added ended the saver"
    # A scene shows many colours where the desktop's background has one.
    shows_scene() {
      in_session grim -o "$1" "$work/home/shot.png" || return 1
      [ "$("$present_check" --colours "$work/home/shot.png")" -ge 20 ]
    }
    shows_scene HEADLESS-3 || fail "the new output shows no scene"
    shows_scene HEADLESS-1 || fail "the first output lost its scene when another came"
    shows_scene HEADLESS-2 || fail "the second output lost its scene when another came"
    in_session wtype -s 300 x
    wait_exit "$saver_pid" || fail "a key did not end the saver"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  window)
    start_saver -window
    in_session swaymsg -t get_tree | grep -q '"app_id": "torvane"' || fail "no window of the saver's"
    in_session wtype -s 300 x
    sleep 0.5
    kill -0 "$saver_pid" 2>/dev/null || fail "a key ended the saver in its own window"
    in_session swaymsg '[app_id="torvane"] kill' >/dev/null
    wait_exit "$saver_pid" || fail "closing the window did not end the saver"
    [ "$rc" -eq 0 ] || fail "exit code $rc"
    ;;
  *) fail "unknown case $case_" ;;
esac
echo "PASS: $case_"
