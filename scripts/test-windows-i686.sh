#!/usr/bin/env bash
# Runs the i686 (32-bit) Windows programs on this amd64 machine, whose kernel
# runs no 32-bit x86 code: Debian's 32-bit Wine (wine32:i386) under the
# user-mode emulator qemu-i386. Checks that slideshow.scr /s and torvane.scr
# /s draw full screen and end on a key with exit code 0, and that
# torvane.scr /c shows its dialog and closes with exit code 0.
#
#   scripts/test-windows-i686.sh BUILD_DIR     # the i686 build (BUILD_DIR/bin/*.scr)
#
# What it needs, installed when missing (uses sudo when not root):
#   - wine32:i386 (the machine gets the i386 architecture), Xvfb, xdotool and
#     ImageMagick, through scripts/install-deps.sh;
#   - qemu-i386 10.0, the static binary of the qemu-user package of
#     bookworm-backports, fetched through a private apt list (the machine's
#     sources stay as they are) and kept in $I686_CACHE (default
#     /var/cache/saver-i686). Bookworm's own qemu 7.2 ignores
#     MAP_FIXED_NOREPLACE, and 32-bit Wine then fails after ~40 s reserving
#     its address space.
# The binfmt_misc entry that hands i386 ELF files to qemu-i386 is registered
# inside a private user and mount namespace (Linux 6.7 or later): the rest of
# the machine never sees it, and it goes away with the last process.
# Environment: I686_OUT=DIR keeps the screenshots there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:?usage: test-windows-i686.sh BUILD_DIR}")"
cache="${I686_CACHE:-/var/cache/saver-i686}"
qemu="$cache/qemu-i386"
qemu_package='qemu-user=1:10.0.2+ds-2+deb13u1~bpo12+1'

if [ "${SAVER_I686_NAMESPACE:-}" != 1 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
    $sudo apt-get update -qq
  fi
  "$root/scripts/install-deps.sh" wine32:i386 wine64 xvfb xdotool imagemagick

  if [ ! -x "$qemu" ]; then
    # Only the one static binary of the package is kept.
    apt="$(mktemp -d)"
    trap 'rm -rf "$apt"' EXIT
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
    $sudo mkdir -p "$cache"
    mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 !~ /^\[/ {print $2; exit}' /etc/apt/sources.list)
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-backports main" \
      >"$apt/sources.list"
    options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
             -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
             -o APT::Architectures::=amd64 -o APT::Sandbox::User="$(id -un)")
    apt-get "${options[@]}" update -qq
    (cd "$apt" && apt-get "${options[@]}" download -qq "$qemu_package")
    dpkg-deb --fsys-tarfile "$apt"/qemu-user_*.deb | tar -xO ./usr/bin/qemu-i386 >"$apt/qemu-i386"
    chmod 755 "$apt/qemu-i386"
    $sudo mv "$apt/qemu-i386" "$qemu"
  fi

  exec unshare --user --map-root-user --mount \
    env SAVER_I686_NAMESPACE=1 bash "$root/scripts/test-windows-i686.sh" "$build"
fi

# Inside the namespace: every i386 ELF file goes to qemu-i386 (flag F: the
# emulator is opened now, so it is found from any mount namespace).
mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
printf '%s' ":qemu-i386:M::$magic:$mask:$qemu:F" >/proc/sys/fs/binfmt_misc/register

work="$(mktemp -d "${TMPDIR:-/tmp}/saver-i686.XXXXXX")"
out="${I686_OUT:-$work/out}"
mkdir -p "$out"
export WINEPREFIX="$work/prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine
wineserver=/usr/lib/wine/wineserver  # the native 64-bit server serves 32-bit Wine too

Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

failed=0
elapsed() { awk -v a="$1" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }
fail() { failed=1; echo "FAIL: $*"; }

# A fresh 32-bit prefix; no window manager here, so Wine manages no windows.
t=$(date +%s.%N)
"$wine" wineboot -i >"$work/wineboot.log" 2>&1 || true
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
"$wineserver" -w
[ -f "$WINEPREFIX/system.reg" ] || { fail "no Wine prefix: $(tail -3 "$work/wineboot.log")"; exit 1; }
echo "ok: a 32-bit Wine prefix in $(elapsed "$t") s ($("$qemu" --version | head -1))"
# One Wine session for all the programs below.
"$wineserver" -p

window_of() { xdotool search --onlyvisible --classname "$1" 2>/dev/null | head -1 || true; }
# wait_for_window NAME PID: the window's id once the program shows one.
wait_for_window() {
  local id
  for _ in $(seq 240); do
    id=$(window_of "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.5
  done
  return 1
}
# ends PID SECONDS: PID's exit code, or 124 when it still runs after SECONDS.
ends() {
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
    sleep 0.1
  done
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 124
}

# full_screen NAME: /s shows a screen-sized window whose pixels are a picture
# (more than 64 colours), and a key ends it with exit code 0.
full_screen() {
  local name=$1 t pid id colours=0 rc=0 WIDTH=0 HEIGHT=0
  xdotool mousemove 400 300
  t=$(date +%s.%N)
  "$wine" "$build/bin/$name.scr" /s >/dev/null 2>&1 &
  pid=$!
  if ! id=$(wait_for_window "$name.scr" "$pid"); then
    fail "$name.scr /s shows no window"
    kill "$pid" 2>/dev/null
    return
  fi
  eval "$(xdotool getwindowgeometry --shell "$id")"
  for _ in $(seq 120); do
    import -window root "$out/$name-s.png"
    colours=$(convert "$out/$name-s.png" -format %k info: 2>/dev/null || echo 0)
    [ "$colours" -gt 64 ] && break
    sleep 0.5
  done
  if [ "$colours" -gt 64 ] && [ "${WIDTH}x${HEIGHT}" = 800x600 ]; then
    echo "ok: $name.scr /s draws full screen ($colours colours) after $(elapsed "$t") s"
  else
    fail "$name.scr /s: a ${WIDTH}x${HEIGHT} window of $colours colours"
  fi
  xdotool key space
  ends "$pid" 30 || rc=$?
  if [ "$rc" = 0 ]; then echo "ok: $name.scr /s ends on a key with exit code 0"
  else fail "$name.scr /s: exit code $rc after a key"; fi
}

# settings NAME: /c shows the settings dialog; Alt+F4 closes it, exit code 0.
settings() {
  local name=$1 t pid id rc=0 WIDTH=0 HEIGHT=0 X=0 Y=0
  t=$(date +%s.%N)
  "$wine" "$build/bin/$name.scr" /c >/dev/null 2>&1 &
  pid=$!
  if ! id=$(wait_for_window "$name.scr" "$pid"); then
    fail "$name.scr /c shows no dialog"
    kill "$pid" 2>/dev/null
    return
  fi
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$name-c.png"
  echo "ok: $name.scr /c shows \"$(xdotool getwindowname "$id")\" (${WIDTH}x${HEIGHT}) after $(elapsed "$t") s"
  xdotool key alt+F4
  ends "$pid" 30 || rc=$?
  if [ "$rc" = 0 ]; then echo "ok: $name.scr /c closes on Alt+F4 with exit code 0"
  else fail "$name.scr /c: exit code $rc after Alt+F4"; fi
}

full_screen slideshow
full_screen torvane
settings torvane
[ -n "${I686_OUT:-}" ] && echo "screenshots in $out"
exit $failed
