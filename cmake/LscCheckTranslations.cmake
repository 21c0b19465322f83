# cmake -DLUPDATE=... -DTS=<file.ts> -DLIST=<sources.lst> -DOPTIONS=<lupdate options>
#       -DWORK=<folder> -P LscCheckTranslations.cmake
#
# Fails where lupdate would change the translation file, because a text was
# added, changed or dropped in the sources since it was last brought up to
# date, or where an entry of it is not translated yet.
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(name "${TS}" NAME)
set(updated "${WORK}/${name}")
file(COPY_FILE "${TS}" "${updated}")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "@${LIST}" -ts "${updated}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ "${TS}" committed)
file(READ "${updated}" fresh)
if(NOT committed STREQUAL fresh)
    execute_process(COMMAND diff -u "${TS}" "${updated}" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "${name} is not up to date with the sources; "
        "run `cmake --build build --target update_translations` and translate what is new:\n${difference}")
endif()
string(REGEX MATCHALL "<translation type=\"(unfinished|vanished|obsolete)\"" open "${committed}")
list(LENGTH open count)
if(count GREATER 0)
    message(FATAL_ERROR "${name} has ${count} entries without a finished translation; "
        "search it for type=\"unfinished\"")
endif()
message(STATUS "${name}: up to date and finished")
