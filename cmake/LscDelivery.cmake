# What `cmake --install` puts on a lab machine, and the Debian package made
# from it with `cpack -G DEB`: the program, the trace command, and the menu
# entry with its icon, so that the program appears in a desktop's menu.

include(GNUInstallDirs)

install(TARGETS lsc lsc-trace RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/lsc.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/lsc.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME lsc)
set(CPACK_PACKAGE_VENDOR "Линейные переключательные схемы")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching program on linear switching circuits over GF(2)")
set(CPACK_PACKAGE_DESCRIPTION
    "Students enter two polynomials over GF(2) and step a multiplication or a division circuit by hand, with its TTL cells and timing diagram. The user interface is Russian.")
set(CPACK_PACKAGE_CONTACT "${LSC_CONTACT_3}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The Qt libraries come from dpkg-shlibdeps; the platform plugins and the
# fonts the windows are drawn with are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)
