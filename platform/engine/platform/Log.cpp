/*
 * Sends lines to a replaceable sink or standard error, with one mutex guarding both the sink and
 * the missing-asset hook.
 */
#include "platform/engine/platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// The HTTP worker logs too, so the sinks are guarded.
std::mutex& logMutex() {
  static std::mutex mutex;
  return mutex;
}
LogSink& sink() {
  static LogSink sink;
  return sink;
}
MissingAssetHook& missingAssetHook() {
  static MissingAssetHook hook;
  return hook;
}

}  // namespace

void logLine(std::string_view line) {
  // The lock is held while the sink runs, so lines arrive one at a time; a sink must not log or
  // call the setters, as the mutex is not recursive.
  std::lock_guard lock(logMutex());
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logMissingAsset(std::string_view what, std::string_view name) {
  log("{} missing or damaged: {}", what, name);
  // Copied under the lock but called outside it, so the hook may log.
  MissingAssetHook hook;
  {
    std::lock_guard lock(logMutex());
    hook = missingAssetHook();
  }
  if (hook) hook(name);
}

LogSink setLogSink(LogSink replacement) {
  std::lock_guard lock(logMutex());
  return std::exchange(sink(), std::move(replacement));
}

MissingAssetHook setMissingAssetHook(MissingAssetHook hook) {
  std::lock_guard lock(logMutex());
  return std::exchange(missingAssetHook(), std::move(hook));
}

}  // namespace engine
