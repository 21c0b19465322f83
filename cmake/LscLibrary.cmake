# lsc_expose_headers(TARGET FOLDER)
#
# Makes the headers of FOLDER reachable as "<folder name>/<header>" for TARGET
# and for whatever links TARGET, and for nothing else. Each library gets an
# include root of its own in the build tree holding one link to its folder,
# so a header of a library that a target does not link is not found at all:
# the layering of the libraries holds at compile time, not only at link time.
function(lsc_expose_headers target folder)
    get_filename_component(leaf "${folder}" NAME)
    set(root "${PROJECT_BINARY_DIR}/include/${target}")
    file(MAKE_DIRECTORY "${root}")
    if(NOT EXISTS "${root}/${leaf}")
        file(CREATE_LINK "${folder}" "${root}/${leaf}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
