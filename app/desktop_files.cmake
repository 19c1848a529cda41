# Desktop integration installed with the viewer: icons, the NC program MIME type, the thumbnailer,
# the manual page and the package's documents; then the Debian package itself (cpack -G DEB).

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
# A version without a Debian revision makes a native package, whose changelog is changelog.gz.
configure_file(resources/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${QUARNEL_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${changelog}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(quarnel_documents ALL DEPENDS ${man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES resources/debian/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarnel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarnel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quarnel developers")
set(CPACK_PACKAGE_CONTACT "Quarnel developers <dev@quarnel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fast 2-D viewer for NC part programs (ISO G-code)")
set(CPACK_PACKAGE_DESCRIPTION
  "Quarnel draws the tool path of an NC part program in a plane of two axes
(XY, YX, XZ or ZX): rapid moves dashed, feeds and arcs solid, fitted to the
window, with the path's dimensions. Programs of millions of lines are read as
a stream in constant memory.
.
The package makes NC programs (*.nc, *.ngc, *.tap, *.gcode and others) a
known file type, opens them in Quarnel, draws their thumbnails in file
managers, and exports pictures to PNG and SVG without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-terminus)
include(CPack)
