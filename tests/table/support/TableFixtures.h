// Whole tables to test against, each in the app booted offscreen (tests/support/App.h) with the lobby's
// view port, a black 480 x 320 colour layer, on top of the running scene:
//
// - `OfflineTable`: a real `KRMLobby` in offline mode that built the table into the view port at once
//   (facade, state, scene, client and the rules engine in this process). Step the frame clock through
//   `app()`: the client handles one queued message per 0.02 s.
// - `OnlineTable`: a `KRMLobby` in online mode, connected through the real Java side socket to a
//   `LoopbackGameService` in the test process that plays the game service. `send` hands the client a
//   text as the service does ("9001,16,1,1,1,0;") and `deliver` also waits until the lobby has routed it
//   (its table messages are then in the table client's queue); `next` steps the frame clock until the
//   client has sent a message and returns it (one at a time, without its "*"); `grant` creates a table and
//   grants it, so that the facade exists. With `wifiClient` the lobby is a WiFi client and the service
//   plays its host. What comes through a socket arrives in real time: wait for it with `waitFor`, `deliver`
//   or `next`, not with `app().stepUntil`, which counts frames.
// - `WifiHostTable`: a `KRMLobby` hosting a WiFi room: its room server, and the Java side's TCP server
//   listening on a free port, which a `LoopbackGameService::Peer` can join; `grant` creates the game,
//   which the room server grants.
// - `NotificationLog`: the notifications of one name ("navigation" unless told) posted while it lives.
//
//   OnlineTable table;
//   ASSERT_NE(table.grant(), nullptr);
//   table.send("9001,16,1,1,1,0;");
//   EXPECT_EQ(table.nextStartingWith("9001,"), "9001,...");
//
// A fixture's lobby may be one of the test's own: a subclass of `CountingLobby` that watches the routing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/LayerColor.h"
#include "services/lobby/KRMLobby.h"
#include "tests/support/App.h"
#include "tests/table/support/LoopbackGameService.h"

namespace dovrin {
class KRMDovrinFacade;
class KRMDovrinGameLayer;
class KRMDataLocator;
class KRMGameEngine;
}  // namespace dovrin

namespace dovrin::test {

/// A lobby that counts the texts its socket delivered, so that a fixture can wait for one.
class CountingLobby : public KRMLobby {
 public:
  void OnData(KRMEFSocket* socket, const std::string& text) override {
    ++received;
    KRMLobby::OnData(socket, text);
  }

  int received = 0;
};

/// What every table fixture holds: the app, the view port on its running scene and the lobby.
class TableBase {
 public:
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;

  App& app() { return app_; }
  CountingLobby& lobby() { return *lobby_; }
  engine::LayerColor& viewPort() { return *viewPort_; }
  /// The current game's parts; null while no table is open.
  KRMDovrinFacade* facade() const;
  KRMGameEngine* gameEngine() const;
  KRMDovrinGameLayer* scene() const;
  KRMDataLocator* state() const;

  /// Steps the frame clock, a frame at a time, until `done` holds, waiting between frames for what comes
  /// from outside (the Java side's callbacks, the service's socket); false when `seconds` of real time pass
  /// first. For what happens on the frame clock alone, `app().stepUntil` is enough.
  bool waitFor(const std::function<bool()>& done, float seconds = 10);

 protected:
  /// `lobby` is a fresh lobby, a counting one when null.
  TableBase(const std::string& language, engine::Ref<CountingLobby> lobby);
  /// Leaves the table and lets go of the lobby before the app ends.
  virtual ~TableBase();
  /// Blocks up to `milliseconds` until something may have come from outside.
  virtual void idle(int milliseconds);

  App app_;
  engine::Ref<engine::LayerColor> viewPort_;
  engine::Ref<CountingLobby> lobby_;
};

class OfflineTable : public TableBase {
 public:
  struct Options {
    std::string language;
    int score = 31;
    std::string name = "Player";
    int gender = 1;
    engine::Ref<CountingLobby> lobby;
  };

  OfflineTable() : OfflineTable(Options()) {}
  explicit OfflineTable(const Options& options);
};

class OnlineTable : public TableBase {
 public:
  static constexpr int kGameId = 9001;

  struct Options {
    std::string language;
    int memberId = 77;
    std::string memberName = "Ali";
    bool guest = false;
    int gender = 1;
    int orvekLevel = 0;
    /// False leaves the lobby unconnected: the test calls `connect` itself.
    bool connect = true;
    /// A WiFi client whose host the service plays, in place of the online lobby.
    bool wifiClient = false;
    engine::Ref<CountingLobby> lobby;
  };

  OnlineTable() : OnlineTable(Options()) {}
  explicit OnlineTable(const Options& options);

  LoopbackGameService& service() { return service_; }
  /// Connects the lobby and waits for the handshake; false when either does not come.
  bool connect(float seconds = 10);
  /// The handshake that the client sent on connecting (without its "*").
  const std::string& handshake() const { return handshake_; }

  /// A text from the service to the client.
  bool send(const std::string& text) { return service_.send(text); }
  /// A text from the service, once the lobby has routed it; false when it did not come in `seconds`.
  bool deliver(const std::string& text, float seconds = 10);
  /// The client's next message, stepping the frame clock until it comes; none when `seconds` pass first.
  std::optional<std::string> next(float seconds = 10);
  /// The next message that begins with `prefix`; the ones before it are read and dropped.
  std::optional<std::string> nextStartingWith(std::string_view prefix, float seconds = 10);
  /// Every message that has arrived meanwhile, without waiting.
  std::vector<std::string> drain();

  /// Asks for a table and answers with its grant: online a created table `gameId`; on WiFi an instant play
  /// that the host answers with seat 1 in room 12345 and the member id 5001. The table's first message (the
  /// join) is left to read. The facade, or null when it did not come.
  KRMDovrinFacade* grant(int gameId = kGameId);

 private:
  void idle(int milliseconds) override;

  LoopbackGameService service_;
  std::string handshake_;
};

class WifiHostTable : public TableBase {
 public:
  struct Options {
    std::string language;
    std::string memberName = "Host";
    engine::Ref<CountingLobby> lobby;
  };

  WifiHostTable() : WifiHostTable(Options()) {}
  /// Opens the room and waits until its server listens.
  explicit WifiHostTable(const Options& options);

  /// Where the room's server listens.
  int port() const { return port_; }
  /// Creates the game (target 31, background 2) and waits for the room server's grant; the facade, or
  /// null when it did not come.
  KRMDovrinFacade* grant();

 private:
  int port_;
};

class NotificationLog {
 public:
  explicit NotificationLog(std::string_view name = kNavigation);
  ~NotificationLog();
  NotificationLog(const NotificationLog&) = delete;
  NotificationLog& operator=(const NotificationLog&) = delete;

  /// Each payload posted, in order (null for a notification without one).
  const std::vector<engine::Ref<engine::Dictionary>>& posts() const { return recorder_->posts; }
  /// The "action" of each payload.
  std::vector<std::string> actions() const;
  /// The last payload whose "action" is `action`, or null.
  engine::Ref<engine::Dictionary> last(std::string_view action) const;
  void clear() { recorder_->posts.clear(); }

 private:
  struct Recorder : engine::Object {
    bool init() { return true; }
    std::vector<engine::Ref<engine::Dictionary>> posts;
  };

  std::string name_;
  engine::Ref<Recorder> recorder_;
};

}  // namespace dovrin::test
