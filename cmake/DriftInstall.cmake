# Installing the game like any other on a Linux desktop, and its Debian package (`make package`):
#   <prefix>/games/drift                          the program (DRIFT_INSTALL_BINDIR)
#   <prefix>/share/drift-zones/data/              tracks and cars (the program looks in ../share/drift-zones/data)
#   <prefix>/share/applications/<id>.desktop      the desktop menu's entry
#   <prefix>/share/icons/hicolor/*/apps/          the icon, 16 to 512 px and scalable
#   <prefix>/share/metainfo/<id>.metainfo.xml     what software centres show
#   <prefix>/share/man/man6/drift.6.gz            the manual page, made from `drift --help`
#   <prefix>/share/doc/drift-zones/               copyright and changelog
# Installing copies what is built and builds nothing itself: `make install`, `make package` and
# scripts/ci-install-check.sh build the targets drift and drift_manpage first (not the tests).
include(GNUInstallDirs)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian puts games in games/ (and their pages in section 6); set bin for a layout that does not.
set(DRIFT_INSTALL_BINDIR games CACHE STRING "Where the drift program is installed, under the prefix")
# The application's id for desktops and software centres: the reverse of the game's web address.
set(DRIFT_APP_ID org.example.driftzones)
set(DRIFT_RELEASE_DATE 2027-01-05)  # of PROJECT_VERSION, for the metainfo and the manual page
set(DRIFT_PACKAGE_MAINTAINER "Drift Zones developers <packages@drift-zones.example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(dist ${PROJECT_SOURCE_DIR}/dist)
set(generated ${PROJECT_BINARY_DIR}/dist)

if(TARGET drift)
  install(TARGETS drift RUNTIME DESTINATION ${DRIFT_INSTALL_BINDIR})

  # The manual page runs the program just built; a cross build has no such program to run. Not part
  # of `all`: a sanitizer or fuzzing build has no use for it (make install / package build it).
  if(NOT CMAKE_CROSSCOMPILING)
    add_custom_command(OUTPUT ${generated}/drift.6.gz
      COMMAND ${CMAKE_COMMAND} -DDRIFT=$<TARGET_FILE:drift> -DOUTPUT=${generated}/drift.6.gz
              -DVERSION=${PROJECT_VERSION} -DDATE=${DRIFT_RELEASE_DATE}
              -P ${PROJECT_SOURCE_DIR}/cmake/DriftManPage.cmake
      DEPENDS drift ${PROJECT_SOURCE_DIR}/cmake/DriftManPage.cmake VERBATIM)
    add_custom_target(drift_manpage DEPENDS ${generated}/drift.6.gz)
    install(FILES ${generated}/drift.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  endif()
endif()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/drift-zones/data
        FILES_MATCHING PATTERN "*.json")
install(FILES ${dist}/drift-zones.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${DRIFT_APP_ID}.desktop)
install(DIRECTORY ${dist}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")
install(FILES ${dist}/icons/drift-zones.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${dist}/drift-zones.metainfo.xml.in ${generated}/${DRIFT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${DRIFT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# A Debian package's own documents: the copyright file and a changelog, compressed as policy asks.
configure_file(${dist}/debian/changelog.in ${generated}/changelog @ONLY)
execute_process(COMMAND gzip -9 -n -c ${generated}/changelog OUTPUT_FILE ${generated}/changelog.gz)
install(FILES ${dist}/debian/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/drift-zones)

# `make package`: a .deb of the above, installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drift-zones)
set(CPACK_PACKAGE_VENDOR "The Drift Zones developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DRIFT_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "car drifting game")
# The long description, lines within the 80 columns of a terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Drift Zones is a single-player 3D car-drifting game. Pick one of eight cars
and one of seven tracks, and slide through the marked drift zones at a wide
angle: the wider and longer the drift, the more drift points. The finish turns
the points into money, which buys the other cars and tracks; the best run of
each track and car comes back as a ghost to race against. It plays with a
keyboard, a gamepad or touch controls.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; what it opens at run time does not:
# an OpenGL driver (through libepoxy and SDL) and the UI's font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
