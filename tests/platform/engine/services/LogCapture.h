// Collects the engine's log lines and the names of missing assets while it lives, and restores the previous
// sink and hook afterwards.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/platform/Log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture()
      : previousSink_(setLogSink([this](std::string_view line) {
          std::lock_guard lock(mutex_);
          lines_.emplace_back(line);
        })),
        previousHook_(setMissingAssetHook([this](std::string_view name) {
          std::lock_guard lock(mutex_);
          missing_.emplace_back(name);
        })) {}
  ~LogCapture() {
    setLogSink(std::move(previousSink_));
    setMissingAssetHook(std::move(previousHook_));
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> missing() const {
    std::lock_guard lock(mutex_);
    return missing_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> missing_;
  LogSink previousSink_;
  MissingAssetHook previousHook_;
};

}  // namespace engine::testing
