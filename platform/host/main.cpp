// dovrin: plays the game in a window.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/engine/scene/Director.h"
#include "platform/host/Host.h"
#include "platform/host/HostOptions.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A frame never advances the game by more than this, however long the machine stalled.
constexpr double kLongestFrame = 0.25;
// Exit status for a command line that does not parse; a failed boot or an unsaved screenshot exits
// with 1.
constexpr int kUsageError = 2;

// Follows Linux's /proc/self/exe link to the running program; when it cannot be read, "." stands
// in and nothing is thrown.
std::string programDir() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

/// Runs frames on the real clock until the window closes or the frame count is reached.
void run(dovrin::host::Host& host, const dovrin::host::HostOptions& options) {
  const engine::Director& director = engine::Director::getInstance();
  Clock::time_point last = Clock::now();
  for (long frame = 1; host.pollInput(); ++frame) {
    const Clock::time_point now = Clock::now();
    // After a 3 s stall the game advances by 0.25 s and the other 2.75 s are dropped, since last
    // moves on to now regardless.
    const double dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
    last = now;
    host.frame(static_cast<float>(dt), /*draw=*/true);
    // Frames count from 1, so a limit of 3 returns after the third is drawn, without a final
    // sleep; 0 or less sets no limit.
    if (options.frames > 0 && frame >= options.frames) return;
    const auto interval = std::chrono::duration<double>(director.getAnimationInterval());
    // The deadline counts from the frame's start, so a 16 ms interval after 5 ms of work sleeps
    // about 11 ms, and a late frame does not sleep.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(interval));
  }
}

}  // namespace

int main(int argc, char** argv) {
  using dovrin::host::ParsedCommandLine;
  const ParsedCommandLine parsed =
      dovrin::host::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), programDir());
  if (parsed.outcome == ParsedCommandLine::Outcome::Help) {
    std::fputs(dovrin::host::usage().c_str(), stdout);
    return 0;
  }
  if (parsed.outcome == ParsedCommandLine::Outcome::Error) {
    std::fprintf(stderr, "dovrin: %s\n%s", parsed.error.c_str(), dovrin::host::usage().c_str());
    return kUsageError;
  }
  std::string error;
  std::unique_ptr<dovrin::host::Host> host = dovrin::host::Host::boot(parsed.options, {}, &error);
  if (!host) {
    std::fprintf(stderr, "dovrin: %s\n", error.c_str());
    return 1;
  }
  run(*host, parsed.options);
  // Runs after the last frame, and captures only when a path was given.
  if (!parsed.options.screenshot.empty() && !host->capture().saveToFile(parsed.options.screenshot)) {
    std::fprintf(stderr, "dovrin: cannot save the screenshot to %s\n", parsed.options.screenshot.c_str());
    return 1;
  }
  return 0;
}
