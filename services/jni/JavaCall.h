// Calls of static Java methods. The method is looked up by class path, name and JNI signature on every
// call; a missing machine, class or method, or an exception thrown in Java, gives the neutral result
// (false, 0, 0.0 or the empty text). Exceptions are logged and cleared; every local reference made for
// the call is released before it returns.
#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/jni/JavaLog.h"

namespace dovrin::jni {

/// A Java null where the method takes an object.
struct JavaNull {};

/// Logs and clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env, std::string_view where, LogLevel level = LogLevel::Warning);

/// What a call gave back; only the member of the method's result type is meaningful.
struct JavaResult {
  bool boolean = false;
  int integer = 0;
  double number = 0.0;
  std::string text;
};

/// The result type of a static method, which selects the JNI call.
enum class JavaKind { Void, Boolean, Int, Double, String };

/// One call in progress: the environment, a frame for its local references and the method.
class JavaInvocation {
 public:
  JavaInvocation(const char* classPath, const char* name, const char* signature);
  ~JavaInvocation();
  JavaInvocation(const JavaInvocation&) = delete;
  JavaInvocation& operator=(const JavaInvocation&) = delete;

  /// The method was found.
  explicit operator bool() const { return method_ != nullptr; }

  jvalue argument(std::string_view text);
  jvalue argument(const std::string& text) { return argument(std::string_view(text)); }
  jvalue argument(const char* text) { return argument(std::string_view(text)); }
  jvalue argument(const std::optional<std::string>& text);
  jvalue argument(JavaNull);
  jvalue argument(int value);
  jvalue argument(std::int64_t value);
  jvalue argument(bool value);

  JavaResult invoke(JavaKind kind, const jvalue* arguments);

 private:
  JNIEnv* env_ = nullptr;
  bool framed_ = false;
  jclass class_ = nullptr;
  jmethodID method_ = nullptr;
  const char* classPath_;
  const char* name_;
};

/// A static Java method by class path, name and signature.
class JavaStaticMethod {
 public:
  constexpr JavaStaticMethod(const char* classPath, const char* name, const char* signature)
      : classPath_(classPath), name_(name), signature_(signature) {}

  template <class... Args>
  void callVoid(const Args&... args) const {
    call(JavaKind::Void, args...);
  }
  template <class... Args>
  bool callBoolean(const Args&... args) const {
    return call(JavaKind::Boolean, args...).boolean;
  }
  template <class... Args>
  int callInt(const Args&... args) const {
    return call(JavaKind::Int, args...).integer;
  }
  template <class... Args>
  double callDouble(const Args&... args) const {
    return call(JavaKind::Double, args...).number;
  }
  /// A null result reads as the empty text.
  template <class... Args>
  std::string callString(const Args&... args) const {
    return call(JavaKind::String, args...).text;
  }

 private:
  template <class... Args>
  JavaResult call(JavaKind kind, const Args&... args) const {
    JavaInvocation invocation(classPath_, name_, signature_);
    if (!invocation) return {};
    const jvalue values[] = {invocation.argument(args)..., jvalue{}};
    return invocation.invoke(kind, values);
  }

  const char* classPath_;
  const char* name_;
  const char* signature_;
};

}  // namespace dovrin::jni
