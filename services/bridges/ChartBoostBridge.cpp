/*
 * Each of the five calls runs the static Java method of the same name on the activity class. The
 * name is passed as text, so the compiler does not notice a rename in Java.
 */
#include "services/bridges/ChartBoostBridge.h"

#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

void show(const char* method) { jni::JavaStaticMethod(java_class::kActivity, method, "()V").callVoid(); }

}  // namespace

void ChartBoostBridge::showChartBoostAdEvent1() { show("showChartBoostAdEvent1"); }
void ChartBoostBridge::showChartBoostAdEvent2() { show("showChartBoostAdEvent2"); }
void ChartBoostBridge::showChartBoostAdEvent3() { show("showChartBoostAdEvent3"); }
void ChartBoostBridge::showChartBoostAdEvent4() { show("showChartBoostAdEvent4"); }
void ChartBoostBridge::showChartBoostAdEvent5() { show("showChartBoostAdEvent5"); }

}  // namespace dovrin
