# Installs the build into a fresh folder and checks that a desktop finds the
# program there: both commands, the menu entry and its icon, and the type of
# the task files that a double-click opens with it.

cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${STAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file bin/lsc bin/lsc-trace bin/lsc-grade share/applications/lsc.desktop
             share/icons/hicolor/scalable/apps/lsc.svg share/mime/packages/lsc.xml)
    if(NOT EXISTS "${STAGE}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

foreach(command lsc-trace lsc-grade)
    execute_process(COMMAND "${STAGE}/bin/${command}" --version
                    RESULT_VARIABLE result OUTPUT_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output MATCHES "${command} ${VERSION}")
        message(FATAL_ERROR "the installed ${command} does not run: ${result} '${output}'")
    endif()
endforeach()

# The manual pages: English where every locale looks, Russian under ru/,
# each with the version in its header.
foreach(page lsc lsc-trace lsc-grade)
    foreach(folder_and_section "man/man1|.SH NAME" "man/ru/man1|.SH ИМЯ")
        string(REPLACE "|" ";" pair "${folder_and_section}")
        list(GET pair 0 folder)
        list(GET pair 1 section)
        execute_process(COMMAND gzip -dc "${STAGE}/share/${folder}/${page}.1.gz"
                        RESULT_VARIABLE result OUTPUT_VARIABLE text)
        if(NOT result EQUAL 0 OR NOT text MATCHES "\n${section}\n" OR NOT text MATCHES "\"lsc ${VERSION}\"")
            message(FATAL_ERROR "${folder}/${page}.1.gz is not the page with its version: ${result}")
        endif()
    endforeach()
endforeach()

file(STRINGS "${STAGE}/share/applications/lsc.desktop" entry ENCODING UTF-8)
foreach(line "Name=Linear Switching Circuits" "Name[ru]=Линейные переключательные схемы" "Exec=lsc %f" "Icon=lsc" "MimeType=application/x-lsc-task;")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the menu entry lacks '${line}'")
    endif()
endforeach()

# The desktop's database of types, built from what was installed, gives
# *.lsc the type the menu entry opens.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${STAGE}/share/mime" RESULT_VARIABLE result
                    OUTPUT_QUIET ERROR_QUIET)
    file(STRINGS "${STAGE}/share/mime/globs2" globs)
    if(NOT result EQUAL 0 OR NOT "50:application/x-lsc-task:*.lsc" IN_LIST globs)
        message(FATAL_ERROR "the task files have no type of their own: ${result} '${globs}'")
    endif()
endif()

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
