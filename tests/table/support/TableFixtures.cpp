/*
 * Builds tables around a real lobby and drives them by alternating short waits with single frames.
 * The base owns the app, the view port and the lobby; each fixture sets the lobby's mode before
 * initialising it with the view port. Waits go through waitFor, whose idle step the online fixture
 * overrides to watch its socket as well. Requests go out through the lobby, and a grant counts as
 * complete once the lobby has a facade. The notification log records posts independently of the
 * tables.
 */
#include "tests/table/support/TableFixtures.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "rules/room/ELocalRouter.h"
#include "services/jni/JavaMainLoop.h"
#include "table/client/KRMDovrinFacade.h"

namespace dovrin::test {
namespace {

/// Above whatever the stage shows.
constexpr int kOnTop = 1000;
constexpr float kTableWidth = 480, kTableHeight = 320;
constexpr const char* kLoopbackHost = "127.0.0.1";
/// How long one wait between two frames may block.
constexpr int kWaitSliceMs = 5;
constexpr int kScore = 31, kTurnTime = 20, kGameType = 1;

engine::Ref<CountingLobby> orCounting(engine::Ref<CountingLobby> lobby) {
  return lobby ? std::move(lobby) : engine::create<CountingLobby>();
}

}  // namespace

// The app is the first member, so it is booted before the layer and the lobby are created, and it
// is destroyed after them.
TableBase::TableBase(const std::string& language, engine::Ref<CountingLobby> lobby)
    : app_(App::Options{.language = language}),
      viewPort_(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), kTableWidth, kTableHeight)),
      lobby_(orCounting(std::move(lobby))) {
  engine::Director::getInstance().getRunningScene()->addChild(viewPort_, kOnTop);
}

TableBase::~TableBase() {
  // The order matters: the game is left while the lobby and view port still exist, then both are
  // let go, and one more frame runs while the app is still alive.
  lobby_->quitGame();
  lobby_.reset();
  viewPort_->removeFromParent();
  app_.step();
}

bool TableBase::waitFor(const std::function<bool()>& done, float seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  // The condition is tested before the deadline, so it gets one check even with zero seconds, and
  // one more after the last frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    idle(kWaitSliceMs);
    app_.step();
  }
  return true;
}

void TableBase::idle(int milliseconds) { jni::JavaMainLoop::await(milliseconds); }

KRMDovrinFacade* TableBase::facade() const { return lobby_->getFacade(); }

// This and the next two getters ask the lobby for the facade afresh at each call, so they follow a
// change of game and give null without one.
KRMGameEngine* TableBase::gameEngine() const { return facade() ? facade()->getGameEngine() : nullptr; }

KRMDovrinGameLayer* TableBase::scene() const { return facade() ? facade()->getDovrinGame() : nullptr; }

KRMDataLocator* TableBase::state() const { return facade() ? facade()->getDataLocator() : nullptr; }

OfflineTable::OfflineTable(const Options& options) : TableBase(options.language, options.lobby) {
  lobby_->setupOfflineMode();
  lobby_->initOfflineLobby(options.score, options.name, options.gender, viewPort_.get());
}

// The service is a member, so it is already listening, and its port known, when the body hands
// that port to the lobby.
OnlineTable::OnlineTable(const Options& options)
    : TableBase(options.language, options.lobby), service_(/*leadByte=*/!options.wifiClient) {
  if (options.wifiClient) {
    lobby_->setupLocalMode();
    lobby_->setRouter(nullptr);
  } else {
    lobby_->setupOnlineMode();
  }
  lobby_->initWithHost(kLoopbackHost, service_.port(), options.memberId, options.memberName, viewPort_.get(),
                       options.guest, options.gender, options.orvekLevel);
  if (options.connect) {
    EXPECT_TRUE(connect()) << "the lobby did not connect to the loopback service";
  }
}

void OnlineTable::idle(int milliseconds) {
  // When nothing comes from the socket, the Java side gets its own wait, so one slice of 5 ms can
  // last about 10 ms.
  if (!service_.waitReadable(milliseconds)) TableBase::idle(milliseconds);
}

bool OnlineTable::connect(float seconds) {
  lobby_->connect();
  // Accepting and reading the handshake each get the full time, so a failing call can take up to
  // twice `seconds`.
  if (!waitFor([this] { return service_.pollAccept(); }, seconds)) return false;
  const std::optional<std::string> first = next(seconds);
  handshake_ = first.value_or("");
  return first.has_value();
}

