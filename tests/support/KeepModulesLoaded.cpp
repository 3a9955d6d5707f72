// Sanitizer builds only: libraries that are loaded at run time (the GL drivers, sound back ends) stay loaded until
// the process exits. The leak checker runs after they would have been unloaded, and a stack in an unloaded library
// has no name, so the suppressions for the system libraries' own leaks could not match it.
// Defined in the program, this takes the place of the C library's dlclose for every library the program loads.
extern "C" int dlclose(void*) { return 0; }
