#include "services/jni/JavaLog.h"

#include <cstdio>
#include <cstdlib>

namespace dovrin::jni {
namespace {

constexpr char kLevelMarks[] = {'D', 'I', 'W', 'E'};

bool debugWanted() {
  static const bool wanted = std::getenv("DOVRIN_DEBUG") != nullptr;
  return wanted;
}

}  // namespace

void log(LogLevel level, std::string_view tag, std::string_view text) {
  if (level == LogLevel::Debug && !debugWanted()) return;
  std::fprintf(stderr, "%c/%.*s: %.*s\n", kLevelMarks[static_cast<int>(level)], static_cast<int>(tag.size()),
               tag.data(), static_cast<int>(text.size()), text.data());
}

}  // namespace dovrin::jni
