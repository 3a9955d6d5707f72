// Leak-checked builds only, linked into the hall and every test program: what the leak checker makes of the system
// libraries.
//
// Libraries loaded at run time (the GL drivers, the sound and desktop-bus back ends) stay loaded until the process
// exits. The leak checker runs after they would have been unloaded, and a stack in an unloaded library has no name,
// so a suppression naming that library could not match it.
//
// The suppressions name only libraries that keep process-wide caches they never free; a leak with any frame of
// ours and none of theirs is still reported.

// Defined in the program, this takes the place of the C library's dlclose for every library the program loads.
extern "C" int dlclose(void*) { return 0; }

// Read by the leak checker at start, so every run (ctest, a test binary by hand, the hall) uses the same list.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks this name up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libX11\n";
}
