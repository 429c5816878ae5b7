// Linked into the window programs of sanitizer builds only (the tests' builds): what the toolkit
// does that is not ours to report, so a run reports only the program's own faults.
#ifndef TESSEL_SUPRESSOES_UBSAN
#error "TESSEL_SUPRESSOES_UBSAN names the file of suppressions"
#endif

extern "C" {

// The toolkit's libraries have no frame pointers: only the slow unwinder sees whose an allocation
// is.
const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

// Caches the toolkit keeps for the life of the process (fonts, the accessibility bus, JavaScript
// atoms); none of them are the program's.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libatk-bridge-2.0.so\n"
         "leak:libatspi.so\n"
         "leak:libdbus-1.so\n"
         "leak:libjavascriptcoregtk-4.1.so\n";
}

const char* __ubsan_default_options() { return "suppressions=" TESSEL_SUPRESSOES_UBSAN; }

}  // extern "C"
