# The Debian package: `cmake --build build --target package` writes holtwinder_1.2-1_amd64.deb
# from what the install rules put under /usr. scripts/package.sh does it all on a fresh Debian 12,
# configured for /usr so that the private picture module lies in the multiarch library folder:
# from /usr/lib itself CPack would have the package run ldconfig for it.
set(HOLTWINDER_DEB_RELEASE 1)
set(HOLTWINDER_MAINTAINER "Holtwinder developers <holtwinder@example.org>"
    CACHE STRING "The maintainer named in the Debian package")

# Files that belong to the Debian package alone (`cmake --install` leaves them out): its own
# changelog beside the copyright, the registration of the help pages with doc-base, and lintian's
# notes on what does not apply to a package that is not uploaded to Debian.
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
set(debian_changelog ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
                   COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/debian/changelog.Debian > ${debian_changelog}
                   DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
add_custom_target(holtwinder_debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES ${debian_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/holtwinder COMPONENT debian
        EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
        RENAME holtwinder COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME holtwinder COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Holtwinder;ALL;/" "${CMAKE_BINARY_DIR};Holtwinder;debian;/")
set(CPACK_PACKAGE_NAME holtwinder)
set(CPACK_PACKAGE_VENDOR "Holtwinder developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${HOLTWINDER_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HOLTWINDER_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the two programs link, with the versions they need, read from the binaries.
# Qt's xcb platform plugin and SVG icon engine, loaded at run time, come with libqt6gui6 and
# libqt6svg6, which the programs link anyway.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own translations are built in; Qt's, for its print and file dialogs, are Debian's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "keep the statistics of your own golf game
Holtwinder keeps the statistics of your own golf game on a Linux desktop.
You register players and courses (each course with its sets of tees) and
enter each round hole by hole: fairway hit, sand bunker, putts and strokes.
From the rounds it derives a round analysis with six detail views, a
performance report with a score progression graph, line and pie graphs,
player ratings, the API performance index and a world stats file.
.
holtwinder-cli prints the same figures as JSON and exports every round as CSV.")
include(CPack)
