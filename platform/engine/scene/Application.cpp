/*
 * Keeps a pointer to the live application object and one locale string for the whole program. The
 * string comes from the environment on first use and can be replaced later; the language code is
 * worked out from it at each call, so a new locale counts at once.
 */
#include "platform/engine/scene/Application.h"

#include <cassert>
#include <cstdlib>

#include "platform/engine/scene/Director.h"

namespace engine {
namespace {

Application* current = nullptr;

std::string& locale() {
  static std::string value = [] {
    // The first variable that is set and not empty wins, so LC_ALL overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* set = std::getenv(name);
      if (set && *set) return std::string(set);
    }
    return std::string("en");
  }();
  return value;
}

}  // namespace

Application::Application() {
  assert(!current && "one application object at a time");
  current = this;
}

Application::~Application() { current = nullptr; }

Application* Application::getInstance() { return current; }

void Application::setAnimationInterval(double seconds) {
  Director::getInstance().setAnimationInterval(seconds);
}

int Application::getCurrentLanguage() {
  const std::string& code = locale();
  const std::string prefix = code.substr(0, 2);
  if (prefix == "ar") return language::kArabic;
  if (prefix == "en" || code == "C" || code.starts_with("C.") || code == "POSIX") return language::kEnglish;
  return language::kOther;
}

void Application::setLocale(const std::string& value) { locale() = value; }

const std::string& Application::getLocale() { return locale(); }

}  // namespace engine
