// The Java machine that the game runs in, made inside this process from the installed Java runtime, with
// the game's jar on its class path. Java then loads the game library. There is one machine per process:
// it cannot be made twice, so later starts get the first one.
#pragma once

#include <jni.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace dovrin::host {

class JavaMachine {
 public:
  /// Receives everything the machine prints (as the JNI "vfprintf" hook does).
  using Output = jint(JNICALL*)(FILE* stream, const char* format, va_list arguments);

  struct Config {
    std::string jar;
    std::string library;
    std::map<std::string, std::string> properties;
    /// Further options as given, for example "-Xcheck:jni".
    std::vector<std::string> options;
    Output output = nullptr;
  };

  /// Starts the machine and has it load the game library. Null, with `error` set to one line, when there is
  /// no Java runtime, it refuses to start, or the library does not load. Once it runs, later calls only set
  /// the properties.
  static JNIEnv* start(const Config& config, std::string* error);
  /// Sets a system property of the running machine.
  static void setProperty(const std::string& name, const std::string& value);
  static void clearProperty(const std::string& name);
  /// The runtime library that `start` loads: $JAVA_HOME's when that is set, else the one built against.
  static std::string runtimeLibrary();

  JavaMachine() = delete;
};

}  // namespace dovrin::host
