/*
 * Hands each event name straight to the Java analytics wrapper, with no queue and no answer on
 * this side.
 */
#include "services/bridges/KRMFlurryAnalyticsBridge.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;

}  // namespace

void KRMFlurryAnalyticsBridge::logEvent(const std::string& name) {
  JavaStaticMethod(java_class::kFlurryAnalytics, "logEvent", "(Ljava/lang/String;)V").callVoid(name);
}

}  // namespace dovrin
