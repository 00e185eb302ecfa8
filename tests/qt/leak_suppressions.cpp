// Under the address sanitizer: the system font library keeps its caches for the life of the
// process, which the leak checker would otherwise report at exit.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
