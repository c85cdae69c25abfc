// The game service: a TCP server on 127.0.0.1 that the app's lobby connects to, with the lobby and the
// tables behind it. Everything of the game runs on the service's one thread of its own; only the members'
// database is shared with the web service.
#pragma once

#include <asio.hpp>

#include <memory>
#include <thread>

#include "platform/service/MemberStore.h"
#include "platform/service/game/GameLobby.h"
#include "platform/service/game/TableLedger.h"

namespace dovrin::service::game {

class GameService {
 public:
  explicit GameService(MemberStore& members);
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  /// Listens on 127.0.0.1 at the port (0 picks a free one) and returns the port; throws `std::system_error`
  /// when it cannot.
  int bind(int port);
  /// Serves on a thread of its own until `stop`.
  void start();
  void stop();
  /// The tables open now; safe to call from any thread.
  std::int64_t tableCount() const { return lobby_.tableCount(); }

 private:
  void accept();

  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  TableLedger ledger_;
  GameLobby lobby_;
  /// The connections that exist, each counted by itself.
  std::shared_ptr<std::size_t> open_ = std::make_shared<std::size_t>(0);
  std::thread thread_;
};

}  // namespace dovrin::service::game
