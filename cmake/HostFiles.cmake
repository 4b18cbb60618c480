# What the Linux screen-saver hosts and desktops need of each saver, made from
# the character list and the templates in savers/hosts/ and installed with it:
#
#   libexec/xscreensaver/NAME                     the program, where the hosts look
#   share/xscreensaver/config/NAME.xml            XScreenSaver's settings page
#   share/applications/screensavers/NAME.desktop  mate-screensaver's entry (--root)
#   share/applications/NAME-settings.desktop      the settings dialog in the menu
#   share/icons/hicolor/SIZExSIZE/apps/NAME.png   the icon, from the saver's own pictures
#   share/man/man6/NAME.6.gz                      the manual page
#
#   saver_host_files(NAME LABEL text KIND parade|slides)

include(GNUInstallDirs)

set(SAVER_HACK_DIR ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
set(SAVER_ICON_SIZES 48 64 128)
set(SAVER_PACKAGE_NAME quillmere-screensavers)
set(_saver_hosts_templates ${PROJECT_SOURCE_DIR}/savers/hosts)

# The controls of each kind of saver: XScreenSaver's widgets, the manual's
# synopsis and options. The defaults are the programs' own, so that a control
# left alone adds no option and the stored setting holds.
set(_saver_parade_xml [=[  <number id="member" type="slider" arg="--member %" _label="Walkers"
          _low-label="One" _high-label="Twenty" low="1" high="20" default="5"/>
  <number id="speed" type="slider" arg="--speed %" _label="Walking speed"
          _low-label="Slow" _high-label="Fast" low="0" high="4" default="2"/>
  <number id="delay" type="slider" arg="--delay %" _label="Seconds for each picture"
          _low-label="60" _high-label="600" low="60" high="600" default="60"/>
  <select id="fill">
    <option id="stored" _label="Fill colour as in the settings dialog"/>
    <option id="random" _label="A random fill colour for each picture" arg-set="--random-colour"/>
    <option id="single" _label="Always the chosen fill colour" arg-set="--single-colour"/>
  </select>
  <number id="scale" type="spinbutton" arg="--scale %" _label="Pixel size (for high-resolution screens)"
          low="1" high="8" default="1"/>]=])
set(_saver_slides_xml [=[  <number id="delay" type="slider" arg="--delay %" _label="Seconds for each slide"
          _low-label="5" _high-label="60" low="5" high="60" default="5"/>
  <number id="scale" type="spinbutton" arg="--scale %" _label="Pixel size (for high-resolution screens)"
          low="1" high="8" default="1"/>]=])
set(_saver_parade_synopsis [=[.RB [ \-\-member
.IR N ]
.RB [ \-\-speed
.IR N ]
.RB [ \-\-delay
.IR N ]
.RB [ \-\-random\-colour " | " \-\-single\-colour ]]=])
set(_saver_slides_synopsis [=[.RB [ \-\-delay
.IR N ]]=])
set(_saver_parade_options [=[.TP
.BI \-\-member " N"
The number of walkers, 1 to 20.
.TP
.BI \-\-speed " N"
The walking speed, 0 (slow) to 4 (fast).
.TP
.BI \-\-delay " N"
Seconds for each phase of a picture (uncovering, then painting over), 60 to 600
in the settings dialog.
.TP
.BR \-\-random\-colour ", " \-\-random\-color
A new random fill colour for every picture.
.TP
.BR \-\-single\-colour ", " \-\-single\-color
Always the fill colour chosen in the settings dialog.]=])
set(_saver_slides_options [=[.TP
.BI \-\-delay " N"
Seconds each slide stays, 5 to 60 in the settings dialog.]=])

function(saver_host_files name)
  cmake_parse_arguments(ARG "" "LABEL;KIND" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_LABEL OR NOT ARG_KIND MATCHES "^(parade|slides)$")
    message(FATAL_ERROR "saver_host_files(${name} LABEL text KIND parade|slides): bad arguments")
  endif()
  set(SAVER_PROGRAM ${name})
  string(TOUPPER ${name} SAVER_PROGRAM_UPPER)
  set(SAVER_LABEL "${ARG_LABEL}")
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
  set(SAVER_XML_CONTROLS "${_saver_${ARG_KIND}_xml}")
  set(SAVER_MAN_SYNOPSIS "${_saver_${ARG_KIND}_synopsis}")
  set(SAVER_MAN_OPTIONS "${_saver_${ARG_KIND}_options}")

  set(out ${PROJECT_BINARY_DIR}/hosts/${name})
  configure_file(${_saver_hosts_templates}/xscreensaver.xml.in ${out}/${name}.xml @ONLY)
  configure_file(${_saver_hosts_templates}/screensaver.desktop.in ${out}/${name}.desktop @ONLY)
  configure_file(${_saver_hosts_templates}/settings.desktop.in ${out}/${name}-settings.desktop @ONLY)
  configure_file(${_saver_hosts_templates}/saver.6.in ${out}/${name}.6 @ONLY)

  # The manual page compressed as Debian ships them (no name or time stamp inside).
  add_custom_command(OUTPUT ${out}/${name}.6.gz
    COMMAND gzip -9n -c ${out}/${name}.6 > ${out}/${name}.6.gz
    DEPENDS ${out}/${name}.6 VERBATIM)
  set(generated ${out}/${name}.6.gz)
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
  install(FILES ${out}/${name}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
