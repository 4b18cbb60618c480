# Files built into a program as byte arrays.
#
# Usage:
#   include(EmbedFiles)
#   saver_embed_files(TARGET assets_torvane
#                     NAMESPACE assets::torvane
#                     BASE_DIR ${PROJECT_SOURCE_DIR}/assets
#                     FILES torvane/*.png shared/Image3.png)
#   target_link_libraries(my_program PRIVATE assets_torvane)
#
#   // C++
#   #include "assets_torvane.h"
#   const assets::EmbeddedFile* f = assets::Find(assets::torvane::Files(), "torvane/Image1.png");
#
# saver_embed_files makes a static library TARGET from one generated source
# file that holds every file as a `static const std::uint8_t` array and defines
#   std::span<const assets::EmbeddedFile> NAMESPACE::Files();
# declared in the generated header "TARGET.h" (on the library's public include
# path). Each entry is named by its path relative to BASE_DIR, with forward
# slashes; the entries are in the order of FILES, a glob's matches sorted by
# name. FILES are relative to BASE_DIR and may be glob patterns (* and ?); a
# pattern is re-evaluated at build time, so new matching files are picked up.
# BASE_DIR defaults to the current source folder.
#
# The source file is written at build time by this same file run as a CMake
# script (cmake -P), and written again whenever one of the files changes. It
# needs nothing but CMake.

include_guard(GLOBAL)

# ---------------------------------------------------------------------------
# Script mode: cmake -DSAVER_EMBED_CONFIG=<file> -P EmbedFiles.cmake
# The configuration file sets EMBED_NAMESPACE, EMBED_BASE_DIR, EMBED_FILES
# (relative names), EMBED_HEADER (the header's file name) and EMBED_OUTPUT.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED SAVER_EMBED_CONFIG)
  include("${SAVER_EMBED_CONFIG}")

  # 32 bytes (64 hex digits) to a line of the generated source.
  string(REPEAT "[0-9a-f]" 64 line_of_hex)

  set(arrays "")
  set(entries "")
  set(index 0)
  foreach(name IN LISTS EMBED_FILES)
    file(READ "${EMBED_BASE_DIR}/${name}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    if(size EQUAL 0)
      # C++ has no arrays of length 0: keep one byte and report a size of 0.
      set(bytes "0x00,")
    else()
      string(REGEX REPLACE "(${line_of_hex})" "\\1\n  " hex "${hex}")
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    endif()
    string(REPLACE "\\" "\\\\" literal "${name}")
    string(REPLACE "\"" "\\\"" literal "${literal}")
    string(APPEND arrays
      "// ${literal}: ${size} bytes\n"
      "static const std::uint8_t kFile${index}[] = {\n  ${bytes}\n};\n\n")
    string(APPEND entries
      "    {\"${literal}\", std::span<const std::uint8_t>(kFile${index}, ${size})},\n")
    math(EXPR index "${index} + 1")
  endforeach()

  if(index EQUAL 0)
    set(table "std::span<const assets::EmbeddedFile> Files() { return {}; }\n")
  else()
    string(CONCAT table
      "static const assets::EmbeddedFile kFiles[] = {\n${entries}};\n\n"
      "std::span<const assets::EmbeddedFile> Files() { return kFiles; }\n")
  endif()

  file(WRITE "${EMBED_OUTPUT}"
    "// Generated at build time by cmake/EmbedFiles.cmake. Do not edit.\n"
    "#include \"${EMBED_HEADER}\"\n\n"
    "#include <cstdint>\n\n"
    "namespace ${EMBED_NAMESPACE} {\n\n"
    "${arrays}"
    "${table}\n"
    "}  // namespace ${EMBED_NAMESPACE}\n")
  return()
endif()

# ---------------------------------------------------------------------------
# Configure mode.

function(saver_embed_files)
  # This file is also the generator script run at build time.
  set(_SAVER_EMBED_SCRIPT "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
  cmake_parse_arguments(ARG "" "TARGET;NAMESPACE;BASE_DIR" "FILES" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "saver_embed_files: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT ARG_TARGET OR NOT ARG_NAMESPACE)
    message(FATAL_ERROR "saver_embed_files: TARGET and NAMESPACE are required")
  endif()
  if(NOT ARG_NAMESPACE MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
    message(FATAL_ERROR "saver_embed_files: NAMESPACE '${ARG_NAMESPACE}' is no C++ namespace name")
  endif()
  if(NOT ARG_BASE_DIR)
    set(ARG_BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  get_filename_component(base "${ARG_BASE_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")

  set(names "")
  foreach(pattern IN LISTS ARG_FILES)
    if(pattern MATCHES "[*?]")
      file(GLOB matched RELATIVE "${base}" CONFIGURE_DEPENDS "${base}/${pattern}")
      list(SORT matched)
      if(NOT matched)
        message(FATAL_ERROR "saver_embed_files: no file matches ${base}/${pattern}")
      endif()
      list(APPEND names ${matched})
    else()
      if(NOT EXISTS "${base}/${pattern}" OR IS_DIRECTORY "${base}/${pattern}")
        message(FATAL_ERROR "saver_embed_files: no file ${base}/${pattern}")
      endif()
      list(APPEND names "${pattern}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)

  set(paths "")
  foreach(name IN LISTS names)
    list(APPEND paths "${base}/${name}")
  endforeach()

  set(out "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}")
  set(header "${out}/include/${ARG_TARGET}.h")
  set(config "${out}/embed-config.cmake")
  set(source "${out}/${ARG_TARGET}.cpp")

  # Both are written only when their text changes, so a re-configure alone
  # rebuilds nothing.
  file(CONFIGURE OUTPUT "${header}" @ONLY CONTENT
"// Generated by saver_embed_files (cmake/EmbedFiles.cmake). Do not edit.
#pragma once

#include <span>

#include \"assets/Embedded.h\"

namespace ${ARG_NAMESPACE} {

// The files built into ${ARG_TARGET}, each named by its path below the
// base folder given to saver_embed_files (for example \"torvane/Image1.png\").
std::span<const assets::EmbeddedFile> Files();

}  // namespace ${ARG_NAMESPACE}
")
  file(CONFIGURE OUTPUT "${config}" @ONLY CONTENT
"set(EMBED_NAMESPACE [==[${ARG_NAMESPACE}]==])
set(EMBED_BASE_DIR [==[${base}]==])
set(EMBED_FILES [==[${names}]==])
set(EMBED_HEADER [==[${ARG_TARGET}.h]==])
set(EMBED_OUTPUT [==[${source}]==])
")

  add_custom_command(
    OUTPUT "${source}"
    COMMAND "${CMAKE_COMMAND}" "-DSAVER_EMBED_CONFIG=${config}" -P "${_SAVER_EMBED_SCRIPT}"
    DEPENDS "${_SAVER_EMBED_SCRIPT}" "${config}" ${paths}
    COMMENT "Embedding ${ARG_TARGET}"
    VERBATIM)

  add_library(${ARG_TARGET} STATIC "${source}" "${header}")
  target_include_directories(${ARG_TARGET} PUBLIC "${out}/include")
  target_link_libraries(${ARG_TARGET} PUBLIC saver_assets)
endfunction()
