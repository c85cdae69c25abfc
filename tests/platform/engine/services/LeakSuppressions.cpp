// Leaks that the leak checker reports in system libraries, not in the engine: fontconfig keeps its
// configuration, and the font map built on it, until the process ends.

// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker asks for its suppressions by this name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libpangoft2-1.0.so\n";
}
