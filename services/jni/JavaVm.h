// The Java virtual machine that the game runs in, and the JNI environment of the calling thread.
// The machine is handed over when Java loads the library, or by a host that created it itself.
#pragma once

#include <jni.h>

namespace dovrin::jni {

class JavaVm {
 public:
  /// Remembers the machine; later calls replace it.
  static void set(JavaVM* vm);
  static JavaVM* get();

  /// The environment of the calling thread, attaching the thread (as a daemon, detached again when the
  /// thread ends) the first time. Null when there is no machine or the thread cannot be attached.
  static JNIEnv* env();

  JavaVm() = delete;
};

}  // namespace dovrin::jni
