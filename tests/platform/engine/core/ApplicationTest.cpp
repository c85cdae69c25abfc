/*
 * Checks how a locale string is turned into a language code, going by its language part whatever
 * region or encoding follows. "C" counts as English, and French stands for the languages that are
 * neither English nor Arabic.
 */
#include <gtest/gtest.h>

#include "platform/engine/scene/Application.h"

namespace engine {
namespace {

TEST(Application, TheCurrentLanguageFollowsTheLocale) {
  // The locale is shared by the whole process, so it is kept here and put back at the end for the
  // tests that follow.
  const std::string before = Application::getLocale();
  struct Case {
    const char* locale;
    int language;
  };
  const Case cases[] = {{"en", language::kEnglish},         {"en_GB.UTF-8", language::kEnglish},
                        {"C.UTF-8", language::kEnglish},    {"ar", language::kArabic},
                        {"ar_EG.UTF-8", language::kArabic}, {"fr_FR", language::kOther}};
  for (const Case& c : cases) {
    Application::setLocale(c.locale);
    EXPECT_EQ(Application::getCurrentLanguage(), c.language) << c.locale;
  }
  Application::setLocale(before);
}

}  // namespace
}  // namespace engine
