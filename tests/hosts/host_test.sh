#!/usr/bin/env bash
# Runs a saver inside a real screen-saver host under its own virtual X
# server with a window manager, as an unprivileged user (the hosts refuse to
# start savers as root), and checks that the screen shows the saver's
# pictures and that the saver ends when the host stops it.
#
#   host_test.sh HOST SAVER SCREEN_PROBE PICTURE.png...
# HOST: xscreensaver | xsecurelock | mate-screensaver. Exit 0 passed, 1
# failed, 77 skipped (a program the test needs is not installed).
# mate-screensaver lists the savers from the desktop entries in
# applications/screensavers: the build's entry of the saver is given in
# SAVER_DESKTOP_ENTRY.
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
  mate-screensaver)
    need mate-screensaver mate-screensaver-command dbus-run-session gsettings unshare
    [ -f "${SAVER_DESKTOP_ENTRY:-}" ] || { echo "SAVER_DESKTOP_ENTRY names no file"; exit 2; }
    # It runs only programs in the hack folders it knows: the saver's folder
    # is mounted over the installed one in a mount namespace of the session's.
    [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null || skip "no mount namespace (needs root)"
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
# Where the host starts the saver from: the saver's command line shows it.
hack="$work/hacks/$name"
[ "$host" = mate-screensaver ] && hack="/usr/libexec/xscreensaver/$name"
pids=()
cleanup() {
  # The saver first, then everything this test started, each by its own id.
  for pid in $(pgrep -u "$user_id" -f "$hack" 2>/dev/null) "${pids[@]}"; do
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

# Stops the saver and checks that it ended within a second: "$@" stops it.
ends_within_a_second() {
  local pid start sent ms
  pid="$(saver_pid)"
  start=$(date +%s%N)
  "$@" >>"$work/command.log" 2>&1 || fail "$* failed"
  sent=$((($(date +%s%N) - start) / 1000000))
  poll 10 ended "$pid" || fail "the saver kept running after $*"
  ms=$((($(date +%s%N) - start) / 1000000))
  echo "ended ${ms} ms after $* (the command itself took ${sent} ms)"
  [ "$ms" -le 1000 ] || fail "the saver took ${ms} ms to end"
}

# Waits up to $1 seconds for the command after it to succeed.
poll() {
  local seconds="$1"; shift
  local end=$((SECONDS + seconds))
  while [ $SECONDS -le $end ]; do "$@" && return 0; sleep 0.1; done
  return 1
}
saver_pid() { pgrep -u "$user_id" -f "$hack" | head -n1; }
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
    ends_within_a_second "${run[@]}" xscreensaver-command -deactivate
    ;;
  mate-screensaver)
    # The saver's own desktop entry where the host looks for it, naming the
    # program where the package installs it.
    mkdir -p "$work/share/applications/screensavers"
    sed "s|@SAVER_HACK_PATH@|$hack|g" "$SAVER_DESKTOP_ENTRY" \
      >"$work/share/applications/screensavers/$name.desktop"
    # A session of its own: its bus, its settings, a MATE desktop. The bus's
    # address is left in a file for the commands below.
    session=("${run[@]}" XDG_CURRENT_DESKTOP=MATE XDG_DATA_DIRS="$work/share:/usr/share")
    unshare -m --propagation private sh -c \
      'mount --bind "$1" "$(dirname "$2")" && shift 2 && exec "$@"' sh "$work/hacks" "$hack" \
      "${session[@]}" dbus-run-session -- sh -c '
      echo "$DBUS_SESSION_BUS_ADDRESS" >"$1.tmp" && mv "$1.tmp" "$1"
      gsettings set org.mate.screensaver mode single &&
      gsettings set org.mate.screensaver themes "['"'"'screensavers-$2'"'"']" &&
      gsettings set org.mate.screensaver lock-enabled false &&
      gsettings set org.mate.screensaver idle-activation-enabled false || exit 1
      echo $$ >"$1.daemon"
      exec mate-screensaver --no-daemon' sh "$work/runtime/bus" "$name" >"$work/daemon.log" 2>&1 &
    pids+=($!)
    poll 30 test -s "$work/runtime/bus" || fail "the session bus did not start"
    # The session ends with the daemon.
    poll 30 test -s "$work/runtime/bus.daemon" && pids+=("$(cat "$work/runtime/bus.daemon")")
    cmd=("${session[@]}" DBUS_SESSION_BUS_ADDRESS="$(cat "$work/runtime/bus")" mate-screensaver-command)
    poll 60 "${cmd[@]}" --query >/dev/null 2>&1 || fail "the daemon does not answer"
    "${cmd[@]}" --activate >"$work/command.log" 2>&1 || fail "--activate failed"
    poll 60 saver_running || fail "the daemon did not start the saver"
    poll 60 shows_pictures || fail "the screen does not show the pictures: $(cat "$work/probe.out")"
    echo "shown: $(cat "$work/probe.out")"
    ends_within_a_second "${cmd[@]}" --deactivate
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
