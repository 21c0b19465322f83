# lsc_sanitize(TARGET)
#
# Builds TARGET, and whatever links it, under AddressSanitizer and
# UndefinedBehaviorSanitizer, stopping at the first error. The standard
# library's own checks are on as well: an index past the end of a std::array
# that lies inside a larger object is out of AddressSanitizer's sight.
function(lsc_sanitize target)
    target_compile_options(${target} PUBLIC
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_compile_definitions(${target} PUBLIC _GLIBCXX_ASSERTIONS)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
endfunction()

# What a test of a sanitized build runs with: every error ends it, with a
# stack trace.
set(LSC_SANITIZER_ENVIRONMENT
    ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
    UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
)
