/*
 * Adds the two language buttons to a screen and carries out a choice between them. Both buttons
 * are always created, and hidden where Arabic is not supported, so the returned pair has the same
 * shape on every device.
 */
#include "screens/settings/LanguageButtons.h"

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "services/bridges/KRMLanguageSettingsBridge.h"

namespace dovrin {
namespace {

/// The stored language choices.
constexpr int kStoredEnglish = 0;
// These numbers are kept in the player's settings, so renumbering them would change the meaning of
// choices already stored.
constexpr int kStoredArabic = 1;

engine::Ref<KRMButton> addButton(engine::Node& parent, const char* name, float size, bool current, bool shown,
                                 KRMButton::Callback onTap) {
  engine::Ref<engine::Label> label = appLabel(name, size);
  if (current) label->setColor(LanguageButtons::kCurrentColor);
  engine::Ref<KRMButton> button = KRMButton::buttonWithLabel(label, std::move(onTap));
  button->setVisible(shown);
  // A hidden button has its touch turned off too.
  button->setTouchEnabled(shown);
  parent.addChild(button);
  return button;
}

}  // namespace

LanguageButtons LanguageButtons::add(engine::Node& parent, KRMButton::Callback onArabic,
                                     KRMButton::Callback onEnglish) {
  const bool shown = KRMLanguageSettingsBridge::isArabicSupported() != 0;
  return {addButton(parent, kArabicName, kArabicNameSize, isArabic(), shown, std::move(onArabic)),
          addButton(parent, kEnglishName, kEnglishNameSize, !isArabic(), shown, std::move(onEnglish))};
}

void LanguageButtons::choose(bool arabic) {
  engine::Settings& settings = engine::Settings::getInstance();
  // Choosing the current language skips the switch and the request, and leaves the stored language
  // number untouched.
  if (isArabic() != arabic) {
    KRMLanguageSettingsBridge::setLanguage(arabic ? "ar" : "en");
    navigate(action::kLanguageChanged);
    settings.setIntegerForKey(setting::kLanguage, arabic ? kStoredArabic : kStoredEnglish);
  }
  settings.setBoolForKey(setting::kLanguageButton, true);
  // One flush covers both values.
  settings.flush();
}

}  // namespace dovrin
