#!/usr/bin/env bash
# A saver in a Wayland session without the layer shell (a headless weston):
# full screen it is an xdg-shell full-screen window, with no toolkit, ended
# cleanly by SIGTERM; a preview or a host's window goes to XWayland's X
# display when there is one (here a virtual X server stands in for it) and
# says why it cannot run when there is none.
#
#   wayland_test.sh SAVER
# Exit 77 when weston is not installed.
set -u
saver="$1"
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
work="$(mktemp -d)"
chmod 700 "$work"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; for f in "$work"/*.log; do echo "--- $f"; tail -n 20 "$f"; done; exit 1; }

export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"
unset DISPLAY QT_QPA_PLATFORM XSCREENSAVER_WINDOW
weston --backend=headless-backend.so --socket=wl-saver --width=800 --height=600 --idle-time=0 \
  >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -S "$work/wl-saver" ] && break; sleep 0.05; done
[ -S "$work/wl-saver" ] || fail "weston did not start"
export WAYLAND_DISPLAY=wl-saver

# Waits up to 10 s for the process to end; sets rc.
wait_exit() {
  for _ in $(seq 200); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; rc=$?; return 0; }
    sleep 0.05
  done
  return 1
}

# Full screen: an xdg-shell window of its own (weston has no layer shell),
# no toolkit mapped, ended by SIGTERM.
WAYLAND_DEBUG=1 "$saver" /s >"$work/show.log" 2>&1 &
saver_pid=$!
pids+=("$saver_pid")
sleep 3
kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended by itself"
grep -q "xdg_toplevel@[0-9]*.set_fullscreen" "$work/show.log" || fail "no full-screen xdg-shell window"
grep -q "wl_surface@[0-9]*.attach" "$work/show.log" || fail "nothing drawn"
grep -q libQt "/proc/$saver_pid/maps" && fail "a Qt library is mapped"
kill -TERM "$saver_pid"
wait_exit "$saver_pid" || fail "SIGTERM did not end the saver"
[ "$rc" -eq 143 ] || fail "wait status $rc, not killed by signal 15 (143)"

# A preview without any X display: a clear message, exit code 1, no hang.
timeout 20 "$saver" /p 1234 >"$work/preview.log" 2>&1
rc=$?
[ "$rc" -eq 1 ] || fail "preview without X11: exit code $rc"
grep -q "XWayland" "$work/preview.log" || fail "preview without X11: no message"

# With an X display beside the compositor, a host's window is drawn through it.
for attempt in $(seq 20); do
  n=$((100 + RANDOM % 800))
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 640x480x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  kill -0 "$xvfb_pid" 2>/dev/null && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
done
pids+=("$xvfb_pid")
DISPLAY=":$n" "$saver" --root >"$work/root.log" 2>&1 &
saver_pid=$!
pids+=("$saver_pid")
found=0
for _ in $(seq 200); do
  DISPLAY=":$n" xwininfo -root -tree 2>/dev/null | grep -q '"ViewForm".* 640x480+0+0' && { found=1; break; }
  sleep 0.05
done
[ "$found" -eq 1 ] || fail "--root did not draw over the X display's root window"
kill -TERM "$saver_pid"
wait_exit "$saver_pid" || fail "SIGTERM did not end the saver"
[ "$rc" -eq 143 ] || fail "wait status $rc, not killed by signal 15 (143)"
echo "PASS"
