/*
 * Starts a Java machine inside this process: it loads the runtime library, creates the machine
 * from the configuration and has a Java class load the game library. The work is done on the first
 * call to start, and its result, good or bad, is kept for later ones. The property setters go
 * through the bridges' helpers, so they need a start that succeeded.
 */
#include "platform/host/JavaMachine.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaVm.h"

namespace dovrin::host {
namespace {

using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

constexpr char kRuntimeInJavaHome[] = "/lib/server/libjvm.so";
constexpr char kNativeLibrary[] = "com/vq/dovrin/platform/NativeLibrary";
constexpr char kLibraryProperty[] = "dovrin.library";

/// The machine's options as JNI wants them; `texts` keeps the characters alive.
std::vector<JavaVMOption> machineOptions(const JavaMachine::Config& config, std::vector<std::string>& texts) {
  // The caller's own options are added after these and the properties, each of which becomes a
  // text such as "-Ddovrin.dpi=320".
  texts = {"-Djava.class.path=" + config.jar, "-Djava.awt.headless=true", "-Xss2m"};
  texts.push_back(fmt::format("-D{}={}", kLibraryProperty, config.library));
  for (const auto& [name, value] : config.properties) texts.push_back(fmt::format("-D{}={}", name, value));
  texts.insert(texts.end(), config.options.begin(), config.options.end());
  std::vector<JavaVMOption> options;
  options.reserve(texts.size() + 1);
  // The options point into these strings, so `texts` must not change from here on and must outlive
  // the creation of the machine.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  if (config.output)
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(config.output)});
  return options;
}

JNIEnv* create(const JavaMachine::Config& config, std::string& error) {
  const std::string runtime = JavaMachine::runtimeLibrary();
  // RTLD_NOW makes missing symbols fail here, and RTLD_GLOBAL lets libraries loaded later use the
  // runtime's symbols. The handle stays open because the machine runs from this library.
  void* library = ::dlopen(runtime.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!library) {
    error = fmt::format("no Java machine: {}", ::dlerror());
    return nullptr;
  }
  const auto createVm = reinterpret_cast<CreateJavaVm>(::dlsym(library, "JNI_CreateJavaVM"));
  if (!createVm) {
    error = fmt::format("no Java machine in {}", runtime);
    return nullptr;
  }
  std::vector<std::string> texts;
  std::vector<JavaVMOption> options = machineOptions(config, texts);
  // JNI_FALSE means that an option the machine does not recognise makes the start fail instead of
  // being ignored.
  JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (createVm(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
    error = "the Java machine did not start";
    return nullptr;
  }
  // A JNIEnv belongs to its thread, so this one is valid on the thread that created the machine.
  return env;
}

/// Has Java load the game library, whose load entry hands the machine to the bridges. Until then the
/// bridges' helpers know no machine, so this call is made by hand.
bool loadGameLibrary(JNIEnv* env, std::string& error) {
  jclass type = env->FindClass(kNativeLibrary);
  if (!type) {
    // The failed lookup leaves an exception pending, which has to be cleared before further JNI
    // calls.
    env->ExceptionClear();
    error = "the Java side's classes are missing";
    return false;
  }
  if (jmethodID load = env->GetStaticMethodID(type, "load", "()V")) env->CallStaticVoidMethod(type, load);
  // Covers a missing method as well as a load that threw. Success is judged below, by whether the
  // bridges now have a machine.
  if (env->ExceptionCheck()) env->ExceptionClear();
  env->DeleteLocalRef(type);
  if (!jni::JavaVm::get()) {
    error = "Java did not load the game library";
    return false;
  }
  return true;
}

}  // namespace

JNIEnv* JavaMachine::start(const Config& config, std::string* error) {
  static std::string startError;
  // A static is initialised once, so a failed start is not tried again: later calls get null and
  // the first reason, even with another configuration.
  static JNIEnv* const env = [&config]() -> JNIEnv* {
    JNIEnv* made = create(config, startError);
    if (!made) return nullptr;
    if (!loadGameLibrary(made, startError)) return nullptr;
    return made;
  }();
  if (!env && error) *error = startError;
  // A machine started by an earlier call keeps its options but takes the properties now.
  static bool started = false;
  // exchange gives back the old flag: false on the first success, whose properties went in as -D
  // options, and true afterwards.
  if (env && std::exchange(started, true)) {
    for (const auto& [name, value] : config.properties) setProperty(name, value);
  }
  return env;
}

void JavaMachine::clearProperty(const std::string& name) {
  jni::JavaStaticMethod("java/lang/System", "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;")
      .callString(name);
}

void JavaMachine::setProperty(const std::string& name, const std::string& value) {
  jni::JavaStaticMethod("java/lang/System", "setProperty",
                        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")
      .callString(name, value);
}

std::string JavaMachine::runtimeLibrary() {
  const char* home = std::getenv("JAVA_HOME");
  // With JAVA_HOME=/opt/java this gives /opt/java/lib/server/libjvm.so.
  if (home && *home) return std::string(home) + kRuntimeInJavaHome;
  return DOVRIN_JVM_LIBRARY;
}

}  // namespace dovrin::host
