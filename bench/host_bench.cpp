// The floor that the game's own figures are measured against: drawing one opaque picture that fills the
// frame, and starting the bare host (its window, its Java machine and the start scene) up to its first
// frame. Both run offscreen with a silent sound driver.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FloorFrame.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/backend/window/Window.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/sprites/Sprite.h"

extern char** environ;

namespace {

using bench::drawOffscreen;
using bench::framePicture;

constexpr double kKibibytesPerMebibyte = 1024;

std::string programDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

/// Starts `dovrin` for one frame; false when it failed. `peakKibibytes` gets its peak resident memory, which
/// counts this process's own as it was when the child started: so this runs first, while it is small.
bool startBareHost(const std::string& data, long& peakKibibytes) {
  std::vector<std::string> texts = {programDir() + "/dovrin", "--frames", "1", "--data", data};
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return false;
  peakKibibytes = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_BareHostStart(benchmark::State& state) {
  drawOffscreen();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "dovrin-bench-data";
  long peak = 0;
  for (auto _ : state) {
    if (!startBareHost(data.string(), peak)) return state.SkipWithError("dovrin did not start");
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / kKibibytesPerMebibyte;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_BareHostStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_OpaqueFullScreenPicture(benchmark::State& state) {
  drawOffscreen();
  std::string error;
  engine::Window::Options options;
  options.vsync = false;
  std::unique_ptr<engine::Window> window = engine::Window::open(options, &error);
  if (!window) return state.SkipWithError(error.c_str());
  engine::Director& director = engine::Director::getInstance();
  director.reset();
  const engine::Size pixels = window->drawableSize();
  director.setFrameSize(pixels);
  director.setContentScaleFactor(pixels.width / engine::Director::kDesignSize.width);
  director.setRenderer(&window->renderer());
  engine::Ref<engine::Scene> scene = engine::Scene::create();
  engine::Ref<engine::Sprite> picture =
      engine::Sprite::createWithTexture(engine::Texture2D::create(framePicture(pixels)));
  picture->setBlendMode(engine::BlendMode::Opaque);
  picture->setPosition(engine::Director::kDesignSize.width / 2, engine::Director::kDesignSize.height / 2);
  scene->addChild(picture);
  director.runWithScene(scene);
  director.tick(0);
  for (auto _ : state) {
    director.drawScene();
    window->present();
    // An offscreen surface never shows its frames, so without this the driver need never draw them.
    glFinish();
  }
  state.counters["pixels"] = pixels.width * pixels.height;
  director.reset();
  director.setRenderer(nullptr);
}
BENCHMARK(BM_OpaqueFullScreenPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
