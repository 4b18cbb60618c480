#!/usr/bin/env bash
# Runs a saver inside a real screen-saver host under its own virtual X
# server with a window manager, as an unprivileged user (the hosts refuse to
# start savers as root), and checks that the screen shows the saver's
# pictures and that the saver ends when the host stops it.
#
#   host_test.sh HOST SAVER SCREEN_PROBE PICTURE.png...
# HOST: xscreensaver | xsecurelock. Exit 0 passed, 1 failed, 77 skipped
# (a program the test needs is not installed).
set -u
host="$1"; saver="$2"; probe="$3"; shift 3
pictures=("$@")
name="$(basename "$saver")"

skip() { echo "SKIP: $*"; exit 77; }
fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do echo "--- $(basename "$log")"; tail -n 30 "$log"; done
  exit 1
}
need() { for p in "$@"; do command -v "$p" >/dev/null 2>&1 || skip "$p is not installed"; done; }

need Xvfb xdpyinfo openbox setpriv pgrep
case "$host" in
  xscreensaver) need xscreensaver xscreensaver-command ;;
  xsecurelock)
    need xsecurelock
    [ -x /usr/libexec/xsecurelock/saver_xscreensaver ] || skip "xsecurelock has no saver_xscreensaver"
    ;;
  *) echo "unknown host $host"; exit 2 ;;
esac

# The unprivileged user: nobody, unless the test already runs as someone else.
if [ "$(id -u)" -eq 0 ]; then
  user_id=65534
  as_user=(setpriv --reuid=$user_id --regid=$user_id --clear-groups)
else
  user_id="$(id -u)"
  as_user=()
fi

work="$(mktemp -d)"
chmod 755 "$work"
pids=()
cleanup() {
  # The saver first, then everything this test started, each by its own id.
  for pid in $(pgrep -u "$user_id" -f "$work/hacks/$name" 2>/dev/null) "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  sleep 0.2
  rm -rf "$work"
}
trap cleanup EXIT

# The saver where the user can run it, and the user's home.
mkdir -p "$work/hacks" "$work/home"
cp "$saver" "$work/hacks/$name"
chmod 755 "$work/hacks/$name"
[ "$(id -u)" -eq 0 ] && chown "$user_id:$user_id" "$work/home"

# Each test gets its own server.
. "$(dirname "$0")/../x11/xvfb.sh"
start_xvfb || true
pids+=("$xvfb_pid")
xdpyinfo >/dev/null 2>&1 || fail "no X server"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XSCREENSAVER_WINDOW

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# A program run as the user, in a clean environment: "${run[@]}" PROGRAM...
# (an array, not a function, so that "$!" of a background run is the
# program's own id: setpriv and env replace themselves with it).
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
[ "$(id -u)" -eq 0 ] && chown "$user_id:$user_id" "$work/runtime"
run=("${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home"
     DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8)

# Waits up to $1 seconds for the command after it to succeed.
poll() {
  local seconds="$1"; shift
  local end=$((SECONDS + seconds))
  while [ $SECONDS -le $end ]; do "$@" && return 0; sleep 0.1; done
  return 1
}
saver_pid() { pgrep -u "$user_id" -f "$work/hacks/$name" | head -n1; }
# Whether a process has ended: gone, or a zombie that its parent has not
# reaped yet (the host's own business).
ended() {
  local state
  state="$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)"
  [ -z "$state" ] || [ "$state" = Z ] || [ "$state" = X ]
}
saver_running() { local pid; pid="$(saver_pid)"; [ -n "$pid" ] && ! ended "$pid"; }
# The screen shows the pictures when many of their colours are on it.
shows_pictures() {
  local out
  out="$("$probe" "${pictures[@]}")" || return 1
  echo "$out" >"$work/probe.out"
  set -- $out
  [ "$2" -ge 200 ]
}

"$probe" "${pictures[@]}" >"$work/probe-before.out" || fail "the screen probe does not work"
shows_pictures && fail "the pictures are on the screen before the host started"

case "$host" in
  xscreensaver)
    cat >"$work/home/.xscreensaver" <<CONF
mode:		one
selected:	0
timeout:	1:00:00
lock:		False
fade:		False
unfade:		False
splash:		False
dpmsEnabled:	False
programs:	"Host test" $work/hacks/$name --root --member 20 --speed 4 \n
CONF
    [ "$(id -u)" -eq 0 ] && chown "$user_id:$user_id" "$work/home/.xscreensaver"
    "${run[@]}" xscreensaver -no-splash -verbose >"$work/daemon.log" 2>&1 &
    pids+=($!)
    poll 60 "${run[@]}" xscreensaver-command -version >/dev/null 2>&1 || fail "the daemon does not answer"
    "${run[@]}" xscreensaver-command -activate >"$work/command.log" 2>&1 || fail "-activate failed"
    poll 60 saver_running || fail "the daemon did not start the saver"
    poll 60 shows_pictures || fail "the screen does not show the pictures: $(cat "$work/probe.out")"
    echo "shown: $(cat "$work/probe.out")"
    pid="$(saver_pid)"
    start=$(date +%s%N)
    "${run[@]}" xscreensaver-command -deactivate >>"$work/command.log" 2>&1 || fail "-deactivate failed"
    sent=$((($(date +%s%N) - start) / 1000000))
    poll 10 ended "$pid" || fail "the saver kept running after -deactivate"
    ms=$((($(date +%s%N) - start) / 1000000))
    echo "ended ${ms} ms after -deactivate (the command itself took ${sent} ms)"
    [ "$ms" -le 1000 ] || fail "the saver took ${ms} ms to end"
    ;;
  xsecurelock)
    # No ~/.xscreensaver: its saver module runs each program of the folder with -root.
    "${run[@]}" XSECURELOCK_SAVER=saver_xscreensaver XSECURELOCK_XSCREENSAVER_PATH="$work/hacks" \
      XSECURELOCK_NO_COMPOSITE=1 xsecurelock >"$work/locker.log" 2>&1 &
    locker=$!
    pids+=("$locker")
    poll 60 saver_running || fail "the locker did not start the saver"
    poll 60 shows_pictures || fail "the screen does not show the pictures: $(cat "$work/probe.out")"
    echo "shown: $(cat "$work/probe.out")"
    pid="$(saver_pid)"
    # The saver ends with the locker's window.
    start=$(date +%s%N)
    kill "$locker"
    poll 10 ended "$pid" || fail "the saver kept running after the locker ended"
    ms=$((($(date +%s%N) - start) / 1000000))
    echo "ended ${ms} ms after the locker"
    ;;
esac
echo "PASS: $name in $host"
