// The Java machine of a test process: created once, in the process, with the game's jar on its class path,
// the game library to load and -Xcheck:jni. Whatever the machine prints is kept, so that a test fails on
// any JNI warning. `JavaTest` is the fixture that starts it and checks for warnings after each test.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace dovrin::test {

class JavaTestVm {
 public:
  /// Starts the machine on first use; `withGameClasses` false leaves the game's jar off the class path,
  /// so that every bridge finds its Java method missing. Every later call must ask for the same.
  static JNIEnv* start(bool withGameClasses = true);

  /// Whether the machine was started with the game's classes.
  static bool hasGameClasses();

  /// The lines that the machine printed that warn about JNI use.
  static std::vector<std::string> jniWarnings();

  /// Sets a system property of the machine (the game's settings).
  static void setProperty(const std::string& name, const std::string& value);
  static void clearProperty(const std::string& name);

  /// Clears the game's settings (all but the library's path) and drops waiting toasts and clipboard text,
  /// so that a test does not see what an earlier one in the same process left.
  static void reset();

  JavaTestVm() = delete;
};

/// Drains the Java callbacks until `done` holds; false when the time runs out first.
bool drainUntil(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

/// Drains the Java callbacks until nothing arrives for `quiet`.
void drainQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(200));

class JavaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = JavaTestVm::start();
    JavaTestVm::reset();
  }
  void TearDown() override { EXPECT_EQ(JavaTestVm::jniWarnings(), std::vector<std::string>{}); }

  JNIEnv* env_ = nullptr;
};

}  // namespace dovrin::test
