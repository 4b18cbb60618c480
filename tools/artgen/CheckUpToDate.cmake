# Runs the artwork generator into OUT_DIR and compares every file it writes
# with the committed copy below REPO_ASSETS.
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUT_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "artgen failed: ${result}")
endif()
file(GLOB_RECURSE written RELATIVE "${OUT_DIR}" "${OUT_DIR}/*")
list(SORT written)
if(NOT written)
  message(FATAL_ERROR "artgen wrote nothing")
endif()
set(stale "")
foreach(name IN LISTS written)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${name}" "${REPO_ASSETS}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "These committed pictures differ from the generator's output: ${stale}\n"
                      "Regenerate them: cmake --build <build> --target artgen && "
                      "<build>/tools/artgen/artgen <repo>/assets")
endif()
list(LENGTH written count)
message(STATUS "${count} pictures up to date")
