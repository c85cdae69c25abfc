// What the whole app costs against the floors of the same run. As processes of their own: a launch of
// `dovrin` to its splash drawn (the splash is the first frame) against a start of the bare host, and a
// minimised `dovrin`'s processor time against the bare host idling. In this process, the real host walks
// the app by touches, every frame drawn and finished: each screen change (from the touch until the new
// screen is current and drawn) in floor frames, a frame of the home screen against the floor with its draw
// calls, and the peak resident memory once a table is open against the bare host's. The home screen is the
// offline one; the online menus need the web and game services.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/FloorFrame.h"
#include "bench/Spawn.h"
#include "bench/Summary.h"
#include "bench/Walk.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "platform/host/Host.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/menus/KRMMainScreenController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "screens/start/KRMSplashController.h"

namespace {

constexpr int kStarts = 5;
constexpr double kMaxLaunchFloors = 2;
/// Seconds for a minimised process to settle after its start, then the seconds it is watched.
constexpr double kSettleSeconds = 2;
constexpr double kWatchSeconds = 4;
/// A minimised window may use at most this share of one core above the idle floor.
constexpr double kMinimisedSlack = 0.01;
constexpr int kLoopFramesPerSecond = 60;
constexpr double kMaxFrameFloors = 5;
constexpr int kMaxDrawCalls = 60;
constexpr double kMaxChangeFloors = 200;
constexpr double kMaxPeakFloors = 1.6;
constexpr int kFloorFrames = 61;
constexpr int kCompareFrames = 200;
/// Frames of play at the table before its peak is read.
constexpr int kTableFrames = 180;
constexpr char kTableSettingsButton[] = "Misc/settings.png";

/// The bare host's peak, from its first starts, which run while this process is small.
double bareHostPeakMebibytes = 0;

std::filesystem::path dataFolder(const char* name) { return std::filesystem::temp_directory_path() / name; }

void BM_LaunchToSplashAgainstBareHost(benchmark::State& state) {
  bench::drawOffscreen();
  const std::filesystem::path data = dataFolder("dovrin-launch-bench");
  double launch = 0, bare = 0;
  int starts = 0;
  for (auto _ : state) {
    const bench::Finished floor = bench::finish(bench::start("bare_host", {}));
    const bench::Finished app =
        bench::finish(bench::start("dovrin", {"--frames", "1", "--data", data.string()}));
    if (!floor.ok || !app.ok) return state.SkipWithError("a program did not start");
    bare += floor.milliseconds;
    launch += app.milliseconds;
    bareHostPeakMebibytes = std::max(bareHostPeakMebibytes, floor.peakMebibytes);
    ++starts;
  }
  std::filesystem::remove_all(data);
  state.counters["launch_ms"] = launch / starts;
  state.counters["bare_host_ms"] = bare / starts;
  state.counters["bare_host_peak_MiB"] = bareHostPeakMebibytes;
  bench::report({"launch to the splash drawn", launch / starts, "ms", bare / starts, "bare host start",
                 kMaxLaunchFloors});
}
BENCHMARK(BM_LaunchToSplashAgainstBareHost)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStarts)
    ->UseRealTime();

/// Processor seconds per wall second of each process over the same seconds, after both settled.
void BM_MinimisedProcessorTime(benchmark::State& state) {
  bench::drawOffscreen();
  const std::filesystem::path data = dataFolder("dovrin-minimised-bench");
  const double lifetime = kSettleSeconds + kWatchSeconds + 1;
  double minimised = 0, idle = 0;
  for (auto _ : state) {
    const bench::Process floor = bench::start("bare_host", {std::to_string(lifetime)});
    const bench::Process app =
        bench::start("dovrin", {"--minimised", "--frames",
                                std::to_string(static_cast<int>(lifetime * kLoopFramesPerSecond)), "--data",
                                data.string()});
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double floorBefore = bench::processorSeconds(floor.pid);
    const double appBefore = bench::processorSeconds(app.pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kWatchSeconds));
    idle = (bench::processorSeconds(floor.pid) - floorBefore) / kWatchSeconds;
    minimised = (bench::processorSeconds(app.pid) - appBefore) / kWatchSeconds;
    if (!bench::finish(floor).ok || !bench::finish(app).ok) return state.SkipWithError("a program failed");
  }
  std::filesystem::remove_all(data);
  state.counters["minimised_cpu_per_s"] = minimised;
  state.counters["idle_cpu_per_s"] = idle;
  bench::writeLine("minimised window, CPU s per s|" + bench::number(minimised) + "|" + bench::number(idle) +
                   " (bare host idle)|" + (idle > 0 ? bench::number(minimised / idle) : "-") +
                   "|<= floor + " + bench::number(kMinimisedSlack) + "|" +
                   (minimised <= idle + kMinimisedSlack ? "PASS" : "OVER"));
}
BENCHMARK(BM_MinimisedProcessorTime)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

double peakResidentMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  return 0;
}

