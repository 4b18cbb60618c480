#!/usr/bin/env bash
# The Windows release under wine64, in a fresh 64-bit prefix of its own on a
# virtual X server: what scripts/windows-release.sh wrote into OUTDIR, the
# 64-bit setup installing silently, a saver it installed running, an upgrade
# over the same version, and the uninstaller removing everything of ours
# while a saver runs, but no user's settings. (The 32-bit setup cannot run
# on these machines; it is checked for its kind and size only.)
#
#   setup_test.sh WINE_RUN OUTDIR BUILD SCREEN_PROBE.exe
#
# BUILD: a win32 build folder (its packaging/windows/Savers.nsh names the
# programs and the version). Exits 77 (skipped) without Xvfb or xdotool.
set -uo pipefail
WINE_RUN="$1" OUTDIR="$2" BUILD="$3" PROBE="$4"
SAVER='C:\windows\system32\torvane.scr'
unset WINEPREFIX   # saver_test_lib.sh makes a fresh prefix in its work folder
# shellcheck source=../../../backends/win32/tests/saver_test_lib.sh
source "$(dirname "$0")/../../../backends/win32/tests/saver_test_lib.sh"

nsh="$BUILD/packaging/windows/Savers.nsh"
version="$(sed -n 's/^!define SAVER_VERSION "\(.*\)"$/\1/p' "$nsh")"
mapfile -t programs < <(sed -n 's/^ *!insertmacro ${MACRO} \([a-z0-9]*\) .*/\1/p' "$nsh")
base="$OUTDIR/quillmere-screensavers-$version"
system32="$WINEPREFIX/drive_c/windows/system32"
syswow64="$WINEPREFIX/drive_c/windows/syswow64"
product_dir="$WINEPREFIX/drive_c/Program Files/Quillmere ScreenSaver"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuillmereScreenSaver'
settings_key='HKCU\Software\Varnholt\Quillmere ScreenSaver\Torvane'

check() { # check WHAT COMMAND...: ok or FAIL
  if "${@:2}"; then echo "ok: $1"; else echo "FAIL: $1"; fail=1; fi
}

# pe_machine FILE: the machine field of a PE file's header (8664 x86_64, 14c i386).
pe_machine() {
  local at
  at=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  od -An -tx2 -j$((at + 4)) -N2 "$1" | tr -d ' '
}

