/*
 * Creates one Java machine per test process and drains its callbacks for the tests. A printing
 * hook handed to the machine collects its output in a buffer behind a mutex, and the JNI check
 * later searches that buffer line by line. Settings are Java system properties, written and
 * cleared through calls to java.lang.System. The drain functions alternate between waiting on the
 * main loop and draining it.
 */
#include "tests/platform/java/support/JavaTestVm.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <sstream>

#include "services/jni/JavaCall.h"
#include "services/jni/JavaDesktop.h"
#include "services/jni/JavaMainLoop.h"
#include "services/jni/JavaVm.h"

namespace dovrin::test {
namespace {

constexpr char kJniWarning[] = "JNI";
/// How often a condition is looked at again while no callback arrives (some change without one).
constexpr std::chrono::milliseconds kRecheck(50);

bool gHasGameClasses = false;
std::mutex gOutputMutex;
// Grows for the life of the process, so one JNI warning shows up in each later check too. The
// machine may print from several threads, hence the lock around reads and writes.
std::string gOutput;

/// Receives everything the machine prints; copies it through to standard error.
jint JNICALL keepOutput(FILE* stream, const char* format, va_list arguments) {
  char line[4096];
  const int length = std::vsnprintf(line, sizeof line, format, arguments);
  std::fputs(line, stream);
  const std::lock_guard lock(gOutputMutex);
  gOutput += line;
  return length;
}

JNIEnv* createVm(bool withGameClasses) {
  gHasGameClasses = withGameClasses;
  std::vector<std::string> texts = {"-Xcheck:jni", "-Xss2m", "-Xmx256m", "-XX:+UseSerialGC",
                                    std::string("-Ddovrin.library=") + DOVRIN_TEST_LIBRARY};
  if (withGameClasses) texts.push_back(std::string("-Djava.class.path=") + DOVRIN_TEST_JAR);
  std::vector<JavaVMOption> options;
  options.reserve(texts.size() + 1);
  // Each option points into its string in `texts`, so `texts` must be complete before this loop
  // and outlive JNI_CreateJavaVM; looping over copies would leave the pointers dangling.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)});
  // JNI_FALSE makes the machine refuse to start on an option it does not recognise instead of
  // ignoring it.
  JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;
  jni::JavaVm::set(vm);
  return env;
}

}  // namespace

JNIEnv* JavaTestVm::start(bool withGameClasses) {
  // The initialiser runs once, so a later call's argument has no effect and a failed creation is
  // not retried: each call then reports the failure and returns null. A JNIEnv is valid only on
  // its own thread, here the one that made the first call.
  static JNIEnv* const env = createVm(withGameClasses);
  if (!env) ADD_FAILURE() << "no Java machine";
  return env;
}

bool JavaTestVm::hasGameClasses() { return gHasGameClasses; }

std::vector<std::string> JavaTestVm::jniWarnings() {
  const std::lock_guard lock(gOutputMutex);
  std::vector<std::string> warnings;
  std::istringstream lines(gOutput);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(kJniWarning) != std::string::npos) warnings.push_back(line);
  }
  return warnings;
}

void JavaTestVm::setProperty(const std::string& name, const std::string& value) {
  jni::JavaStaticMethod("java/lang/System", "setProperty",
                        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")
      .callString(name, value);
}

void JavaTestVm::clearProperty(const std::string& name) {
  jni::JavaStaticMethod("java/lang/System", "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;")
      .callString(name);
}

void JavaTestVm::reset() {
  const char* const settings[] = {"dovrin.network",
                                  "dovrin.wifi",
                                  "dovrin.dpi",
                                  "dovrin.screenLayout",
                                  "dovrin.version",
                                  "dovrin.social.id",
                                  "dovrin.social.name",
                                  "dovrin.social.personalData",
                                  "dovrin.social.friends",
                                  "dovrin.http.timeoutMillis"};
  for (const char* name : settings) clearProperty(name);
  while (!jni::JavaDesktop::takeToast().empty()) {
  }
  jni::JavaDesktop::takeClipboardText();
}

bool drainUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the clock, so even a zero timeout can give true.
  while (!done()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // With 120 ms left the wait is capped at 50 ms before `done` is asked again; with 20 ms left
    // it is 20.
    if (jni::JavaMainLoop::await(std::min(left, kRecheck).count())) jni::JavaMainLoop::drain();
  }
  return true;
}

void drainQuiet(std::chrono::milliseconds quiet) {
  while (jni::JavaMainLoop::await(quiet.count())) jni::JavaMainLoop::drain();
}

}  // namespace dovrin::test
