# Cross build of the 32-bit Windows programs with Debian's mingw-w64 GCC
# (i686, POSIX thread model). This machine cannot run 32-bit x86 code, so the
# tests of this build are built but not run.
set(SAVER_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
