# Cross build of the Windows programs with Debian's mingw-w64 GCC (x86_64,
# POSIX thread model: the savers decode their pictures with std::async).
#
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#         -DSAVER_PLATFORM=win32 -DSAVER_STB_INCLUDE_DIR=/usr/include/stb
#
# Tests of this build run under wine64 through scripts/wine-run.sh.
set(SAVER_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run.sh)
