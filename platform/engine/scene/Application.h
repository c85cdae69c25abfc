// The program's application object: the game derives from it to launch, to go to the background and to
// come back. It also knows the current language, which follows the locale that the platform sets.
#pragma once

#include <string>

namespace engine {

/// Language codes, as the game stores and compares them.
namespace language {
inline constexpr int kEnglish = 0;
inline constexpr int kOther = 1;
inline constexpr int kArabic = 11;
}  // namespace language

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// The live application object, or null.
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  /// Launches the game; returns false when it refused.
  bool run() { return applicationDidFinishLaunching(); }
  void setAnimationInterval(double seconds);

  /// The language of the current locale: English, Arabic or another one.
  static int getCurrentLanguage();
  /// Sets the locale, as "en", "ar" or "ar_EG.UTF-8"; at start it comes from the environment.
  static void setLocale(const std::string& locale);
  static const std::string& getLocale();
};

}  // namespace engine
