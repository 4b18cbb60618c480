# Shared by the shell tests that run a saver under Wine on a virtual X
# server. Source it with WINE_RUN, SAVER and PROBE set (and XVFB_SCREEN for
# another screen than 800x600x24); it starts Xvfb (or exits 77, skipped,
# without Xvfb or xdotool), sets DISPLAY and WINEPREFIX (a fresh one in its
# work folder unless given), and cleans up on exit. After a failed check
# `fail` is 1.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work="$(mktemp -d)"
pids=()
cleanup() {
  "$WINE_RUN" --end
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: Xvfb picks a free display and says which.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-800x600x24}" -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export WINEPREFIX="${WINEPREFIX:-$work/prefix}"
# A Wine session of our own, on this X server, up until the test ends.
"$WINE_RUN" --wait
"$WINE_RUN" --keep
fail=0

# start [ENV=VALUE...]: runs the saver full screen with the pointer at
# $pointer (100 100 unless set) and waits until it has drawn on the primary
# monitor. Its pid is in $saver_pid.
pointer="100 100"
start() {
  xdotool mousemove $pointer
  env "$@" "$WINE_RUN" "$SAVER" /s &
  saver_pid=$!
  for _ in $(seq 60); do
    if "$WINE_RUN" "$PROBE" 3 >"$work/probe" 2>&1; then return 0; fi
    sleep 0.5
  done
  echo "FAIL: $(basename "$SAVER") drew nothing: $(cat "$work/probe")"
  fail=1
  kill "$saver_pid" 2>/dev/null
  return 1
}

# ends_with_zero WHAT: the saver ends within 15 s with exit code 0.
ends_with_zero() {
  for _ in $(seq 150); do
    if ! kill -0 "$saver_pid" 2>/dev/null; then
      wait "$saver_pid"
      local rc=$?
      if [ $rc -eq 0 ]; then echo "ok: $1 ends it"; else echo "FAIL: $1: exit code $rc"; fail=1; fi
      return
    fi
    sleep 0.1
  done
  echo "FAIL: $1 does not end it"
  fail=1
  kill "$saver_pid" 2>/dev/null
}

# keeps_running WHAT: the saver still runs 2 s later.
keeps_running() {
  sleep 2
  if kill -0 "$saver_pid" 2>/dev/null; then echo "ok: $1 keeps it"; else
    echo "FAIL: $1 ended it"; fail=1; fi
}

# cursor_hidden WHEN: the cursor over the saver is hidden (no shape, not showing).
cursor_hidden() {
  if "$WINE_RUN" "$PROBE" cursor >"$work/cursor" 2>&1; then echo "ok: cursor hidden $1"; else
    echo "FAIL: cursor $1: $(cat "$work/cursor")"; fail=1; fi
}

# two_monitors [left|right]: splits the screen (XVFB_SCREEN=2048x768x24) into
# two monitors of 1024 x 768 side by side, the left one the primary (or the
# right one: Windows then puts the left one at -1024, 0), and starts a new
# Wine session that sees them: Wine reads them from Xinerama only when told
# not to use XRandR (undone when the test ends). Exits 77 without xrandr.
two_monitors() {
  command -v xrandr >/dev/null || exit 77
  local output primary=(left 1024/270x768/203+0+0) other=(right 1024/270x768/203+1024+0)
  if [ "${1:-left}" = right ]; then
    primary=(right 1024/270x768/203+1024+0) other=(left 1024/270x768/203+0+0)
  fi
  # The monitor that holds the screen's output is the primary one.
  output="$(xrandr --listmonitors | awk 'NR == 2 {print $NF}')"
  if ! xrandr --setmonitor "${primary[@]}" "$output" >/dev/null ||
    ! xrandr --setmonitor "${other[@]}" none >/dev/null; then
    echo "FAIL: cannot split the screen (output $output)"
    exit 1
  fi
  local key='HKCU\Software\Wine\X11 Driver'
  "$WINE_RUN" reg add "$key" /v UseXRandR /t REG_SZ /d N /f >/dev/null 2>&1
  trap '"$WINE_RUN" reg delete '"'$key'"' /v UseXRandR /f >/dev/null 2>&1; cleanup' EXIT
  "$WINE_RUN" --end
  "$WINE_RUN" --wait
  "$WINE_RUN" --keep
}
