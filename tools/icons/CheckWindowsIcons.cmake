# The Windows programs' icons kept in the tree (savers/win32/icons/NAME.ico,
# made by scripts/windows-icons.sh) are the ones saver-icon draws now: each
# holds saver-icon's 256-pixel picture byte for byte (the ICO stores it as PNG).
#
#   cmake -DTOOL=saver-icon -DICONS=folder -DWORK=folder -P CheckWindowsIcons.cmake
file(GLOB icons "${ICONS}/*.ico")
if(NOT icons)
  message(FATAL_ERROR "no icons in ${ICONS}")
endif()
file(MAKE_DIRECTORY "${WORK}")
foreach(icon IN LISTS icons)
  get_filename_component(name "${icon}" NAME_WE)
  execute_process(COMMAND "${TOOL}" ${name} 256 "${WORK}/${name}-256.png" RESULT_VARIABLE failed)
  if(failed)
    message(SEND_ERROR "${name}: saver-icon failed")
    continue()
  endif()
  file(READ "${WORK}/${name}-256.png" drawn HEX)
  file(READ "${icon}" stored HEX)
  string(FIND "${stored}" "${drawn}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${name}.ico is not what saver-icon draws now: run scripts/windows-icons.sh")
  endif()
endforeach()
