#!/usr/bin/env bash
# The Windows 9x password path of a full-screen saver, end to end under Wine:
# with "ScreenSaveUsePassword" set, a test PASSWORD.CPL in the system folder
# and the version query reporting the 9x family (the test builds' override;
# Wine reports only the NT family to 64-bit programs), a refused password
# keeps the saver running with the cursor hidden again (it has a shape only
# while the library asks) and an accepted one ends it; the saver window has
# no input context (the input method is off); on the NT family, or
# without the flag, a key ends it at once without asking.
#
#   password_test.sh WINE_RUN SAVER.scr SCREEN_PROBE.exe PASSWORD.CPL
#
# Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
WINE_RUN="$1" SAVER="$2" PROBE="$3" CPL="$4"
source "$(dirname "$0")/saver_test_lib.sh"

# The prefix is set up by its first program.
"$WINE_RUN" cmd /c exit 0
sysdir="$WINEPREFIX/drive_c/windows/system32"
cp "$CPL" "$sysdir/PASSWORD.CPL"
set_flag() {
  "$WINE_RUN" reg add 'HKCU\control panel\desktop' /v ScreenSaveUsePassword /t REG_DWORD \
    /d "$1" /f >/dev/null 2>&1
}
finish() {
  set_flag 0
  rm -f "$sysdir/PASSWORD.CPL"
}
trap 'finish; cleanup' EXIT
# The test library's verdict and its record of calls, as Unix paths for the shell
# and Windows paths for the library.
verdict="$work/verdict" calls="$work/calls"
: >"$calls"
nine_x=(SAVER_TEST_PLATFORM_ID=1 "SAVER_TEST_VERDICT_FILE=Z:${verdict//\//\\}"
        "SAVER_TEST_PASSWORD_LOG=Z:${calls//\//\\}")
count() { wc -l <"$calls" | tr -d ' '; }

set_flag 1
echo 0 >"$verdict"
if start "${nine_x[@]}"; then
  cursor_hidden "before asking"
  xdotool key space
  keeps_running "a refused password"
  [ "$(count)" = 1 ] && grep -q "window ok, cursor set, ime off" "$calls" &&
    echo "ok: asked once, with the saver window, the cursor given back, the input method off" ||
    { echo "FAIL: calls: $(cat "$calls")"; fail=1; }
  cursor_hidden "after a refused password"
  echo 1 >"$verdict"
  xdotool key space
  ends_with_zero "an accepted password"
  [ "$(count)" = 2 ] || { echo "FAIL: calls: $(cat "$calls")"; fail=1; }
fi

: >"$calls"
echo 0 >"$verdict"
if start "${nine_x[1]}" "${nine_x[2]}"; then
  xdotool key space
  ends_with_zero "a key on the NT family"
  [ "$(count)" = 0 ] || { echo "FAIL: asked on the NT family"; fail=1; }
fi
set_flag 0
if start "${nine_x[@]}"; then
  xdotool key space
  ends_with_zero "a key without the password flag"
  [ "$(count)" = 0 ] || { echo "FAIL: asked without the flag"; fail=1; }
fi
exit $fail
