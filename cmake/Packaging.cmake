# The Debian package of the savers (cpack -G DEB in the build folder), and the
# documents every Debian package carries.
#
#   cmake --build build && (cd build && cpack -G DEB)
#   sudo apt install ./build/quillmere-screensavers_1.0.0_amd64.deb

include(GNUInstallDirs)

set(_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${SAVER_PACKAGE_NAME})
set(_doc_out ${PROJECT_BINARY_DIR}/package)
set(SAVER_MAINTAINER "Varnholt <savers@varnholt.example>")
# The time of the build, or SOURCE_DATE_EPOCH for a reproducible one.
string(TIMESTAMP _changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${_doc_out}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quillmere ScreenSaver
Source: the Quillmere ScreenSaver source tree

Files: *
Copyright: 2026 Varnholt
License: proprietary
 Copyright (C) 2026 Varnholt.  All rights reserved.
 Program and pictures: Varnholt.
")
file(WRITE ${_doc_out}/changelog
"${SAVER_PACKAGE_NAME} (${PROJECT_VERSION}) unstable; urgency=medium

  * The thirteen savers for XScreenSaver, mate-screensaver and xsecurelock.

 -- ${SAVER_MAINTAINER}  ${_changelog_date}
")
add_custom_command(OUTPUT ${_doc_out}/changelog.gz
  COMMAND gzip -9n -c ${_doc_out}/changelog > ${_doc_out}/changelog.gz
  DEPENDS ${_doc_out}/changelog VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${_doc_out}/changelog.gz)
install(FILES ${_doc_out}/copyright ${_doc_out}/changelog.gz DESTINATION ${_doc_dir})

set(CPACK_PACKAGE_NAME ${SAVER_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Varnholt")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SAVER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quillmere screen savers: twelve character parades and a slide show")
set(CPACK_PACKAGE_DESCRIPTION
"Thirteen screen savers for XScreenSaver, mate-screensaver and xsecurelock.
In twelve of them a crowd of small characters walks over the screen and
uncovers a hidden picture with its shadows; the thirteenth shows fifteen
pictures with twenty kinds of transition. Each saver has its own settings
dialog in the desktop's menu.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SAVER_MAINTAINER}")
# The Qt 6 and C++ run-time libraries, found from the programs themselves,
# and the font of the settings dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xscreensaver | mate-screensaver | xsecurelock")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
