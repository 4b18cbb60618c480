# Reads the list of character savers (parade/profiles/Characters.cmake) and
# offers what the rest of the build derives from it.
#
#   SAVER_CHARACTERS                  the names, in list order
#   saver_character_folder(NAME VAR)  the lower-case name: program and picture folder
#   saver_character_number(NAME VAR)  the profile number
#   saver_character_title(NAME VAR)   the application title
#   saver_character_x_macro(VAR)      "X(Name, folder, number, \"title\")" lines for C++

# saver_character(NAME PROFILE [TITLE text]): one line of the list.
function(saver_character name number)
  cmake_parse_arguments(ARG "" "TITLE" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "saver_character(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT name MATCHES "^[A-Z][A-Za-z0-9]*$")
    message(FATAL_ERROR "saver_character(${name}): a name is a capitalised word of letters and digits")
  endif()
  if(NOT number MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "saver_character(${name}): the profile number must be a positive integer")
  endif()
  get_property(names GLOBAL PROPERTY SAVER_CHARACTERS)
  foreach(other IN LISTS names)
    get_property(other_number GLOBAL PROPERTY SAVER_CHARACTER_${other}_NUMBER)
    string(TOLOWER "${other}" other_folder)
    string(TOLOWER "${name}" folder)
    if(other_number EQUAL number OR other_folder STREQUAL folder)
      message(FATAL_ERROR "saver_character(${name} ${number}): clashes with ${other} ${other_number}")
    endif()
  endforeach()
  if(NOT ARG_TITLE)
    set(ARG_TITLE "${name}スクリーンセーバー")
  endif()
  set_property(GLOBAL APPEND PROPERTY SAVER_CHARACTERS ${name})
  set_property(GLOBAL PROPERTY SAVER_CHARACTER_${name}_NUMBER ${number})
  set_property(GLOBAL PROPERTY SAVER_CHARACTER_${name}_TITLE "${ARG_TITLE}")
endfunction()

function(saver_character_folder name var)
  string(TOLOWER "${name}" folder)
  set(${var} ${folder} PARENT_SCOPE)
endfunction()

function(saver_character_number name var)
  get_property(value GLOBAL PROPERTY SAVER_CHARACTER_${name}_NUMBER)
  set(${var} ${value} PARENT_SCOPE)
endfunction()

function(saver_character_title name var)
  get_property(value GLOBAL PROPERTY SAVER_CHARACTER_${name}_TITLE)
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

function(saver_character_x_macro var)
  set(lines "")
  foreach(name IN LISTS SAVER_CHARACTERS)
    saver_character_folder(${name} folder)
    saver_character_number(${name} number)
    saver_character_title(${name} title)
    string(APPEND lines "  X(${name}, ${folder}, ${number}, \"${title}\") \\\n")
  endforeach()
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

include(${PROJECT_SOURCE_DIR}/parade/profiles/Characters.cmake)
get_property(SAVER_CHARACTERS GLOBAL PROPERTY SAVER_CHARACTERS)
