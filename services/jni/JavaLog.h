// Log lines of the Java boundary, on standard error, in the form "I/tag: text". Debug lines appear only
// when the environment variable DOVRIN_DEBUG is set.
#pragma once

#include <string_view>

namespace dovrin::jni {

enum class LogLevel { Debug, Info, Warning, Error };

void log(LogLevel level, std::string_view tag, std::string_view text);

}  // namespace dovrin::jni
