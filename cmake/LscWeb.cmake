# The web edition (web/) is a project of its own, built by emscripten:
# configured through emcmake into web-build/, it writes the site into web/
# of this build folder. The target `web` builds it with the program, and
# tools/build-web.sh into the same folders alone.
include(ExternalProject)
find_program(LSC_EMCMAKE emcmake)
if(NOT LSC_EMCMAKE)
    message(FATAL_ERROR "LSC_WEB needs emscripten: run tools/install-deps.sh web")
endif()
set(LSC_WEB_SITE "${PROJECT_BINARY_DIR}/web")
ExternalProject_Add(web
    SOURCE_DIR "${PROJECT_SOURCE_DIR}/web"
    BINARY_DIR "${PROJECT_BINARY_DIR}/web-build"
    PREFIX "${PROJECT_BINARY_DIR}/web-build"
    CONFIGURE_COMMAND "${LSC_EMCMAKE}" "${CMAKE_COMMAND}" -S <SOURCE_DIR> -B <BINARY_DIR> -G "${CMAKE_GENERATOR}"
                      "-DLSC_WEB_SITE=${LSC_WEB_SITE}" "-DLSC_CONTACT_1=${LSC_CONTACT_1}"
                      "-DLSC_CONTACT_2=${LSC_CONTACT_2}" "-DLSC_CONTACT_3=${LSC_CONTACT_3}"
    BUILD_COMMAND "${CMAKE_COMMAND}" --build <BINARY_DIR>
    # Its own build knows what changed.
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
