// Preloaded into a sanitized run of the program: libraries stay loaded until the process ends, so
// that the leak check at exit still sees their memory and names them. Mesa unloads its driver when
// the display closes, and what the driver still held would be reported without a name to
// suppress it by.
extern "C" int dlclose(void*) { return 0; }
