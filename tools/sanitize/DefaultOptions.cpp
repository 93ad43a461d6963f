/// The sanitizer runtimes' own defaults, linked into every program of the sanitizer build, so that a run by ctest, by
/// hand or through the driver is the same with no options in its environment. Options given there (ASAN_OPTIONS,
/// LSAN_OPTIONS, UBSAN_OPTIONS) are read after these and add to them, or override them.

/// GCC's runtime up to GCC 13 intercepts __tls_get_addr to learn where each thread's dynamic TLS blocks lie. It reads
/// the range of a block from a header that glibc has no longer written since 2.25, so a block that happens to start 16
/// bytes into a page yields a range of garbage, and the leak check's tracer faults as it scans it ("LeakSanitizer has
/// encountered a fatal error") at the exit of a sound run. Whether a block lands there depends on what was allocated
/// before it, down to the length of a path. Without the interceptor the leak check still runs, and still scans each
/// thread's stack and static TLS. Drop this once the compiler is past GCC 13.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// A fault that UBSan finds stops the program; say where it was.
extern "C" __attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
