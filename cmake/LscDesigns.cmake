# cmake -DRENDER=<lsc-render> -DSNAPSHOT=<folder> -DWORK=<folder> -DMODE=update|check
#       -P LscDesigns.cmake
#
# The windows' designs as lsc-render --designs writes them, kept in the
# source tree for the web edition, which is built without Qt. MODE=update
# writes them there afresh; MODE=check fails where the folder differs from
# what lsc-render writes now, a file changed, added or gone.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${RENDER}" --designs "${WORK}" RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lsc-render --designs failed:\n${output}")
endif()
file(GLOB fresh RELATIVE "${WORK}" "${WORK}/*.json")
if(MODE STREQUAL "update")
    file(REMOVE_RECURSE "${SNAPSHOT}")
    file(MAKE_DIRECTORY "${SNAPSHOT}")
    foreach(name IN LISTS fresh)
        file(COPY_FILE "${WORK}/${name}" "${SNAPSHOT}/${name}")
    endforeach()
    return()
endif()
file(GLOB kept RELATIVE "${SNAPSHOT}" "${SNAPSHOT}/*.json")
set(stale)
foreach(name IN LISTS fresh kept)
    if(NOT EXISTS "${SNAPSHOT}/${name}" OR NOT EXISTS "${WORK}/${name}")
        list(APPEND stale "${name}")
        continue()
    endif()
    file(READ "${SNAPSHOT}/${name}" committed)
    file(READ "${WORK}/${name}" written)
    if(NOT committed STREQUAL written)
        list(APPEND stale "${name}")
    endif()
endforeach()
list(REMOVE_DUPLICATES stale)
if(stale)
    string(REPLACE ";" ", " stale "${stale}")
    message(FATAL_ERROR "The designs in ${SNAPSHOT} are not those of the windows (${stale}); "
        "run `cmake --build build --target update_designs` and commit them")
endif()
message(STATUS "The designs are those of the windows")
