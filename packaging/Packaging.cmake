# Installation and the Debian package: the program, its desktop entry, its icon and a kiosk unit.
include(GNUInstallDirs)

install(TARGETS ferrowline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/ferrowline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/images/TavikSignet.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME ferrowline.png)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/ferrowline-kiosk.service DESTINATION lib/systemd/user)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ferrowline)
set(CPACK_PACKAGE_CONTACT "Tavik <exhibits@tavik.invalid>")
set(CPACK_PACKAGE_VENDOR Tavik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slip Coaching and Virtual Coupling Demonstrator")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Scene modules and image formats are loaded at run time, so no library scan finds them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml-module-qtquick2, qml-module-qtquick-window2, \
qml-module-qtquick-controls2, qml-module-qtquick-templates2, qml-module-qtquick-controls, \
qml-module-qtquick-extras, qml-module-qtquick-layouts, \
qml-module-qtgraphicaleffects, qml-module-qtcharts, qml-module-qtqml-models2, \
qt5-image-formats-plugins, libgl1-mesa-dri")
include(CPack)
