# What `cmake --install` puts on a lab machine, and the Debian package made
# from it with `cpack -G DEB`: the program, the trace command and the grader
# with their manual pages, the menu entry with its icon, the AppStream metadata for
# software centres, and the copyright file and changelog of the package.

include(GNUInstallDirs)

# The package's Maintainer field. The default is a placeholder at
# example.org, like the contact addresses, for the one who builds the
# package to replace.
set(LSC_MAINTAINER "Placeholder Maintainer <maintainer@example.org>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")
# A name without the characters that end or split a mail phrase, then one
# address at a dotted domain.
if(NOT LSC_MAINTAINER MATCHES
       "^[^ <>@,;\"()]([^<>@,;\"()]*[^ <>@,;\"()])? <[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+>$")
    message(FATAL_ERROR "LSC_MAINTAINER is not \"Name <address>\": '${LSC_MAINTAINER}'")
endif()

# Full RELRO: every symbol is bound at start, and the relocation table is
# read-only from then on. Where the linker can, the relocations of the
# program's own pointers (its vtables and design tables) are packed into a
# bitmap, which the loader reads in a few pages rather than a hundred
# kilobytes of entries at every start. The sections no part of the program
# reaches are left out.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" LSC_LINKER_PACKS_RELOCATIONS)
foreach(program lsc lsc-trace lsc-grade)
    target_link_options(${program} PRIVATE LINKER:-z,relro,-z,now)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_link_options(${program} PRIVATE LINKER:--gc-sections)
    endif()
    if(LSC_LINKER_PACKS_RELOCATIONS)
        target_link_options(${program} PRIVATE LINKER:-z,pack-relative-relocs)
    endif()
endforeach()

install(TARGETS lsc lsc-trace lsc-grade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (`cmake --install --strip`, and CPack, which strips
# with CPACK_STRIP_FILES) also drops the compiler's .comment and the .note
# section, as Debian's own packages are stripped. A plain install keeps the
# symbols, as the build tree does.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program $<TARGET_FILE_NAME:lsc> $<TARGET_FILE_NAME:lsc-trace> $<TARGET_FILE_NAME:lsc-grade>)
            execute_process(
                COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/lsc.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${PROJECT_SOURCE_DIR}/resources/desktop/lsc.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The task files (.lsc) as a type of their own, opened by the program.
install(FILES "${PROJECT_SOURCE_DIR}/resources/mime/lsc.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES "${PROJECT_SOURCE_DIR}/resources/metainfo/org.example.lsc.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, with the version in their header line, and the
# changelog are installed compressed, with gzip's -n so that the same
# sources give the same bytes at every build.
set(LSC_GZIPPED_DIR "${PROJECT_BINARY_DIR}/gzipped")
set(LSC_GZIPPED)
# Compresses a file into the folder of that name under LSC_GZIPPED_DIR.
function(lsc_gzip source folder)
    get_filename_component(name "${source}" NAME)
    set(copy "${LSC_GZIPPED_DIR}/${folder}/${name}")
    add_custom_command(OUTPUT "${copy}.gz"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${LSC_GZIPPED_DIR}/${folder}"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
        COMMAND gzip -9nf "${copy}"
        DEPENDS "${source}"
        COMMENT "Compressing ${folder}/${name}"
        VERBATIM)
    set(LSC_GZIPPED ${LSC_GZIPPED} "${copy}.gz" PARENT_SCOPE)
endfunction()
# The English pages go where every locale but a Russian one looks, the
# Russian ones into ru/.
set(LSC_MANUALS man1 ru/man1)
set(LSC_MANUAL_SOURCES man1 ru)
foreach(manual_dir source_dir IN ZIP_LISTS LSC_MANUALS LSC_MANUAL_SOURCES)
    foreach(page IN ITEMS lsc.1 lsc-trace.1 lsc-grade.1)
        set(configured "${PROJECT_BINARY_DIR}/man/${manual_dir}/${page}")
        configure_file("${PROJECT_SOURCE_DIR}/man/${source_dir}/${page}" "${configured}" @ONLY)
        lsc_gzip("${configured}" "${manual_dir}")
    endforeach()
endforeach()
lsc_gzip("${PROJECT_SOURCE_DIR}/resources/debian/changelog" doc)
add_custom_target(lsc_gzipped ALL DEPENDS ${LSC_GZIPPED})

foreach(manual_dir IN LISTS LSC_MANUALS)
    install(FILES "${LSC_GZIPPED_DIR}/${manual_dir}/lsc.1.gz" "${LSC_GZIPPED_DIR}/${manual_dir}/lsc-trace.1.gz"
                  "${LSC_GZIPPED_DIR}/${manual_dir}/lsc-grade.1.gz"
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${manual_dir})
endforeach()
# Debian's place, named after the package rather than the project.
install(FILES "${PROJECT_SOURCE_DIR}/resources/debian/copyright" "${LSC_GZIPPED_DIR}/doc/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lsc)
# What lintian would take for a fault and is none, with the reason.
install(FILES "${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides" RENAME lsc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

set(CPACK_PACKAGE_NAME lsc)
set(CPACK_PACKAGE_VENDOR "Линейные переключательные схемы")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching program on linear switching circuits over GF(2)")
# Lines of at most 80 characters, as the Description field of a package
# wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Students enter two polynomials over GF(2), g(x) and a(x), choose a"
    "shift-register circuit for their product (two variants) or for their"
    "quotient and remainder, and step it by hand, one half of a two-phase"
    "clock per press. Any memory cell can be shown as a standard cell of TTL"
    "gates with the level on each wire, and a timing diagram follows the run."
    "A report of the run, for a lab report, is saved as PDF or printed."
    ""
    "The trace command lsc-trace prints a run press by press as text, CSV,"
    "JSON or WaveDrom, draws its timing diagram as SVG or PNG, or writes the"
    "report as PDF, for answer keys, and writes a group's variants. Every"
    "report carries the record of its run, from which lsc-grade grades a"
    "group's reports into a class table. The program speaks Russian or"
    "English, as the locale says or the user chooses.")
set(CPACK_PACKAGE_CONTACT "${LSC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LSC_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The Qt libraries and poppler's, which the grader reads the reports with,
# come from dpkg-shlibdeps; the platform plugins and the fonts the windows
# are drawn with are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own dialogs speak Russian with it, English without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
