# Installs the build into a fresh folder and checks that a desktop finds the
# program there: both commands, the menu entry and its icon.

cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file bin/lsc bin/lsc-trace share/applications/lsc.desktop
             share/icons/hicolor/scalable/apps/lsc.svg)
    if(NOT EXISTS "${STAGE}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND "${STAGE}/bin/lsc-trace" --version
                RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "lsc-trace ${VERSION}")
    message(FATAL_ERROR "the installed lsc-trace does not run: ${result} '${output}'")
endif()

file(STRINGS "${STAGE}/share/applications/lsc.desktop" entry ENCODING UTF-8)
foreach(line "Name=Линейные переключательные схемы" "Exec=lsc" "Icon=lsc")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the menu entry lacks '${line}'")
    endif()
endforeach()

file(READ "${STAGE}/share/icons/hicolor/scalable/apps/lsc.svg" icon)
if(NOT icon MATCHES "^<svg ")
    message(FATAL_ERROR "the icon is not an SVG picture")
endif()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${STAGE}/share/applications/lsc.desktop"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
        message(FATAL_ERROR "the menu entry is not valid:\n${output}")
    endif()
endif()