bool OnlineTable::deliver(const std::string& text, float seconds) {
  // The count is read before sending, so a text that is routed quickly is not missed. Any text
  // that arrives in the meantime satisfies the wait too.
  const int before = lobby_->received;
  return send(text) && waitFor([&] { return lobby_->received > before; }, seconds);
}

std::optional<std::string> OnlineTable::next(float seconds) { return nextStartingWith("", seconds); }

std::optional<std::string> OnlineTable::nextStartingWith(std::string_view prefix, float seconds) {
  std::optional<std::string> message;
  waitFor(
      [&] {
        service_.poll();
        // The loop leaves `message` empty once the queue runs out, so a timeout returns none and
        // not the last mismatch. Messages behind a match stay queued for the next call. An empty
        // prefix matches whatever comes first.
        for (message = service_.take(); message; message = service_.take()) {
          if (message->starts_with(prefix)) return true;
        }
        return false;
      },
      seconds);
  return message;
}

std::vector<std::string> OnlineTable::drain() {
  service_.poll();
  std::vector<std::string> messages;
  for (auto message = service_.take(); message; message = service_.take()) messages.push_back(*message);
  return messages;
}

KRMDovrinFacade* OnlineTable::grant(int gameId) {
  // The WiFi branch ignores `gameId`. Each branch waits for the lobby's own request before it
  // answers, and gives up with null if that does not come.
  if (lobby_->getGameSettings().isWifi) {
    lobby_->instantPlay(kScore, 0, "0", "", kGameType);
    if (!nextStartingWith("-10,800,")) return nullptr;
    send("-10,553,12345,Seat1;200,5001,12345;");
  } else {
    lobby_->createGame(kScore, kTurnTime, std::to_string(GameSettings::kNoPassword), "", 0, kGameType);
    if (!nextStartingWith("-10,802,")) return nullptr;
    // For the default id the text is "-10,550,CreateGameGranted,9001;".
    send("-10,550,CreateGameGranted," + std::to_string(gameId) + ";");
  }
  waitFor([this] { return facade() != nullptr; });
  return facade();
}

WifiHostTable::WifiHostTable(const Options& options)
    : TableBase(options.language, options.lobby), port_(LoopbackGameService::freePort()) {
  lobby_->setupLocalMode();
  lobby_->initWithHost(kLoopbackHost, port_, ELocalRouter::kHostId, options.memberName, viewPort_.get(),
                       false, 1, 0);
  // The log has to exist before connect is called, or a ready notification posted early would be
  // missed.
  NotificationLog navigation;
  lobby_->connect();
  EXPECT_TRUE(waitFor([&] { return navigation.last(action::kLobbyReady) != nullptr; }))
      << "the room's server did not listen";
}

KRMDovrinFacade* WifiHostTable::grant() {
  // No answer is sent from here, unlike in the online fixture: the room server grants the game,
  // and the test only waits for the facade.
  lobby_->createGame(kScore, kTurnTime, std::to_string(GameSettings::kNoPassword), "", 2, kGameType);
  waitFor([this] { return facade() != nullptr; });
  return facade();
}

NotificationLog::NotificationLog(std::string_view name) : name_(name), recorder_(engine::create<Recorder>()) {
  // The callback holds the recorder and not the log itself. recorder_ keeps it alive until the
  // destructor has removed the observer.
  Recorder* recorder = recorder_.get();
  engine::NotificationCenter::getInstance().addObserver(recorder, name_, [recorder](engine::Object* payload) {
    // A payload that is missing or not a dictionary is stored as null, so the posts keep their
    // number and order.
    recorder->posts.emplace_back(dynamic_cast<engine::Dictionary*>(payload));
  });
}

NotificationLog::~NotificationLog() {
  engine::NotificationCenter::getInstance().removeObserver(recorder_.get(), name_);
}

std::vector<std::string> NotificationLog::actions() const {
  std::vector<std::string> actions;
  // A null post gives an empty string, so the indexes match those of posts().
  for (const auto& post : recorder_->posts) actions.push_back(post ? post->getString("action") : "");
  return actions;
}

engine::Ref<engine::Dictionary> NotificationLog::last(std::string_view action) const {
  const auto& posts = recorder_->posts;
  // Searches from the newest post backwards, so with "a", "b", "a" posted, asking for "a" gives
  // the third.
  const auto found = std::find_if(posts.rbegin(), posts.rend(), [action](const auto& post) {
    return post && post->getString("action") == action;
  });
  return found == posts.rend() ? nullptr : *found;
}

}  // namespace dovrin::test
