#!/usr/bin/env bash
# Builds the Windows programs with Debian's mingw-w64 (x86_64 and i686) and
# runs the x86_64 build's tests under wine64, in a fresh Wine prefix, with
# virtual X servers for the tests that show windows. The x86_64 build is a
# test build (SAVER_WIN32_TEST_HOOKS: the version query can be told to report
# the Windows 9x family). The i686 build's programs run under 32-bit Wine and
# the user-mode emulator qemu-i386 (scripts/test-windows-i686.sh: the
# machine's kernel runs no 32-bit x86 code itself).
#
#   scripts/test-windows.sh              # build-win64/ and build-win32/ in the tree
#   BUILD_ROOT=/tmp/w scripts/test-windows.sh
#
# Installs what it needs when it is missing (uses sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build_root="${BUILD_ROOT:-$root}"
jobs="${JOBS:-2}"

"$root/scripts/install-deps.sh" cmake g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
  wine64 libstb-dev libgtest-dev xvfb xdotool x11-xserver-utils locales \
  openbox x11-utils \
  nsis zip unzip  # scripts/windows-release.sh: the setup programs and the zip

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
common=(-DSAVER_PLATFORM=win32 -DSAVER_STB_INCLUDE_DIR=/usr/include/stb
        -DSAVER_BUILD_TOOLS=OFF -DSAVER_BUILD_BENCHMARKS=OFF
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}")

# Each phase's wall time, printed at the end.
phases=() last=""
phase() {
  if [ -n "$last" ]; then phases+=("$(printf '%5ds  %s' $((SECONDS - started)) "$last")"); fi
  last="$1" started=$SECONDS
  printf '\n== %s (%ds so far)\n' "$1" "$SECONDS"
}

phase "x86_64: configure and build"
cmake -S "$root" -B "$build_root/build-win64" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" "${common[@]}" \
  -DSAVER_WIN32_TEST_HOOKS=ON >/dev/null
cmake --build "$build_root/build-win64" -j"$jobs"

phase "i686: configure and build the programs"
cmake -S "$root" -B "$build_root/build-win32" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-i686.cmake" "${common[@]}" \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build_root/build-win32" -j"$jobs"

phase "i686: the programs under 32-bit Wine and qemu-i386"
"$root/scripts/test-windows-i686.sh" "$build_root/build-win32"

phase "both: the programs' protections (PE header, stack protector, DLLs)"
"$root/tests/hardening/check_pe.sh" "$build_root"/build-win64/bin/*.scr "$build_root"/build-win32/bin/*.scr

phase "x86_64: tests under wine64"
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/saver-wine.XXXXXX")"
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"' EXIT
# The prefix is set up once, before tests run side by side in it, in one Wine
# session that stays up between them. The tests that show windows (label x11)
# then run one at a time, each in a session of its own on its own X server.
"$root/scripts/wine-run.sh" --keep
ctest --test-dir "$build_root/build-win64" -j"$jobs" --output-on-failure -LE x11
"$root/scripts/wine-run.sh" --end
ctest --test-dir "$build_root/build-win64" --output-on-failure -L x11

phase "setup programs: packed from both builds, installed and removed under wine64"
# scripts/windows-release.sh over the two builds above (nothing is built
# again), with a signing command that only notes what it was given; then the
# x64 setup in a fresh Wine prefix of its own (packaging/windows/tests).
release="$build_root/build-win64/release"
: >"$release.signed"
WIN64_BUILD="$build_root/build-win64" WIN32_BUILD="$build_root/build-win32" \
  SAVER_SIGN_COMMAND="echo >>'$release.signed'" "$root/scripts/windows-release.sh" "$release"
# Each architecture's programs, its uninstaller and its setup program.
programs=$(grep -c '!insertmacro ${MACRO}' "$build_root/build-win64/packaging/windows/Savers.nsh")
signed=$(wc -l <"$release.signed")
if [ "$signed" -ne $((2 * (programs + 2))) ]; then
  echo "FAIL: the signing hook ran $signed times for $programs programs"; exit 1
fi
"$root/packaging/windows/tests/setup_test.sh" "$root/scripts/wine-run.sh" "$release" \
  "$build_root/build-win64" "$build_root/build-win64/backends/win32/screen_probe.exe"

phase "done"
ls -l "$build_root/build-win64/bin" "$build_root/build-win32/bin"
printf '\nWall time:\n'
printf '%s\n' "${phases[@]}"
printf '%5ds  in all\n' "$SECONDS"
