// Default options of the sanitizer build, linked into every program it
// builds (tests, tools, the program), so that a test run straight from
// ctest behaves as `make test SANITIZE=1`. ASAN_OPTIONS and UBSAN_OPTIONS in
// the environment still override them.
//
// Leak reports are off: GTK, fontconfig and the other system libraries keep
// memory until the process ends, and a window test would report them as its
// own. Undefined behaviour stops the program with a stack trace.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
