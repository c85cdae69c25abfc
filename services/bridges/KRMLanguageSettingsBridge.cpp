#include "services/bridges/KRMLanguageSettingsBridge.h"

#include "platform/engine/scene/Application.h"
#include "services/jni/JavaCall.h"
#include "services/jni/JavaClasses.h"

namespace dovrin {
namespace {

using jni::JavaStaticMethod;

}  // namespace

void KRMLanguageSettingsBridge::setLanguage(const std::string& code) {
  JavaStaticMethod(java_class::kLanguageSettings, "setLanguage", "(Ljava/lang/String;)V").callVoid(code);
  // The engine speaks the new language at once, so that a screen built right after is built in it.
  engine::Application::setLocale(code);
}

int KRMLanguageSettingsBridge::isArabicSupported() {
  const int supported = JavaStaticMethod(java_class::kLanguageSettings, "isArabicSupported", "()I").callInt();
  jni::log(jni::LogLevel::Debug, "Language", "Arabic supported: " + std::to_string(supported));
  return supported;
}

}  // namespace dovrin
