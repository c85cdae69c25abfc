// The bridge to the settings that the host hands to the Java side: values of the build and of the machine
// it runs on (a default host, a fixed word), read when used, so that a host or a test may change them.
#pragma once

#include <string>
#include <string_view>

namespace dovrin {

class KRMAppSettingsBridge {
 public:
  /// The setting's text, or `fallback` when it is not set or empty.
  static std::string text(std::string_view name, std::string_view fallback);

  KRMAppSettingsBridge() = delete;
};

}  // namespace dovrin
