/*
 * Passes the frame loop's calls on to the Java main loop, keeping no state.
 */
#include "services/jni/JavaMainLoop.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin::jni {

int JavaMainLoop::drain() { return JavaStaticMethod(java_class::kMainLoop, "drain", "()I").callInt(); }

// The J in the signature is a 64-bit Java long, so the argument must stay std::int64_t; an int
// would pick another overload.
bool JavaMainLoop::await(std::int64_t milliseconds) {
  return JavaStaticMethod(java_class::kMainLoop, "await", "(J)Z").callBoolean(milliseconds);
}

}  // namespace dovrin::jni
