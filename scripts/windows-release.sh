#!/usr/bin/env bash
# Builds the Windows release into OUTDIR: the 64-bit and the 32-bit setup
# program (packaging/windows/setup.nsi, with Debian's makensis) and a zip of
# both architectures' savers with a read-me on installing them by hand:
#
#   quillmere-screensavers-<version>-setup-x64.exe
#   quillmere-screensavers-<version>-setup-x86.exe
#   quillmere-screensavers-<version>-windows.zip
#
# The version is the project's (CMakeLists.txt, as for the Debian package),
# read from what the build generated (packaging/windows/Savers.nsh).
#
#   scripts/windows-release.sh OUTDIR
#   SAVER_SIGN_COMMAND='…' scripts/windows-release.sh OUTDIR   # signed
#   WIN64_BUILD=build-win64 WIN32_BUILD=build-win32 \
#     scripts/windows-release.sh OUTDIR                        # existing builds
#
# Without WIN64_BUILD/WIN32_BUILD it builds both architectures (Release, no
# tests) in build-release-win64/ and build-release-win32/ under BUILD_ROOT
# (the tree by default), with JOBS jobs. The programs are packed stripped.
# SAVER_SIGN_COMMAND, when set, signs each .scr before it is packed, each
# uninstaller before makensis packs it and each setup program, through
# packaging/windows/sign.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
if [ $# -ne 1 ]; then
  echo "usage: scripts/windows-release.sh OUTDIR" >&2
  exit 2
fi
mkdir -p "$1"
out="$(cd "$1" && pwd)"
build_root="${BUILD_ROOT:-$root}"
jobs="${JOBS:-2}"

"$root/scripts/install-deps.sh" cmake g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
  libstb-dev nsis zip

# build ARCH DIR TOOLCHAIN: a Release build of the programs.
build() {
  local launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$2" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$3.cmake" \
    -DSAVER_PLATFORM=win32 -DSAVER_STB_INCLUDE_DIR=/usr/include/stb -DSAVER_BUILD_TOOLS=OFF \
    -DSAVER_BUILD_BENCHMARKS=OFF -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release \
    "${launcher[@]}" >/dev/null
  cmake --build "$2" -j"$jobs"
}
win64="${WIN64_BUILD:-}" win32="${WIN32_BUILD:-}"
if [ -z "$win64" ]; then
  win64="$build_root/build-release-win64"
  build x64 "$win64" mingw-w64-x86_64
fi
if [ -z "$win32" ]; then
  win32="$build_root/build-release-win32"
  build x86 "$win32" mingw-w64-i686
fi

# What the builds generated: the version and the programs.
nsh() { printf '%s/packaging/windows/Savers.nsh' "$1"; }
version="$(sed -n 's/^!define SAVER_VERSION "\(.*\)"$/\1/p' "$(nsh "$win64")")"
if [ -z "$version" ] || ! cmp -s "$(nsh "$win64")" "$(nsh "$win32")"; then
  echo "windows-release.sh: $win64 and $win32 are builds of different versions or programs" >&2
  exit 1
fi
mapfile -t programs < <(sed -n 's/^ *!insertmacro ${MACRO} \([a-z0-9]*\) .*/\1/p' "$(nsh "$win64")")
base="quillmere-screensavers-$version"

sign() {
  if [ -n "${SAVER_SIGN_COMMAND:-}" ]; then "$root/packaging/windows/sign.sh" "$1"; fi
}

stage="$(mktemp -d)"
makensis_pids=()
trap 'rm -rf "$stage"' EXIT
for arch in x64 x86; do
  if [ $arch = x64 ]; then build=$win64 strip=x86_64-w64-mingw32-strip; else
    build=$win32 strip=i686-w64-mingw32-strip; fi
  mkdir -p "$stage/$base-windows/$arch"
  for program in "${programs[@]}"; do
    "$strip" -o "$stage/$base-windows/$arch/$program.scr" "$build/bin/$program.scr"
    sign "$stage/$base-windows/$arch/$program.scr"
  done
  makensis_args=(-V2 -INPUTCHARSET UTF8 "-DSAVER_ARCH=$arch" -DSAVER_BUILD="$build"
    -DSAVER_BIN="$stage/$base-windows/$arch" -DSAVER_OUTFILE="$out/$base-setup-$arch.exe")
  if [ -n "${SAVER_SIGN_COMMAND:-}" ]; then
    makensis_args+=(-DSAVER_SIGN="$root/packaging/windows/sign.sh")
  fi
  # The two setups are compressed side by side.
  makensis "${makensis_args[@]}" "$root/packaging/windows/setup.nsi" &
  makensis_pids+=($!)
done
for pid in "${makensis_pids[@]}"; do wait "$pid"; done
cp "$win64/packaging/windows/README.txt" "$stage/$base-windows/README.txt"
rm -f "$out/$base-windows.zip"
(cd "$stage" && TZ=UTC zip -q -X -r -9 "$out/$base-windows.zip" "$base-windows")
ls -l "$out/$base-setup-x64.exe" "$out/$base-setup-x86.exe" "$out/$base-windows.zip"
