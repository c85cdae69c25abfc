// The bridge to the Java HTTP transport of the REST loaders: 15 loader slots, one loading flag for all.
// The Java side answers each request in its slot with one reply or one error.
#pragma once

#include "services/bridges/HttpBridge.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {

class KRMAndHttpClient : public HttpBridge<java_class::kHttpPost, /*SlotCount=*/15, /*LogsReplies=*/true> {};

}  // namespace dovrin
