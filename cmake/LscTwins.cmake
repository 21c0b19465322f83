# The libraries and programs of the project that tests run against are
# built as they ship and, with LSC_SANITIZED, a second time as
# NAME_sanitized under the sanitizers (LscSanitize.cmake), linked to the
# sanitized twins of the project's libraries. These helpers write that once.

# The suffix of the second build, empty without one. A CMake list cannot
# hold a lone empty element, so a loop over the builds reads
#   foreach(variant IN ITEMS "" ${LSC_SANITIZED_VARIANT})
set(LSC_SANITIZED_VARIANT)
if(LSC_SANITIZED)
    set(LSC_SANITIZED_VARIANT _sanitized)
endif()

# lsc_variant_links(OUT VARIANT <libraries>)
# The libraries for one variant: those with a twin of that variant take it.
function(lsc_variant_links out variant)
    set(links)
    foreach(library IN LISTS ARGN)
        if(TARGET ${library}${variant})
            list(APPEND links ${library}${variant})
        else()
            list(APPEND links ${library})
        endif()
    endforeach()
    set(${out} ${links} PARENT_SCOPE)
endfunction()

# lsc_reuse_precompiled(TARGET OWNER)
# TARGET reuses the headers precompiled for OWNER, which must be compiled
# with the same flags. A program keeps its classes in its .cpp files, so
# the file that AUTOMOC compiles for its headers is empty and would only
# pay for loading the precompiled headers.
function(lsc_reuse_precompiled target owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# lsc_twin_target(TARGET VARIANT [LINKS <libraries>]
#                 [PRECOMPILE <headers> | REUSE_PRECOMPILED <target>])
# What both kinds of twin share: the links of the variant, the sanitizers
# for the sanitized one, and the precompiled headers. PRECOMPILE compiles
# the headers once for TARGET; REUSE_PRECOMPILED takes those of the twin of
# the same variant of another target, which must be compiled with the same
# flags: the sanitized build has its own.
function(lsc_twin_target target variant)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "REUSE_PRECOMPILED" "LINKS;PRECOMPILE")
    lsc_variant_links(links "${variant}" ${arg_LINKS})
    target_link_libraries(${target} PUBLIC ${links})
    if(variant)
        lsc_sanitize(${target})
    endif()
    if(arg_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE})
    elseif(arg_REUSE_PRECOMPILED)
        lsc_reuse_precompiled(${target} ${arg_REUSE_PRECOMPILED}${variant})
    endif()
endfunction()

# lsc_library(NAME [PLAIN] [FOLDER <folder>] [LINKS <libraries>]
#             [PRECOMPILE <headers> | REUSE_PRECOMPILED <target>]
#             SOURCES <files> [RESOURCES <files> RESOURCE_BASE <folder>
#             [UNCOMPRESSED]] [GENERATED <folder> GENERATED_BY <target>])
# A static library and its sanitized twin. PLAIN: no Qt code generators.
# FOLDER: its headers are reachable as "<folder name>/<header>" by whatever
# links it. PRECOMPILE, REUSE_PRECOMPILED: as lsc_twin_target. RESOURCES:
# compiled in under ":/lsc/", named from RESOURCE_BASE; UNCOMPRESSED, as
# they are, so that they are read where they lie rather than unpacked into
# memory first. GENERATED: a folder
# of headers that GENERATED_BY writes at the build.
function(lsc_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN;UNCOMPRESSED"
        "FOLDER;REUSE_PRECOMPILED;RESOURCE_BASE;GENERATED;GENERATED_BY"
        "LINKS;PRECOMPILE;SOURCES;RESOURCES")
    foreach(variant IN ITEMS "" ${LSC_SANITIZED_VARIANT})
        set(target ${name}${variant})
        if(arg_PLAIN)
            add_library(${target} STATIC ${arg_SOURCES})
        else()
            qt_add_library(${target} STATIC ${arg_SOURCES})
        endif()
        if(arg_FOLDER)
            get_filename_component(folder "${arg_FOLDER}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
            lsc_expose_headers(${target} "${folder}")
        endif()
        if(arg_RESOURCES)
            set(rcc_options)
            if(arg_UNCOMPRESSED)
                set(rcc_options OPTIONS --no-compress)
            endif()
            qt_add_resources(${target} "${target}_resources"
                PREFIX "/lsc" BASE "${arg_RESOURCE_BASE}" FILES ${arg_RESOURCES} ${rcc_options})
        endif()
        if(arg_GENERATED)
            add_dependencies(${target} ${arg_GENERATED_BY})
            target_include_directories(${target} PUBLIC "${arg_GENERATED}")
        endif()
        lsc_twin_target(${target} "${variant}" LINKS ${arg_LINKS}
            PRECOMPILE ${arg_PRECOMPILE} REUSE_PRECOMPILED ${arg_REUSE_PRECOMPILED})
    endforeach()
endfunction()

# lsc_executable(NAME [PLAIN] LINKS <libraries>
#                [PRECOMPILE <headers> | REUSE_PRECOMPILED <target>]
#                SOURCES <files>)
# A program and its sanitized twin.
function(lsc_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "REUSE_PRECOMPILED" "LINKS;PRECOMPILE;SOURCES")
    foreach(variant IN ITEMS "" ${LSC_SANITIZED_VARIANT})
        set(target ${name}${variant})
        if(arg_PLAIN)
            add_executable(${target} ${arg_SOURCES})
        else()
            qt_add_executable(${target} ${arg_SOURCES})
        endif()
        lsc_twin_target(${target} "${variant}" LINKS ${arg_LINKS}
            PRECOMPILE ${arg_PRECOMPILE} REUSE_PRECOMPILED ${arg_REUSE_PRECOMPILED})
    endforeach()
endfunction()
