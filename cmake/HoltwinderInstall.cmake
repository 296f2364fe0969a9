include(GNUInstallDirs)
install(TARGETS holtwinder holtwinder-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
