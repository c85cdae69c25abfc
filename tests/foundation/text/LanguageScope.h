// Sets the engine's locale for one test and puts the previous one back afterwards.
#pragma once

#include <string>

#include "platform/engine/scene/Application.h"

namespace dovrin {

class LanguageScope {
 public:
  explicit LanguageScope(const std::string& locale) : previous_(engine::Application::getLocale()) {
    engine::Application::setLocale(locale);
  }
  ~LanguageScope() { engine::Application::setLocale(previous_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  std::string previous_;
};

}  // namespace dovrin
