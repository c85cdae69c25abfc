/*
 * Both calls reach static Java methods without arguments: onClose on the activity class,
 * gotoPlayStore on the kGlView class, whose boolean is returned.
 */
#include "services/bridges/KRMActivityBridge.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;

}  // namespace

void KRMActivityBridge::onClose() { JavaStaticMethod(java_class::kActivity, "onClose", "()V").callVoid(); }

bool KRMActivityBridge::gotoPlayStore() {
  return JavaStaticMethod(java_class::kGlView, "gotoPlayStore", "()Z").callBoolean();
}

}  // namespace dovrin
