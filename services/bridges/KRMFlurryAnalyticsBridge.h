// The bridge to the second analytics service, which takes event names only.
#pragma once

#include <string>

namespace dovrin {

class KRMFlurryAnalyticsBridge {
 public:
  static void logEvent(const std::string& name);

  KRMFlurryAnalyticsBridge() = delete;
};

}  // namespace dovrin
