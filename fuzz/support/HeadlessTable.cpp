#include "fuzz/support/HeadlessTable.h"

#include <filesystem>

#include "foundation/startup/GameUtils.h"
#include "foundation/startup/tagResource.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "table/client/KRMGameEngine.h"

namespace dovrin::fuzz {
namespace {

constexpr int kScore = 31;
constexpr int kTurnTime = 20;
constexpr int kGameType = 1;

engine::Scene& runningScene() {
  static const engine::Ref<engine::Scene> scene = [] {
    engine::Ref<engine::Scene> made = engine::Scene::create();
    engine::Director::getInstance().runWithScene(made);
    return made;
  }();
  return *scene;
}

}  // namespace

void prepare() {
  static const bool done = [] {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(DOVRIN_FUZZ_ASSETS);
    files.setWritablePath((std::filesystem::temp_directory_path() / "dovrin_table_fuzz").string() + "/");
    files.setSearchPaths({kLargeResource.directory});
    engine::Director& director = engine::Director::getInstance();
    director.setDesignResolutionSize({kDesignResolutionSize.width, kDesignResolutionSize.height});
    director.setContentScaleFactor(GameUtils::contentScaleFor(kLargeResource));
    runningScene();
    HeadlessLobby::step(1);
    return true;
  }();
  (void)done;
}

void HeadlessLobby::step(int frames) {
  for (int frame = 0; frame < frames; ++frame)
    engine::Director::getInstance().tick(KRMGameEngine::kPumpInterval);
}

HeadlessLobby::HeadlessLobby(LobbyMode mode)
    : mode_(mode),
      viewPort_(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 480, 320)),
      lobby_(KRMLobby::create()) {
  runningScene().addChild(viewPort_);
  if (mode == LobbyMode::Online) {
    lobby_->setupOnlineMode();
  } else {
    lobby_->setupLocalMode();
    if (mode == LobbyMode::WifiClient) lobby_->setRouter(nullptr);
  }
  const int member = mode == LobbyMode::WifiHost ? 5000 : kMemberId;
  lobby_->initWithHost("127.0.0.1", 9650, member, "Ali", viewPort_.get(), false, 1, 0);
}

HeadlessLobby::~HeadlessLobby() {
  lobby_->quitGame();
  lobby_ = nullptr;
  step(1);
  viewPort_->removeFromParent();
}

bool HeadlessLobby::openTable() {
  switch (mode_) {
    case LobbyMode::Online:
      lobby_->createGame(kScore, kTurnTime, std::to_string(GameSettings::kNoPassword), "", 0, kGameType);
      lobby_->OnData(nullptr, "-10,550,CreateGameGranted," + std::to_string(kGameId) + ";");
      break;
    case LobbyMode::WifiClient:
      lobby_->instantPlay(kScore, 0, "0", "", kGameType);
      lobby_->OnData(nullptr, "-10,553,12345,Seat1;200,5001,12345;");
      break;
    case LobbyMode::WifiHost:
      // The room server's grant reaches the host as it reaches every device of the room.
      lobby_->createGame(kScore, 0, std::to_string(GameSettings::kNoPassword), "", 1, kGameType);
      lobby_->OnData(nullptr, "-10,550,CreateGameGranted,12345;");
      break;
  }
  return lobby_->getFacade() != nullptr;
}

}  // namespace dovrin::fuzz

// Fontconfig and Pango keep their configuration and font map, and GLib its type records, until the process
// ends: the labels of the first table make them, and nothing of the game's is kept there.
// The sanitizer runtime looks this hook up by its reserved name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n";
}
