// The bridge to the analytics of screens and events.
#pragma once

#include <string>

namespace dovrin {

class KRMGoogleAnalyticsBridge {
 public:
  static void logScreens(const std::string& name);
  /// Label, then category ("action_log", "button_click", "App_launch").
  static void logEvents(const std::string& label, const std::string& category);

  KRMGoogleAnalyticsBridge() = delete;
};

}  // namespace dovrin
