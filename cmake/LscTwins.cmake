# Every library and program of the project that tests run against is built
# twice: as it ships, and as NAME_sanitized under the sanitizers
# (LscSanitize.cmake), linked to the sanitized twins of the project's
# libraries. These helpers write that once.

set(LSC_VARIANTS "" "_sanitized")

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

# lsc_twin_target(TARGET VARIANT LINKS <libraries>)
# What both kinds of twin share: the links of the variant and the
# sanitizers for the sanitized one.
function(lsc_twin_target target variant)
    lsc_variant_links(links "${variant}" ${ARGN})
    target_link_libraries(${target} PUBLIC ${links})
    if(variant)
        lsc_sanitize(${target})
    endif()
endfunction()

# lsc_library(NAME [PLAIN] [FOLDER <folder>] [LINKS <libraries>]
#             SOURCES <files> [RESOURCES <files> RESOURCE_BASE <folder>]
#             [GENERATED <folder> GENERATED_BY <target>])
# A static library and its sanitized twin. PLAIN: no Qt code generators.
# FOLDER: its headers are reachable as "<folder name>/<header>" by whatever
# links it. RESOURCES: compiled in under ":/lsc/", named from RESOURCE_BASE.
# GENERATED: a folder of headers that GENERATED_BY writes at the build.
function(lsc_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "FOLDER;RESOURCE_BASE;GENERATED;GENERATED_BY"
        "LINKS;SOURCES;RESOURCES")
    foreach(variant IN LISTS LSC_VARIANTS)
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
            qt_add_resources(${target} "${target}_resources"
                PREFIX "/lsc" BASE "${arg_RESOURCE_BASE}" FILES ${arg_RESOURCES})
        endif()
        if(arg_GENERATED)
            add_dependencies(${target} ${arg_GENERATED_BY})
            target_include_directories(${target} PUBLIC "${arg_GENERATED}")
        endif()
        lsc_twin_target(${target} "${variant}" ${arg_LINKS})
    endforeach()
endfunction()

# lsc_executable(NAME [PLAIN] LINKS <libraries> SOURCES <files>)
# A program and its sanitized twin.
function(lsc_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "" "LINKS;SOURCES")
    foreach(variant IN LISTS LSC_VARIANTS)
        set(target ${name}${variant})
        if(arg_PLAIN)
            add_executable(${target} ${arg_SOURCES})
        else()
            qt_add_executable(${target} ${arg_SOURCES})
        endif()
        lsc_twin_target(${target} "${variant}" ${arg_LINKS})
    endforeach()
endfunction()
