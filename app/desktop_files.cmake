# SPDX-License-Identifier: MIT
# Desktop integration installed with the viewer: icons, the NC program MIME type, the thumbnailer
# and the manual page. The Debian package is made from debian/ (scripts/package.sh), which adds
# the copyright file and the changelog.

# The PNG icons are rendered from quarnel.svg by scripts/make_icons.sh.
foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/icons/quarnel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quarnel.png)
endforeach()
install(FILES resources/quarnel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quarnel.xml)
install(FILES resources/quarnel.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)

# Compressed without a name or time stamp (-n), so that the same page gives the same bytes.
find_program(QUARNEL_GZIP gzip REQUIRED)
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/quarnel.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${QUARNEL_GZIP} -9nc ${PROJECT_SOURCE_DIR}/docs/quarnel.1 > ${man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/quarnel.1 VERBATIM)
add_custom_target(quarnel_documents ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
