/*
 * Reads a setting as a Java system property and substitutes the caller's fallback for an empty
 * answer.
 */
#include "services/bridges/KRMAppSettingsBridge.h"

#include "services/jni/JavaCall.h"

namespace dovrin {

std::string KRMAppSettingsBridge::text(std::string_view name, std::string_view fallback) {
  // Only the description of the call is static; the property is looked up again each time.
  static constexpr jni::JavaStaticMethod kGetProperty("java/lang/System", "getProperty",
                                                      "(Ljava/lang/String;)Ljava/lang/String;");
  std::string value = kGetProperty.callString(std::string(name));
  return value.empty() ? std::string(fallback) : value;
}

}  // namespace dovrin
