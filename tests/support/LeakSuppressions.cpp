// Leaks that the leak checker reports in system libraries when the whole host runs. The checker cannot
// read the thread-local storage of so many loaded libraries (the Java machine's, the GL driver's, the
// sound driver's) and is told not to try, so what only thread-local storage still points at reads as
// leaked: the loader's records of opened libraries, and what SDL, GLib and libcrypto keep per thread.
// Fontconfig and Pango keep their configuration and font map until the process ends.

// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker asks for its suppressions by this name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dl_map_object_deps\n"
         "leak:add_to_global_resize\n"
         "leak:libSDL2-2.0.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libcrypto.so\n"
         "leak:libfontconfig.so\n"
         "leak:libpangoft2-1.0.so\n";
}
