// The bridge to the app's language, which the engine reports to the game.
#pragma once

#include <string>

namespace dovrin {

class KRMLanguageSettingsBridge {
 public:
  /// "en" or "ar".
  static void setLanguage(const std::string& code);
  /// Non-zero when the device can show Arabic.
  static int isArabicSupported();

  KRMLanguageSettingsBridge() = delete;
};

}  // namespace dovrin
