/*
 * Asks Java anew for the connection state on each call and keeps no copy, so an answer holds only
 * for the moment it was given.
 */
#include "services/bridges/KRMNetworkConnectionBridge.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;

}  // namespace

bool KRMNetworkConnectionBridge::isNetworkConnected() {
  return JavaStaticMethod(java_class::kConnectionChecker, "isNetworkAvailable", "()Z").callBoolean();
}

bool KRMNetworkConnectionBridge::isWifiConnected() {
  return JavaStaticMethod(java_class::kConnectionChecker, "isWifiAvailable", "()Z").callBoolean();
}

double KRMNetworkConnectionBridge::support() {
  // Goes to the activity class, not the connection checker, and is called for its effect.
  return JavaStaticMethod(java_class::kActivity, "support", "()D").callDouble();
}

}  // namespace dovrin