/// A player who has seen the hints, so that none stands over the table.
void storeHintsSeen(const std::string& data) {
  std::filesystem::create_directories(data);
  engine::FileUtils::getInstance().setWritablePath(data);
  engine::Settings& settings = engine::Settings::getInstance();
  settings.setStringForKey(dovrin::setting::kShowHints, "0");
  settings.flush();
}

std::unique_ptr<dovrin::host::Host> bootHost(const std::string& data, std::string& error) {
  dovrin::host::HostOptions options;
  options.programDir = bench::programDir();
  options.dataDir = data;
  options.assetsDir = bench::programDir() + "/assets";
  options.language = "en";
  return dovrin::host::Host::boot(options, {}, &error);
}

/// The home screen's frame against the floor's, drawn in turn.
void reportHomeFrame(bench::Walk& walk) {
  double floor = 0, home = 0;
  for (int i = 0; i < kCompareFrames; ++i) {
    floor += walk.drawMilliseconds(/*floorOnly=*/true);
    home += walk.drawMilliseconds(/*floorOnly=*/false);
  }
  const int drawCalls = engine::Director::getInstance().getRenderer()->lastFrameStats().drawCalls;
  bench::report({"a frame of the offline home", home / kCompareFrames, "ms", floor / kCompareFrames,
                 "floor frame", kMaxFrameFloors});
  bench::reportCount("draw calls of the offline home", drawCalls, kMaxDrawCalls);
}

/// A change against the floor drawn right after it, under the same load of the machine.
void reportChange(const char* item, double milliseconds, bench::Walk& walk) {
  if (milliseconds < 0) return bench::writeLine(std::string(item) + "|never came|-|-|-|OVER");
  bench::report(
      {item, milliseconds, "ms", walk.floorMilliseconds(kFloorFrames), "floor frame", kMaxChangeFloors});
}

void BM_WalkThroughTheScreens(benchmark::State& state) {
  bench::drawOffscreen();
  // Alone, the walk starts the bare host itself, before this process grows.
  if (bareHostPeakMebibytes == 0)
    bareHostPeakMebibytes = bench::finish(bench::start("bare_host", {})).peakMebibytes;
  const std::filesystem::path data = dataFolder("dovrin-walk-bench");
  std::filesystem::remove_all(data);
  storeHintsSeen(data.string());
  std::string error;
  std::unique_ptr<dovrin::host::Host> host = bootHost(data.string(), error);
  if (!host) return state.SkipWithError(error.c_str());
  bench::Walk walk(std::move(host));
  walk.frame();  // the start scene runs from the first frame
  if (!walk.frameUntil([&] { return walk.on<dovrin::KRMSplashController>(); })) {
    return state.SkipWithError("the splash did not come");
  }
  state.counters["splash_peak_MiB"] = peakResidentMebibytes();
  walk.addFloor();
  state.counters["floor_ms"] = walk.floorMilliseconds(kFloorFrames);

  using dovrin::ImageId;
  using dovrin::localizedImagePath;
  for (auto _ : state) {
    reportChange("splash to sign-up",
                 walk.change([&] { return walk.tap(localizedImagePath(ImageId::LetsPlayButton)); },
                             [&] { return walk.on<dovrin::KRMSignUpScreenController>(); }),
                 walk);
    // The way home without an account: the offline button of the popup that a lost connection shows.
    reportChange("sign-up to home",
                 walk.change(
                     [] {
                       dovrin::navigate(dovrin::action::kOfflineMode);
                       return true;
                     },
                     [&] { return walk.on<dovrin::KRMMainScreenController>(); }),
                 walk);
    reportHomeFrame(walk);
    reportChange("home to offline settings",
                 walk.change([&] { return walk.tap(localizedImagePath(ImageId::PlayOffline)); },
                             [&] { return walk.on<dovrin::KRMOfflineSettingsViewController>(); }),
                 walk);
    reportChange("table opening",
                 walk.change([&] { return walk.tap(localizedImagePath(ImageId::PlayArrow)); },
                             [&] { return walk.atTable(); }),
                 walk);
    walk.frameUntil([] { return false; }, kTableFrames);
    const double peak = peakResidentMebibytes();
    state.counters["table_peak_MiB"] = peak;
    bench::report(
        {"peak memory at a table", peak, "MiB", bareHostPeakMebibytes, "bare host", kMaxPeakFloors});
    const std::string quit = localizedImagePath(ImageId::QuitGameButton);
    const std::string yes = localizedImagePath(ImageId::YesButton);
    walk.tap(kTableSettingsButton);
    walk.frameUntil([&] { return walk.shows(quit); });
    walk.tap(quit);
    walk.frameUntil([&] { return walk.shows(yes); });
    reportChange("back from the table",
                 walk.change([&] { return walk.tap(yes); },
                             [&] { return !walk.table() && walk.root()->getUIHolder()->isVisible(); }),
                 walk);
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_WalkThroughTheScreens)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
