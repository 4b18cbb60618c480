# What the Linux screen-saver hosts and desktops need of each saver, made from
# the character list and the templates in savers/hosts/ and installed with it:
#
#   libexec/xscreensaver/NAME                     the program, where the hosts look
#   share/xscreensaver/config/NAME.xml            XScreenSaver's settings page
#   share/applications/screensavers/NAME.desktop  mate-screensaver's entry (--root)
#   share/applications/NAME-settings.desktop      the settings dialog in the menu
#   share/icons/hicolor/SIZExSIZE/apps/NAME.png   the icon, from the saver's own pictures
#   share/man/man6/NAME.6x.gz                     the manual page (section 6x, as
#                                                 Debian files screen-saver hacks)
#
#   saver_host_files(NAME LABEL text KIND parade|slides)

include(GNUInstallDirs)

# SAVER_HACK_DIR (libexec/xscreensaver) is set with the backends, which need it too.
set(SAVER_ICON_SIZES 48 64 128)
set(SAVER_PACKAGE_NAME quillmere-screensavers)
set(_saver_hosts_templates ${PROJECT_SOURCE_DIR}/savers/hosts)

# The controls of each kind of saver (XScreenSaver's widgets, the manual's
# synopsis and options) are written by saver-hostfiles at build time from the
# run options of its kind (savers/hosts/RunOptions.h), with the ranges and
# defaults of its settings table; configure_file leaves their placeholders in
# the build's templates/ for it.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/hostfiles ${PROJECT_BINARY_DIR}/tools/hostfiles)

function(saver_host_files name)
  cmake_parse_arguments(ARG "" "LABEL;KIND" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_LABEL OR NOT ARG_KIND MATCHES "^(parade|slides)$")
    message(FATAL_ERROR "saver_host_files(${name} LABEL text KIND parade|slides): bad arguments")
  endif()
  set(SAVER_PROGRAM ${name})
  string(TOUPPER ${name} SAVER_PROGRAM_UPPER)
  set(SAVER_LABEL "${ARG_LABEL}")
  saver_program_names(${name} SAVER_NAME_EN SAVER_NAME_JA)
  # The desktop entries name the program by its installed path, which is
  # known only when installing (cmake --install --prefix, or the package's
  # /usr): the placeholder stays in the build's copy and is filled in then.
  set(SAVER_HACK_PATH "@SAVER_HACK_PATH@")
  if(ARG_KIND STREQUAL "parade")
    set(SAVER_SUMMARY "Walking ${ARG_LABEL} figures uncover a hidden picture")
    set(SAVER_DESCRIPTION
      "A crowd of small ${ARG_LABEL} figures walks diagonally over a field of one colour, bounces at the edges of the screen and now and then stops for an action of its own. Their shadows uncover a hidden picture wherever they pass; after a while they paint the fill colour back over it, and the next picture follows.")
  else()
    set(SAVER_SUMMARY "Pictures revealed one after another by twenty kinds of transition")
    set(SAVER_DESCRIPTION
      "Fifteen pictures appear one after another at random places on a black screen, each revealed and hidden again by one of twenty transitions: wipes, strips, cells, growing boxes, slide-ins and a zoom.")
  endif()
  string(SUBSTRING "${SAVER_SUMMARY}" 0 1 first)
  string(SUBSTRING "${SAVER_SUMMARY}" 1 -1 rest)
  string(TOLOWER "${first}" first)
  set(SAVER_SUMMARY_LOWER "${first}${rest}")
  foreach(placeholder SAVER_XML_CONTROLS SAVER_MAN_SYNOPSIS SAVER_MAN_OPTIONS)
    set(${placeholder} "@${placeholder}@")
  endforeach()

  set(out ${PROJECT_BINARY_DIR}/hosts/${name})
  configure_file(${_saver_hosts_templates}/xscreensaver.xml.in ${out}/templates/${name}.xml @ONLY)
  configure_file(${_saver_hosts_templates}/screensaver.desktop.in ${out}/${name}.desktop @ONLY)
  configure_file(${_saver_hosts_templates}/settings.desktop.in ${out}/${name}-settings.desktop @ONLY)
  configure_file(${_saver_hosts_templates}/saver.6.in ${out}/templates/${name}.6x @ONLY)

  # The settings' controls and paragraphs, from the settings table.
  set(generated "")
  foreach(file ${name}.xml ${name}.6x)
    add_custom_command(OUTPUT ${out}/${file}
      COMMAND saver-hostfiles fill ${ARG_KIND} ${out}/templates/${file} ${out}/${file}
      DEPENDS saver-hostfiles ${out}/templates/${file} VERBATIM)
    list(APPEND generated ${out}/${file})
  endforeach()
  # The manual page compressed as Debian ships them (no name or time stamp inside).
  add_custom_command(OUTPUT ${out}/${name}.6x.gz
    COMMAND gzip -9n -c ${out}/${name}.6x > ${out}/${name}.6x.gz
    DEPENDS ${out}/${name}.6x VERBATIM)
  list(APPEND generated ${out}/${name}.6x.gz)
  # The icons, drawn by saver-icon from the saver's own pictures.
  foreach(size IN LISTS SAVER_ICON_SIZES)
    add_custom_command(OUTPUT ${out}/icon-${size}.png
      COMMAND saver-icon ${name} ${size} ${out}/icon-${size}.png
      DEPENDS saver-icon VERBATIM)
    list(APPEND generated ${out}/icon-${size}.png)
    install(FILES ${out}/icon-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${name}.png)
  endforeach()
  add_custom_target(${name}_host_files ALL DEPENDS ${generated})

  install(TARGETS ${name} RUNTIME DESTINATION ${SAVER_HACK_DIR})
  install(FILES ${out}/${name}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
  if(IS_ABSOLUTE "${SAVER_HACK_DIR}")
    set(hack "${SAVER_HACK_DIR}/${name}")
  else()
    set(hack "\${CMAKE_INSTALL_PREFIX}/${SAVER_HACK_DIR}/${name}")
  endif()
  # A stripped program (cmake --install --strip, the package) keeps the
  # compilers' .comment and any .note section: they go too, as Debian's
  # dh_strip removes them.
  if(CMAKE_OBJCOPY)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}${hack}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
  foreach(entry ${name}.desktop:applications/screensavers ${name}-settings.desktop:applications)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 file)
    list(GET entry 1 folder)
    install(CODE "
      set(SAVER_HACK_PATH \"${hack}\")
      file(MAKE_DIRECTORY \"${out}/installed\")
      configure_file(\"${out}/${file}\" \"${out}/installed/${file}\" @ONLY)
      file(INSTALL \"${out}/installed/${file}\"
           DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/${folder}\")")
  endforeach()
  install(FILES ${out}/${name}.6x.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
