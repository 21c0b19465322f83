# Builds the Debian package with CPack into a folder of its own and checks it
# as a Debian maintainer would: lintian finds no error, no warning and no
# hardening or stripping hint; the AppStream metadata and the menu entry in
# it are valid; the changelog and the metainfo both have the project's
# version as their latest release, of the same date; and the description
# names the languages the metainfo lists.

cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${PACKAGE_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${PACKAGE_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${PACKAGE_DIR}/lsc_${VERSION}_*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no lsc_${VERSION} package: ${result}\n${output}")
endif()

# The informational tags are shown too, for the hardening and stripping
# hints among them; lintian run as root says so on stderr, which is left out.
execute_process(COMMAND "${LINTIAN}" --display-info --fail-on error,warning ${packages}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]: "
   OR output MATCHES "(^|\n)I: [^\n]*(hardening-|binary-has-unneeded-section|unstripped)")
    message(FATAL_ERROR "lintian finds fault with the package: ${result}\n${output}${errors}")
endif()

set(root "${PACKAGE_DIR}/root")
find_program(DPKG_DEB dpkg-deb REQUIRED)
execute_process(COMMAND "${DPKG_DEB}" -x ${packages} "${root}" COMMAND_ERROR_IS_FATAL ANY)

# The tree check validates each metainfo file as `appstreamcli validate`
# does, and also looks for the desktop file that it names as launchable.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${root}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the AppStream metadata is not valid: ${result}\n${output}")
endif()
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${root}/usr/share/applications/lsc.desktop"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "the menu entry is not valid:\n${output}")
endif()

# The latest release: the first entry of the changelog, and the first
# release element of the metainfo.
execute_process(COMMAND gzip -dc "${root}/usr/share/doc/lsc/changelog.gz"
                OUTPUT_VARIABLE changelog COMMAND_ERROR_IS_FATAL ANY)
string(FIND "${changelog}" "lsc (${VERSION}) " at)
if(NOT at EQUAL 0)
    string(REGEX MATCH "^[^\n]*" first "${changelog}")
    message(FATAL_ERROR "the changelog's latest entry is not version ${VERSION}: '${first}'")
endif()
if(NOT changelog MATCHES "\n -- [^\n]+>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "the changelog's latest entry has no date")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1")
math(EXPR day "${CMAKE_MATCH_1}")
set(year "${CMAKE_MATCH_3}")
if(month LESS 10)
    string(PREPEND month 0)
endif()
if(day LESS 10)
    string(PREPEND day 0)
endif()
set(changelog_release "${VERSION} ${year}-${month}-${day}")

file(GLOB metainfo "${root}/usr/share/metainfo/*.metainfo.xml")
list(LENGTH metainfo count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the package has ${count} metainfo files, not one")
endif()
file(READ "${metainfo}" metadata)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" release "${metadata}")
if(NOT "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}" STREQUAL changelog_release)
    message(FATAL_ERROR "the metainfo's latest release '${CMAKE_MATCH_1} ${CMAKE_MATCH_2}' "
                        "is not the changelog's '${changelog_release}'")
endif()

# The package's description names every language that the metainfo says
# the program speaks.
execute_process(COMMAND "${DPKG_DEB}" -f ${packages} Description
                OUTPUT_VARIABLE description COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "<lang>[^<]*</lang>" languages "${metadata}")
set(language_names "<lang>ru</lang>=Russian" "<lang>en</lang>=English")
foreach(language IN LISTS languages)
    set(named ${language_names})
    list(FILTER named INCLUDE REGEX "^${language}=")
    string(REGEX REPLACE "^[^=]*=" "" name "${named}")
    if(name STREQUAL "" OR NOT description MATCHES "${name}")
        message(FATAL_ERROR "the package's description does not say the program speaks ${language}:\n${description}")
    endif()
endforeach()
