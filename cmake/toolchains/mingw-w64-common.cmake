# What the mingw-w64 toolchain files share; they set SAVER_MINGW_TRIPLET first.
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${SAVER_MINGW_TRIPLET})

# The -posix compilers: std::thread and std::async need winpthreads, which
# they link statically.
set(CMAKE_C_COMPILER ${SAVER_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SAVER_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SAVER_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${SAVER_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs that need only the system's DLLs: the C++ run time and the thread
# library linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
