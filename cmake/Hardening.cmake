# The protections each platform expects of its programs, for every target of
# the build (SAVER_HARDEN, on by default):
#
#   GCC and Clang on Linux (Debian's set, as dpkg-buildflags gives it):
#     -fstack-protector-strong    a canary in every function with a local array
#                                 or a local whose address is taken
#     -D_FORTIFY_SOURCE=3 (or 2)  glibc's checked memcpy, snprintf, read...
#                                 where the size of the buffer is known; needs
#                                 optimisation, so not in Debug, and not with
#                                 the sanitizers (AddressSanitizer replaces the
#                                 same functions and reports the fault itself)
#     -fstack-clash-protection    a large frame probed page by page, so that it
#                                 cannot jump over the guard page
#     -fcf-protection             (x86) an end-branch mark on every target of
#                                 an indirect jump or call, for CET
#     -fPIE / -pie                position independent programs, for ASLR (the
#                                 static libraries -fPIC, as the toolkit module
#                                 links them too)
#     -z relro -z now             all relocations done at start, then the
#                                 relocated tables made read-only
#   mingw-w64 (the Windows programs):
#     -fstack-protector-strong    with GCC's static libssp (the toolchain links
#                                 -static), which also holds the _chk functions
#     -D_FORTIFY_SOURCE=2         mingw-w64's checked string and stdio functions
#     --dynamicbase --nxcompat    ASLR and DEP, and --high-entropy-va on x86_64
#                                 (ld's defaults today, asked for all the same)
#     No -fstack-clash-protection: Windows programs probe every large frame
#     already (___chkstk_ms), the stack's guard page depends on it.
#   MSVC: /GS /guard:cf, and /DYNAMICBASE /NXCOMPAT /HIGHENTROPYVA (64-bit)
#     /CETCOMPAT (x86) at link time.
#
# tests/hardening checks the result on the built programs (hardening-check on
# the Linux programs, the PE header and the stack protector's symbols of the
# Windows ones).

option(SAVER_HARDEN "Build with the platform's hardening flags (stack protector, fortified functions, full RELRO...)" ON)
if(NOT SAVER_HARDEN)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

set(_saver_x86 OFF)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86|x86)$")
  set(_saver_x86 ON)
endif()
set(_saver_optimised "$<NOT:$<CONFIG:Debug>>")

if(MSVC)
  add_compile_options(/GS /guard:cf)
  add_link_options(/guard:cf /DYNAMICBASE /NXCOMPAT)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    add_link_options(/HIGHENTROPYVA)
  endif()
  # The target's processor (CMAKE_SYSTEM_PROCESSOR is the host's in a
  # Visual Studio build with -A).
  if(CMAKE_CXX_COMPILER_ARCHITECTURE_ID MATCHES "^(x64|X86)$")
    add_link_options(/CETCOMPAT)
  endif()
  return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(WARNING "SAVER_HARDEN: no hardening flags known for ${CMAKE_CXX_COMPILER_ID}")
  return()
endif()

# The stack protector: at link time too, where GCC adds libssp on the
# systems whose C library does not have it (mingw-w64).
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong)

# _FORTIFY_SOURCE: level 3 where the C library takes it (glibc 2.34 with GCC
# 12 or Clang 9 and later: sizes known only at run time checked too), else 2.
# Undefined first: some compilers define it themselves.
if(NOT SAVER_SANITIZE)
  set(CMAKE_REQUIRED_FLAGS "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3")
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("
    #include <cstring>
    #if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 3
    #error no level 3
    #endif
    int main() { return 0; }" SAVER_HAVE_FORTIFY_SOURCE_3)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
  set(_saver_fortify 2)
  if(SAVER_HAVE_FORTIFY_SOURCE_3)
    set(_saver_fortify 3)
  endif()
  add_compile_options("$<${_saver_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${_saver_fortify}>")
endif()

if(WIN32)
  add_link_options(-Wl,--dynamicbase -Wl,--nxcompat)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    add_link_options(-Wl,--high-entropy-va)
  endif()
  return()
endif()

check_cxx_compiler_flag(-fstack-clash-protection SAVER_HAVE_STACK_CLASH_PROTECTION)
if(SAVER_HAVE_STACK_CLASH_PROTECTION)
  add_compile_options(-fstack-clash-protection)
endif()
if(_saver_x86)
  check_cxx_compiler_flag(-fcf-protection SAVER_HAVE_CF_PROTECTION)
  if(SAVER_HAVE_CF_PROTECTION)
    add_compile_options(-fcf-protection)
  endif()
endif()

# Position independent programs. The libraries of the tree are static ones,
# linked into the programs and into the toolkit module, a shared object: they
# are built position independent for either (-fPIC, with calls between their
# own functions bound at link time as in a program), the programs' own code
# as -fPIE.
add_compile_options("$<IF:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,-fPIE,-fPIC;-fno-semantic-interposition>")
add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>")

check_linker_flag(CXX "LINKER:-z,relro,-z,now" SAVER_HAVE_BIND_NOW)
if(SAVER_HAVE_BIND_NOW)
  add_link_options("LINKER:-z,relro,-z,now")
endif()
