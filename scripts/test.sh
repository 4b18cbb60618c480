#!/usr/bin/env bash
# Installs what is missing, builds everything twice (a normal build and one with
# AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test, including
# the window tests under a virtual X server and the long soak run; builds the
# browser's site and checks it in headless Chromium; then builds the Windows
# programs and runs their tests under Wine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$here/scripts/install-deps.sh"

# The core alone, as on a machine with nothing but a C++20 compiler and stb:
# no Qt, no GoogleTest, no tools.
cmake -S "$here" -B "$here/build-core" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAVER_PLATFORM=none \
  -DBUILD_TESTING=OFF -DSAVER_BUILD_TOOLS=OFF -DSAVER_BUILD_BENCHMARKS=OFF -DSAVER_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null
cmake --build "$here/build-core" -j"$jobs"

# Normal build, warnings as errors: every test but the soak run.
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAVER_WERROR=ON >/dev/null
cmake --build "$here/build" -j"$jobs"
ctest --test-dir "$here/build" --output-on-failure -j"$jobs" -LE soak

# The browser's site: the module built with Emscripten, checked in headless
# Chromium against the capture tool of the build above.
"$here/scripts/build-web.sh" "$here/build-web/site"
"$here/tests/web/run.sh" "$here/build/bin/saver-capture" "$here/build-web/site"

# Sanitizer build: the core's tests and the soak run.
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSAVER_SANITIZE=ON \
  -DSAVER_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$here/build-asan" --output-on-failure -j"$jobs" -LE "x11|cli|install"

# Fuzzing: one minute of the settings store's parser under libFuzzer
# (scripts/fuzz-store.sh SECONDS runs it longer by hand).
"$here/scripts/fuzz-store.sh" 60

# The Windows programs: both architectures cross-built with mingw-w64, the
# x86_64 build's tests under wine64 in a Wine prefix of their own, which the
# script removes (with its wineserver) when it ends.
JOBS="$jobs" "$here/scripts/test-windows.sh"
