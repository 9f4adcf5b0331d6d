// Default options of the sanitizer runtimes, linked into every program of a sanitizer or fuzz build: the
// suppression files kept beside this file apply without any environment, so a plain `ctest` in that tree
// is the whole check. ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS set by hand still apply on top.
#define TF_SANITIZER_EXPORT extern "C" __attribute__((visibility("default"), used))

TF_SANITIZER_EXPORT const char* __asan_default_options() {
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}

TF_SANITIZER_EXPORT const char* __lsan_default_options() {
    return "suppressions=" TF_SANITIZER_DIR "/lsan.supp:print_suppressions=0";
}

TF_SANITIZER_EXPORT const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1:suppressions=" TF_SANITIZER_DIR "/ubsan.supp";
}

// No library is unloaded in these builds: a driver closed at exit (Mesa's GL driver) would leave its leak
// reports without a module name, which no suppression can match.
TF_SANITIZER_EXPORT int dlclose(void*) { return 0; }
