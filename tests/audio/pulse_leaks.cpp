// The PulseAudio client library keeps a few allocations of each connection past its end: not
// ours to fix, and they would fail a clean run of a sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\nleak:libpulsecommon\n";
}
