# lsc_sanitize(TARGET)
#
# Builds TARGET, and whatever links it, under AddressSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first error. The standard
# library's own checks are on as well: an index past the end of a std::array
# that lies inside a larger object is out of AddressSanitizer's sight.
# Optimised less than the build type asks (-O1 comes after its -O2): it
# compiles in two thirds of the time and still runs fast enough.
function(lsc_sanitize target)
    target_compile_options(${target} PUBLIC
        -O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_compile_definitions(${target} PUBLIC _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
endfunction()

# What a test of a sanitized build runs with: every error ends it, with a
# stack trace; a failed check of the standard library (an abort) is reported
# as the sanitizers' errors are.
set(LSC_SANITIZER_ENVIRONMENT
    ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:handle_abort=1
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
)
