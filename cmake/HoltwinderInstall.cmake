# A desktop install: the program and the CLI, a menu entry, the icon in the sizes an icon theme
# looks for, and the help pages (the German ones in help/de).
include(GNUInstallDirs)
install(TARGETS holtwinder holtwinder-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS holtwinder-picture LIBRARY DESTINATION ${HOLTWINDER_PICTURE_MODULE_INSTALL_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/holtwinder.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/holtwinder.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

add_executable(holtwinder-render-icon tools/render_icon.cpp)
target_link_libraries(holtwinder-render-icon PRIVATE Qt6::Gui Qt6::Svg holtwinder_build_flags)
set(icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/holtwinder.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
                             $<TARGET_FILE:holtwinder-render-icon> ${PROJECT_SOURCE_DIR}/resources/desktop/holtwinder.svg ${png} ${size}
                     DEPENDS holtwinder-render-icon ${PROJECT_SOURCE_DIR}/resources/desktop/holtwinder.svg
                     COMMENT "Rendering the ${size} pixel icon")
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(holtwinder_icons ALL DEPENDS ${icon_pngs})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/holtwinder/help)

# The software centre entry, the manual pages (compressed as Debian keeps them) and the
# licence of the whole.
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/org.holtwinder.Holtwinder.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/desktop/org.holtwinder.Holtwinder.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/org.holtwinder.Holtwinder.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(man_pages)
foreach(page holtwinder.1 holtwinder-cli.1)
  set(gz ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${gz}
                     COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/man/${page} > ${gz}
                     DEPENDS ${PROJECT_BINARY_DIR}/man/${page}
                     COMMENT "Compressing the manual page ${page}")
  list(APPEND man_pages ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(holtwinder_man_pages ALL DEPENDS ${man_pages})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/holtwinder)
