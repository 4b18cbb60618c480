# Reads the names of the saver programs from savers/SaverNames.h, one row a
# line, and offers them to the rest of the build:
#
#   saver_program_names(PROGRAM ENGLISH_VAR JAPANESE_VAR)
#
# A program without a row is a configure error.

file(STRINGS ${PROJECT_SOURCE_DIR}/savers/SaverNames.h saver_name_rows ENCODING UTF-8
     REGEX "^ *\\{\\.program = \"")
foreach(row IN LISTS saver_name_rows)
  if(NOT row MATCHES "^ *\\{\\.program = \"([a-z0-9]+)\", \\.english = \"([^\"]+)\", \\.japanese = \"([^\"]+)\"\\},$")
    message(FATAL_ERROR "savers/SaverNames.h: a row the build cannot read: ${row}")
  endif()
  set_property(GLOBAL PROPERTY SAVER_NAME_EN_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  set_property(GLOBAL PROPERTY SAVER_NAME_JA_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
endforeach()
if(NOT saver_name_rows)
  message(FATAL_ERROR "savers/SaverNames.h: no rows")
endif()

function(saver_program_names program english_var japanese_var)
  get_property(english GLOBAL PROPERTY SAVER_NAME_EN_${program})
  get_property(japanese GLOBAL PROPERTY SAVER_NAME_JA_${program})
  if(NOT english OR NOT japanese)
    message(FATAL_ERROR "savers/SaverNames.h has no row for the program ${program}")
  endif()
  set(${english_var} "${english}" PARENT_SCOPE)
  set(${japanese_var} "${japanese}" PARENT_SCOPE)
endfunction()

# The table itself, for the code that shows the names (link saver_names).
add_library(saver_names INTERFACE)
saver_export_headers(saver_names HEADERS SaverNames.h DIRECTORY ${PROJECT_SOURCE_DIR}/savers)
