// The engine's debug log: one line per call, fmt-style, on standard error. Tests install hooks to see the
// lines and to fail when a named asset (a picture, a sound, a font file) is missing or damaged.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Receives each finished log line (without the trailing newline).
using LogSink = std::function<void(std::string_view line)>;
/// Receives the name of an asset that could not be found or decoded.
using MissingAssetHook = std::function<void(std::string_view name)>;

/// Writes one line to the log.
void logLine(std::string_view line);

/// Formats and writes one line: `engine::log("loaded {} in {} ms", name, ms)`.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
  logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs "<what> missing or damaged: <name>" and tells the missing-asset hook.
void logMissingAsset(std::string_view what, std::string_view name);

/// Replaces where lines go (null restores standard error). Returns the previous sink.
LogSink setLogSink(LogSink sink);
/// Installs the hook that hears of every missing asset (null removes it). Returns the previous hook.
MissingAssetHook setMissingAssetHook(MissingAssetHook hook);

}  // namespace engine
