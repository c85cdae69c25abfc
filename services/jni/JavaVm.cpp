#include "services/jni/JavaVm.h"

#include <atomic>

#include "services/jni/JavaLog.h"

namespace dovrin::jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_4;

std::atomic<JavaVM*> gVm{nullptr};

/// Detaches a thread that we attached, when the thread ends.
struct AttachedThread {
  JavaVM* vm = nullptr;
  ~AttachedThread() {
    if (vm) vm->DetachCurrentThread();
  }
};

thread_local AttachedThread tAttached;

}  // namespace

void JavaVm::set(JavaVM* vm) { gVm = vm; }

JavaVM* JavaVm::get() { return gVm; }

JNIEnv* JavaVm::env() {
  JavaVM* vm = gVm;
  if (!vm) return nullptr;
  void* env = nullptr;
  const jint status = vm->GetEnv(&env, kVersion);
  if (status == JNI_OK) return static_cast<JNIEnv*>(env);
  if (status != JNI_EDETACHED) return nullptr;
  if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
    log(LogLevel::Error, "JNI", "cannot attach a thread to the Java machine");
    return nullptr;
  }
  tAttached.vm = vm;
  return static_cast<JNIEnv*>(env);
}

}  // namespace dovrin::jni

/// Java loads the library: keep the machine for the bridges.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  dovrin::jni::JavaVm::set(vm);
  return dovrin::jni::kVersion;
}
