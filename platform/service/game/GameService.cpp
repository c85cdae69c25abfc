/*
 * Accepts loopback connections and hands each to a GameConnection sharing one lobby and one
 * connection count. Call bind, then start; accepts and lobby timers are handlers of the same
 * io_context, so they never run at once.
 */
#include "platform/service/game/GameService.h"

#include <cstdio>
#include <memory>

#include "platform/service/game/GameConnection.h"

namespace dovrin::service::game {
namespace {

constexpr std::size_t kMostConnections = 256;

}  // namespace

GameService::GameService(MemberStore& members)
    : acceptor_(io_),
      ledger_(members.database()),
      lobby_(members, ledger_, [this](std::chrono::milliseconds delay, std::function<void()> callback) {
        // The handler's copy keeps the timer alive; otherwise it would be destroyed on return and
        // its wait cancelled.
        auto timer = std::make_shared<asio::steady_timer>(io_, delay);
        timer->async_wait([timer, callback = std::move(callback)](const asio::error_code& error) {
          if (!error) callback();
        });
      }) {}

GameService::~GameService() { stop(); }

int GameService::bind(int port) {
  const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen();
  return acceptor_.local_endpoint().port();
}

void GameService::start() {
  // Queued before the thread starts, because run returns at once when the context has no work.
  accept();
  thread_ = std::thread([this] { io_.run(); });
}

void GameService::stop() {
  // Handlers still waiting are not run; a second call finds no thread to join.
  io_.stop();
  if (thread_.joinable()) thread_.join();
}

void GameService::accept() {
  acceptor_.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
    if (!error && *open_ >= kMostConnections) {
      asio::error_code ignored;
      socket.close(ignored);  // a machine's own apps never come near this many
    } else if (!error) {
      asio::error_code ignored;
      socket.set_option(asio::ip::tcp::no_delay(true), ignored);
      std::make_shared<GameConnection>(std::move(socket), lobby_, open_)->start();
    } else {
      std::fprintf(stderr, "game service: accept failed: %s\n", error.message().c_str());
    }
    // One accept takes one connection, so it is renewed even after a refusal or an error.
    if (acceptor_.is_open()) accept();
  });
}

}  // namespace dovrin::service::game
