/*
 * Calls one static Java method from native code and turns failed lookups and Java exceptions into
 * log entries and default results. Constructing an invocation gets the environment, opens a frame
 * for local references and looks up the class and method. Arguments are then converted to jvalue,
 * and invoke makes the call. The destructor pops the frame, which releases the class and the
 * argument strings together.
 */
#include "services/jni/JavaCall.h"

#include <string>

#include "services/jni/JavaString.h"
#include "services/jni/JavaVm.h"

namespace dovrin::jni {
namespace {

constexpr jint kLocalReferences = 16;
constexpr char kTag[] = "JNI";

/// The exception's own description (its toString), or a placeholder when even that fails.
std::string describe(JNIEnv* env, jthrowable exception) {
  jclass type = env->GetObjectClass(exception);
  jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
  std::string text = "an exception that cannot describe itself";
  if (toString) {
    auto description = static_cast<jstring>(env->CallObjectMethod(exception, toString));
    // toString may throw as well; then the placeholder stays, and the second exception is cleared
    // below.
    if (!env->ExceptionCheck()) text = fromJava(env, description);
    env->DeleteLocalRef(description);
  }
  env->ExceptionClear();
  env->DeleteLocalRef(type);
  return text;
}

}  // namespace

bool clearException(JNIEnv* env, std::string_view where, LogLevel level) {
  if (!env->ExceptionCheck()) return false;
  jthrowable exception = env->ExceptionOccurred();
  // Cleared before the description is fetched, because describe calls back into Java and that is
  // not allowed while an exception is pending. The local reference keeps the exception object
  // usable.
  env->ExceptionClear();
  log(level, kTag, std::string(where) + ": " + describe(env, exception));
  env->DeleteLocalRef(exception);
  return true;
}

JavaInvocation::JavaInvocation(const char* classPath, const char* name, const char* signature)
    : env_(JavaVm::env()), classPath_(classPath), name_(name) {
  if (!env_) return;
  // Remembers whether the push succeeded, since the destructor may pop only a frame that was
  // really pushed.
  framed_ = env_->PushLocalFrame(kLocalReferences) == JNI_OK;
  if (!framed_) {
    clearException(env_, "no room for local references");
    return;
  }
  class_ = env_->FindClass(classPath);
  if (class_) method_ = env_->GetStaticMethodID(class_, name, signature);
  // One check covers both failures: without a class the method stays null too, and either lookup
  // leaves an exception that has to be cleared.
  if (!method_)
    clearException(env_, std::string("no Java method ") + classPath + "." + name, LogLevel::Debug);
}

JavaInvocation::~JavaInvocation() {
  if (framed_) env_->PopLocalFrame(nullptr);
}

jvalue JavaInvocation::argument(std::string_view text) {
  jvalue value{};
  // A failed conversion can leave an exception pending; invoke looks for it before it calls Java.
  value.l = toJava(env_, text);
  return value;
}

jvalue JavaInvocation::argument(const std::optional<std::string>& text) {
  return text ? argument(std::string_view(*text)) : argument(JavaNull{});
}

jvalue JavaInvocation::argument(JavaNull) {
  jvalue value{};
  value.l = nullptr;
  return value;
}

jvalue JavaInvocation::argument(int value) {
  jvalue out{};
  out.i = value;
  return out;
}

jvalue JavaInvocation::argument(std::int64_t value) {
  jvalue out{};
  out.j = value;
  return out;
}

jvalue JavaInvocation::argument(bool value) {
  jvalue out{};
  out.z = value ? JNI_TRUE : JNI_FALSE;
  return out;
}

// Does not check the method itself, so it needs an invocation whose lookup succeeded. The
// arguments must match the signature in number, order and type.
JavaResult JavaInvocation::invoke(JavaKind kind, const jvalue* arguments) {
  JavaResult result;
  const std::string where = std::string(classPath_) + "." + name_;
  if (clearException(env_, where + " (arguments)")) return result;
  switch (kind) {
    case JavaKind::Void:
      env_->CallStaticVoidMethodA(class_, method_, arguments);
      break;
    case JavaKind::Boolean:
      result.boolean = env_->CallStaticBooleanMethodA(class_, method_, arguments) != JNI_FALSE;
      break;
    case JavaKind::Int:
      result.integer = env_->CallStaticIntMethodA(class_, method_, arguments);
      break;
    case JavaKind::Double:
      result.number = env_->CallStaticDoubleMethodA(class_, method_, arguments);
      break;
    case JavaKind::String: {
      auto text = static_cast<jstring>(env_->CallStaticObjectMethodA(class_, method_, arguments));
      // After an exception the returned reference means nothing, so it is not read.
      if (!env_->ExceptionCheck()) result.text = fromJava(env_, text);
      break;
    }
  }
  // Returns a fresh default result, so that a value stored by a call that threw is discarded.
  if (clearException(env_, where)) return {};
  return result;
}

}  // namespace dovrin::jni
