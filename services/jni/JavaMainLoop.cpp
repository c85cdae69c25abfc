#include "services/jni/JavaMainLoop.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin::jni {

int JavaMainLoop::drain() { return JavaStaticMethod(java_class::kMainLoop, "drain", "()I").callInt(); }

bool JavaMainLoop::await(std::int64_t milliseconds) {
  return JavaStaticMethod(java_class::kMainLoop, "await", "(J)Z").callBoolean(milliseconds);
}

std::string JavaMainLoop::takeToast() {
  return JavaStaticMethod(java_class::kDesktop, "takeToast", "()Ljava/lang/String;").callString();
}

std::string JavaMainLoop::takeClipboardText() {
  return JavaStaticMethod(java_class::kDesktop, "takeClipboardText", "()Ljava/lang/String;").callString();
}

bool JavaMainLoop::closeRequested() {
  return JavaStaticMethod(java_class::kDesktop, "isCloseRequested", "()Z").callBoolean();
}

}  // namespace dovrin::jni
