// The floor that the game's own figures are measured against: drawing one opaque picture that fills the
// frame, and starting the bare host (its window and its Java machine, the game not started) up to its
// first frame. Both run offscreen with a silent sound driver.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/FloorFrame.h"
#include "bench/Spawn.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/backend/window/Window.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/sprites/Sprite.h"

namespace {

using bench::drawOffscreen;
using bench::framePicture;

void BM_BareHostStart(benchmark::State& state) {
  drawOffscreen();
  double peak = 0;
  for (auto _ : state) {
    const bench::Finished started = bench::finish(bench::start("bare_host", {}));
    if (!started.ok) return state.SkipWithError("bare_host did not start");
    peak = started.peakMebibytes;
  }
  state.counters["peak_MiB"] = peak;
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
