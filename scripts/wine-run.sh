#!/usr/bin/env bash
# Runs a Windows program under wine64 with the exit code of the program: the
# emulator of the x86_64 cross build, through which CTest runs its tests.
#
#   scripts/wine-run.sh build-win64/bin/system_registry_test.exe [args...]
#   scripts/wine-run.sh --wait    # until the prefix's Wine processes have ended
#
# The Wine prefix is $WINEPREFIX when set (scripts/test-windows.sh makes a
# fresh one per run), else a private one of this user in the temp folder. A
# prefix that is not set up yet is set up first, once, under a lock, with the
# Mono and Gecko installers off and, under an X server without a window
# manager, Wine's window management off.
set -euo pipefail

loader=/usr/lib/wine/wine64
[ -x "$loader" ] || loader="$(command -v wine64 || true)"
if [ -z "$loader" ]; then
  echo "wine-run.sh: wine64 is not installed (Debian: apt-get install wine64)" >&2
  exit 127
fi
wineserver="$(dirname "$loader")/wineserver"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver || echo wineserver)"

export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/saver-wine-$(id -u)}"
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# A program that shows windows must not join a Wine session started without
# its X server (that session's desktop process has no display): such tests
# wait until the session has ended, and run one at a time.
if [ "${1:-}" = "--wait" ]; then
  if [ -d "$WINEPREFIX" ]; then "$wineserver" -w; fi
  exit 0
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$loader" wineboot -i >/dev/null 2>&1
      "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
      "$wineserver" -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec "$loader" "$@"
