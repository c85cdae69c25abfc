// Log lines of the Java boundary, through the engine's log, in the form "I/tag: text". Debug lines are
// written only when the environment variable DOVRIN_DEBUG is set.
#pragma once

#include <string_view>

namespace dovrin::jni {

enum class LogLevel { Debug, Info, Warning, Error };

void log(LogLevel level, std::string_view tag, std::string_view text);

}  // namespace dovrin::jni
