# Cross build of the 32-bit Windows programs with Debian's mingw-w64 GCC
# (i686, POSIX thread model). This machine runs no 32-bit x86 code itself:
# scripts/test-windows-i686.sh runs the programs under 32-bit Wine and
# qemu-i386; the unit tests of this build are not run.
set(SAVER_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
