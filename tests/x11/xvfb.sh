# Sourced by the window tests: start_xvfb [WIDTHxHEIGHT] starts a virtual X
# server (800x600 unless given, XVFB_DEPTH bits, 24 unless set, with the
# further server options of XVFB_ARGS) on a free display, logging to
# $work/xvfb.log, and sets DISPLAY and xvfb_pid. The caller owns $work and
# stops the server.

start_xvfb() {
  local size="${1:-800x600}"
  # A free display number: each test gets its own server (retried when another
  # test took the same number at the same moment).
  local attempt n
  for attempt in $(seq 20); do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # shellcheck disable=SC2086
    Xvfb ":$n" -screen 0 "${size}x${XVFB_DEPTH:-24}" -noreset -nolisten tcp ${XVFB_ARGS:-} \
      >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
    kill -0 "$xvfb_pid" 2>/dev/null && xdpyinfo >/dev/null 2>&1 && return 0
  done
  return 1
}
