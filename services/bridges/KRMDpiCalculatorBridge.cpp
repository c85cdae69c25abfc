/*
 * Each function asks one static Java method and returns its number unchanged; nothing is cached
 * here. The two screen queries go to the DPI calculator class, the others to the activity class.
 */
#include "services/bridges/KRMDpiCalculatorBridge.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;

}  // namespace

int KRMDpiCalculatorBridge::calculateDPI() {
  // The signature and the call must agree: "()I" goes with callInt and "()D" with callDouble.
  return JavaStaticMethod(java_class::kDpiCalculator, "calculateDPIValue", "()I").callInt();
}

int KRMDpiCalculatorBridge::screenSize() {
  return JavaStaticMethod(java_class::kDpiCalculator, "calculateScreenLayout", "()I").callInt();
}

double KRMDpiCalculatorBridge::checkVersion() {
  return JavaStaticMethod(java_class::kActivity, "checkVersion", "()D").callDouble();
}

double KRMDpiCalculatorBridge::getCurrentVersion() {
  return JavaStaticMethod(java_class::kActivity, "getCurrentVersion", "()D").callDouble();
}

double KRMDpiCalculatorBridge::startVibrator() {
  return JavaStaticMethod(java_class::kActivity, "startVibrator", "()D").callDouble();
}

int KRMDpiCalculatorBridge::checkNotifClick() {
  // A missing answer reads as 0, which differs from the -1 of no notification.
  return JavaStaticMethod(java_class::kActivity, "checkNotifClick", "()I").callInt();
}

int KRMDpiCalculatorBridge::checkNotifClickMember() {
  return JavaStaticMethod(java_class::kActivity, "checkNotifClickMember", "()I").callInt();
}

}  // namespace dovrin
