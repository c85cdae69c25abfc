/*
 * Forwards screen names and labelled events to the Java analytics wrapper and expects no answer.
 */
#include "services/bridges/KRMGoogleAnalyticsBridge.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;

}  // namespace

void KRMGoogleAnalyticsBridge::logScreens(const std::string& name) {
  JavaStaticMethod(java_class::kGoogleAnalytics, "logScreens", "(Ljava/lang/String;)V").callVoid(name);
}

void KRMGoogleAnalyticsBridge::logEvents(const std::string& label, const std::string& category) {
  // Both arguments are strings, so swapping them would still compile; the label has to come first.
  JavaStaticMethod(java_class::kGoogleAnalytics, "logEvents", "(Ljava/lang/String;Ljava/lang/String;)V")
      .callVoid(label, category);
}

}  // namespace dovrin
