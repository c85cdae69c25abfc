// The bridge to the Java HTTP transport of the friend-list loader: 10 loader slots and a loading flag of its
// own. The Java side answers each request in its slot with one reply or one error.
#pragma once

#include "services/bridges/HttpBridge.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {

class KRMFriendListFetcherBridge
    : public HttpBridge<java_class::kFriendListFetcher, /*SlotCount=*/10, /*LogsReplies=*/false> {};

}  // namespace dovrin
