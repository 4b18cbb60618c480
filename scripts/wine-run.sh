#!/usr/bin/env bash
# Runs a Windows program under wine64 with the exit code of the program: the
# emulator of the x86_64 cross build, through which CTest runs its tests.
#
#   scripts/wine-run.sh build-win64/bin/system_registry_test.exe [args...]
#   scripts/wine-run.sh --wait    # until the prefix's Wine processes have ended
#   scripts/wine-run.sh --keep    # a session that stays up between programs ...
#   scripts/wine-run.sh --end     # ... until this ends it, with its programs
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
if [ "${1:-}" = "--end" ]; then
  if [ -d "$WINEPREFIX" ]; then "$wineserver" -k 2>/dev/null || true; fi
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

# Wine's server ends a few seconds after its last program. A program that
# starts just as it ends loses its connection ("recvmsg: Connection reset by
# peer"), so a run of many short programs keeps one server up throughout.
# Such a session's own processes (services, desktop) stay up with it; they
# are started here by a program of no output, so that they hold no program's
# output open after it (a caller reading it would wait for ever).
if [ "${1:-}" = "--keep" ]; then
  "$wineserver" -p
  "$loader" cmd /c exit 0 </dev/null >/dev/null 2>&1
  exit 0
fi

exec "$loader" "$@"
