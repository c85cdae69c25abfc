// What a table frame costs against the floor of the same run: an offline table with a hand of thirteen,
// the contract shown and four cards on the table, drawn in turn with one opaque picture that fills the
// frame. It reports both times, their ratio, the draw calls of a table frame and the pictures uploaded by
// a table frame in which nothing changed; it fails when a frame costs more than five floors, takes more
// than sixty draw calls or uploads anything unchanged.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FloorFrame.h"
#include "bench/Summary.h"
#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/backend/window/Window.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/host/Host.h"
#include "services/lobby/KRMLobby.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"

namespace {

constexpr double kMaxFloors = 5;
constexpr int kMaxDrawCalls = 60;
constexpr int kWarmFrames = 30;
constexpr float kFrame = 1.0f / 60;
/// The messages that set the table mid-trick: the seats, the hand, the contract, four played cards.
const std::vector<std::string> kMidTrick = {
    "6,5000,404,404,404",
    "7,0,AS,KS,QS,JS,10S,AH,KH,QH,AD,KD,AC,KC,QC",
    "5,1,9,S",
    "10002,1,9",
    "10003,1,9S",
    "10003,2,2S",
    "10003,3,5S",
    "10003,0,AS",
};

std::string programDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

/// One drawn and finished frame, in milliseconds.
double drawMilliseconds(dovrin::host::Host& host) {
  const auto start = std::chrono::steady_clock::now();
  engine::Director::getInstance().drawScene();
  host.window().present();
  // An offscreen surface never shows its frames, so without this the driver need never draw them.
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_MidTrickFrameAgainstFloor(benchmark::State& state) {
  bench::drawOffscreen();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "dovrin-table-bench";
  dovrin::host::HostOptions options;
  options.programDir = programDir();
  options.dataDir = data.string();
  options.assetsDir = programDir() + "/assets";
  options.language = "en";
  std::string error;
  std::unique_ptr<dovrin::host::Host> host = dovrin::host::Host::boot(options, {}, &error);
  if (!host) return state.SkipWithError(error.c_str());

  host->frame(kFrame, /*draw=*/false);  // the start scene runs from the first frame
  engine::Director& director = engine::Director::getInstance();
  engine::Scene* scene = director.getRunningScene();
  if (!scene) return state.SkipWithError("the host shows no scene");
  engine::Ref<engine::LayerColor> viewPort = engine::LayerColor::create({0, 0, 0, 255}, 480, 320);
  scene->addChild(viewPort);
  engine::Ref<engine::Sprite> floor = engine::Sprite::createWithTexture(
      engine::Texture2D::create(bench::framePicture(director.getFrameSize())));
  floor->setBlendMode(engine::BlendMode::Opaque);
  floor->setPosition(engine::Director::kDesignSize.width / 2, engine::Director::kDesignSize.height / 2);
  scene->addChild(floor, 1);

  engine::Ref<dovrin::KRMLobby> lobby = dovrin::KRMLobby::create();
  lobby->setupOfflineMode();
  lobby->initOfflineLobby(31, "Player", 1, viewPort.get());
  dovrin::KRMGameEngine* table = lobby->getFacade()->getGameEngine();
  table->stopPoller();  // the table shows what the messages say, and nothing else moves it
  for (const std::string& message : kMidTrick) table->addMessageToQueue(message);
  while (!table->getMessageQueue().empty()) table->checkMessages();
  for (int i = 0; i < kWarmFrames; ++i) host->frame(kFrame, /*draw=*/true);

  double floorTotal = 0;
  double tableTotal = 0;
  int frames = 0;
  for (auto _ : state) {
    floor->setVisible(true);
    viewPort->setVisible(false);
    floorTotal += drawMilliseconds(*host);
    floor->setVisible(false);
    viewPort->setVisible(true);
    tableTotal += drawMilliseconds(*host);
    ++frames;
  }
  const engine::Renderer::Stats stats = director.getRenderer()->lastFrameStats();
  drawMilliseconds(*host);
  const int unchangedUploads = director.getRenderer()->lastFrameStats().textureUploads;
  const double ratio = tableTotal / floorTotal;
  state.counters["floor_ms"] = floorTotal / frames;
  state.counters["table_ms"] = tableTotal / frames;
  state.counters["floors"] = ratio;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["unchanged_uploads"] = unchangedUploads;
  bench::report(
      {"a frame mid-trick", tableTotal / frames, "ms", floorTotal / frames, "floor frame", kMaxFloors});
  bench::reportCount("draw calls mid-trick", stats.drawCalls, kMaxDrawCalls);
  lobby->quitGame();
  lobby.reset();
  host.reset();
  std::filesystem::remove_all(data);
  if (ratio > kMaxFloors || stats.drawCalls > kMaxDrawCalls || unchangedUploads > 0) {
    std::fprintf(stderr, "over budget: %.2f floors, %d draw calls, %d uploads\n", ratio, stats.drawCalls,
                 unchangedUploads);
    state.SkipWithError("a table frame is over its budget");
  }
}
BENCHMARK(BM_MidTrickFrameAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