# ---- What the release script wrote
echo "programs: ${programs[*]} (version $version)"
check "thirteen programs in the build's list" [ ${#programs[@]} -eq 13 ]
for arch in x64:8664 x86:014c; do
  setup="$base-setup-${arch%%:*}.exe"
  size=$(stat -c %s "$setup" 2>/dev/null || echo 0)
  check "$(basename "$setup"): $size bytes, below 8 MB" [ "$size" -gt 0 -a "$size" -lt 8388608 ]
  check "$(basename "$setup") is a ${arch%%:*} program" [ "$(pe_machine "$setup")" = "${arch#*:}" ]
done
unzip -q "$base-windows.zip" -d "$work/zip"
zip_root="$work/zip/quillmere-screensavers-$version-windows"
check "the zip has its read-me" grep -q "Install" "$zip_root/README.txt"
for arch in x64:8664 x86:014c; do
  wrong=""
  for program in "${programs[@]}"; do
    file="$zip_root/${arch%%:*}/$program.scr"
    [ -f "$file" ] && [ "$(pe_machine "$file")" = "${arch#*:}" ] || wrong+=" $program"
  done
  check "the zip's ${arch%%:*} folder: all thirteen of that kind${wrong:+ (not:$wrong)}" [ -z "$wrong" ]
done

# ---- Settings stored before, then a silent install
"$WINE_RUN" reg add "$settings_key" /v Member /t REG_DWORD /d 20 /f >/dev/null
check "setup-x64.exe /S ends with 0" "$WINE_RUN" "$base-setup-x64.exe" /S

# installed_files: each program in the 64-bit system folder, byte for byte the zip's x64 copy.
installed_files() {
  local program missing=""
  for program in "${programs[@]}"; do
    cmp -s "$system32/$program.scr" "$zip_root/x64/$program.scr" || missing+=" $program"
  done
  [ -z "$missing" ] || echo "  not installed:$missing"
  [ -z "$missing" ] && ! ls "$syswow64"/*.scr >/dev/null 2>&1
}
check "the thirteen x64 savers in system32 (none in syswow64)" installed_files

"$WINE_RUN" reg query "$uninstall_key" 2>&1 | tr -d '\r' >"$work/entry"
uninstaller='C:\Program Files\Quillmere ScreenSaver\Uninstall.exe'
u_re="$(printf '%s' "$uninstaller" | sed 's/[\\.]/\\&/g')"
while IFS='|' read -r name value; do
  check "uninstall entry: $name = $value" grep -qE "^ +$name +REG_[A-Z_]+ +$value\$" "$work/entry"
done <<EOF
DisplayName|Quillmere ScreenSaver
DisplayVersion|$version
Publisher|Varnholt
DisplayIcon|$u_re,0
UninstallString|"$u_re"
QuietUninstallString|"$u_re" /S
EstimatedSize|0x[0-9a-f]{3,}
NoModify|0x1
NoRepair|0x1
EOF

# ---- The installed Torvane runs full screen and ends on a key
if start; then
  xdotool key space
  ends_with_zero "a key (torvane.scr from system32)"
fi

# ---- An upgrade over the same version, which also makes Torvane the user's saver
check "setup-x64.exe /S /SCREENSAVER=torvane again ends with 0" \
  "$WINE_RUN" "$base-setup-x64.exe" /S /SCREENSAVER=torvane
"$WINE_RUN" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>&1 |
  tr -d '\r' >"$work/entries"
check "one uninstall entry after two installs" \
  [ "$(grep -cE 'DisplayName +REG_SZ +Quillmere' "$work/entries")" -eq 1 ]
check "one set of files after two installs" installed_files
check "the product folder holds only the uninstaller" \
  [ "$(ls "$product_dir")" = "Uninstall.exe" ]
"$WINE_RUN" reg query 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE >"$work/current" 2>&1
check "/SCREENSAVER=torvane: Torvane is the user's screen saver" \
  grep -qiF 'C:\windows\system32\torvane.scr' "$work/current"

# ---- The setup's manifest: sharp at every scale
check "setup-x64.exe says it is DPI-aware" grep -qa '<dpiAware[^>]*>true</dpiAware>' "$base-setup-x64.exe"

# ---- An upgrade starts from what is installed: a saver removed stays removed
installed_key='HKLM\Software\Varnholt\Quillmere ScreenSaver Setup\Installed'
"$WINE_RUN" reg delete "$installed_key" /v lunetta.scr /f >/dev/null 2>&1
rm -f "$system32/lunetta.scr"
check "setup-x64.exe /S over an install without Lunetta ends with 0" "$WINE_RUN" "$base-setup-x64.exe" /S
check "the upgrade leaves Lunetta out" [ ! -e "$system32/lunetta.scr" ]
check "the upgrade keeps Torvane" cmp -s "$system32/torvane.scr" "$zip_root/x64/torvane.scr"

# ---- Interactive: /SCREENSAVER=kestrow ticks the choice page with Kestrow
# chosen, and Back then Next keep it. Pages: welcome, read-me, components,
# the choice, installing, finish; Enter presses the default button (Next,
# Install, Finish), Alt+B is Back.
pages() {
  local key
  for key in "$@"; do
    sleep 3
    kill -0 "$setup_pid" 2>/dev/null || return
    xdotool key "$key"
  done
}
# interactive SAVER ARGS -- KEYS...: runs the setup with ARGS, presses KEYS
# page after page, waits until it has made SAVER the user's screen saver (at
# the end of installing), then presses Finish.
interactive() {
  local saver=$1 args=()
  shift
  while [ "$1" != -- ]; do args+=("$1"); shift; done
  shift
  "$WINE_RUN" "$base-setup-x64.exe" "${args[@]}" &
  setup_pid=$!
  pages "$@"
  for _ in $(seq 60); do
    "$WINE_RUN" reg query 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE 2>&1 | grep -qi "$saver" && break
    sleep 0.5
  done
  pages Return
  for _ in $(seq 100); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
  check "the interactive setup ${args[*]} ran through to its end" eval '! kill -0 "$setup_pid" 2>/dev/null'
  kill "$setup_pid" 2>/dev/null
  "$WINE_RUN" reg query 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE >"$work/current" 2>&1
  grep -qiF "C:\windows\system32\\$saver.scr" "$work/current"
}
# Ticked, the second saver chosen in the list (the page starts on the
# check box), Back, Next, Install.
check "interactive: tick, choose Esmerod, Back, Next: Esmerod is the user's screen saver" \
  interactive esmerod -- Return Return Return space Tab Down alt+b Return Return
check "interactive /SCREENSAVER=kestrow, Back, Next: Kestrow is the user's screen saver" \
  interactive kestrow /SCREENSAVER=kestrow -- Return Return Return alt+b Return Return

# ---- The uninstaller, run silently while Torvane runs
running=0
start && running=1
# The uninstaller copies itself to the temp folder and returns; that copy
# does the work.
check "Uninstall.exe /S ends with 0" "$WINE_RUN" "$uninstaller" /S
for _ in $(seq 300); do
  [ -e "$product_dir" ] || [ -e "$system32/torvane.scr" ] || break
  sleep 0.1
done
if [ $running = 1 ]; then
  for _ in $(seq 100); do kill -0 "$saver_pid" 2>/dev/null || break; sleep 0.1; done
  check "the uninstaller stopped the running saver" eval '! kill -0 "$saver_pid" 2>/dev/null'
  kill "$saver_pid" 2>/dev/null
  wait "$saver_pid" 2>/dev/null
fi
remains=()
for program in "${programs[@]}"; do
  for dir in "$system32" "$syswow64"; do
    [ -e "$dir/$program.scr" ] && remains+=("${dir#"$WINEPREFIX"/}/$program.scr")
  done
done
[ -e "$product_dir" ] && remains+=("$(cd "$product_dir" && find "$PWD" | sed "s|^$WINEPREFIX/||")")
for key in "$uninstall_key" 'HKLM\Software\Varnholt'; do
  "$WINE_RUN" reg query "$key" >/dev/null 2>&1 && remains+=("$key")
done
"$WINE_RUN" reg query 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE 2>/dev/null |
  grep -qi 'kestrow.scr' && remains+=('HKCU\Control Panel\Desktop SCRNSAVE.EXE')
echo "what remains of ours after the uninstaller: ${remains[*]:-nothing}"
check "nothing of ours remains" [ ${#remains[@]} -eq 0 ]
"$WINE_RUN" reg query "$settings_key" /v Member 2>&1 | tr -d '\r' >"$work/settings"
check "Torvane's settings (Member 20) survive the uninstaller" \
  grep -qE 'Member +REG_DWORD +0x14$' "$work/settings"
exit $fail
