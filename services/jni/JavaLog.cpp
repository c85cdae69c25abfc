/*
 * Writes log lines through the engine's log; the debug switch is read once, at the first debug
 * line, and then kept.
 */
#include "services/jni/JavaLog.h"

#include <cstdlib>

#include "platform/engine/platform/Log.h"

namespace dovrin::jni {
namespace {

// Indexed by the value of LogLevel, so the order must match: Warning is 2 and gives 'W'.
constexpr char kLevelMarks[] = {'D', 'I', 'W', 'E'};

bool debugWanted() {
  static const bool wanted = std::getenv("DOVRIN_DEBUG") != nullptr;
  return wanted;
}

}  // namespace

void log(LogLevel level, std::string_view tag, std::string_view text) {
  if (level == LogLevel::Debug && !debugWanted()) return;
  engine::log("{}/{}: {}", kLevelMarks[static_cast<int>(level)], tag, text);
}

}  // namespace dovrin::jni
