// The two language buttons that the sign-up and the home screens show: "العربية" and "English", the label of
// the current language in yellow, both only where the device can show Arabic. A tap on the other language
// switches the app to it and asks for the screen again in it.
#pragma once

#include "foundation/kit/KRMButton.h"
#include "platform/engine/base/Color.h"
#include "platform/engine/scene/Node.h"

namespace dovrin {

class LanguageButtons {
 public:
  static constexpr const char* kArabicName = "العربية";
  static constexpr const char* kEnglishName = "English";
  static constexpr float kArabicNameSize = 16;
  static constexpr float kEnglishNameSize = 18;
  static constexpr engine::Color3B kCurrentColor{255, 255, 0};

  /// Adds both to `parent`; each tap runs the handler of its language.
  static LanguageButtons add(engine::Node& parent, KRMButton::Callback onArabic,
                             KRMButton::Callback onEnglish);
  /// Switches to the language unless it is the current one (the Java side, a "languageChanged" request and
  /// the stored choice); in either case stores that the player chose with a language button.
  static void choose(bool arabic);

  engine::Ref<KRMButton> arabic;
  engine::Ref<KRMButton> english;
};

}  // namespace dovrin
