// One app's connection to the game service: it reads framed texts, splits each into its messages (each
// ended by "*") for the lobby, and writes the lobby's texts back in frames. A frame beyond the largest, or
// a reader that lets too much pile up unread, ends the connection.
#pragma once

#include <asio.hpp>

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "platform/service/game/FrameReader.h"
#include "platform/service/game/GameLobby.h"

namespace dovrin::service::game {

class GameConnection : public GameLobby::Peer, public std::enable_shared_from_this<GameConnection> {
 public:
  /// `open` counts the connections that exist; this one counts itself while it lives.
  GameConnection(asio::ip::tcp::socket socket, GameLobby& lobby, std::shared_ptr<std::size_t> open)
      : socket_(std::move(socket)),
        lobby_(lobby),
        handshakeTimer_(socket_.get_executor()),
        open_(std::move(open)) {
    ++*open_;
  }
  ~GameConnection() override { --*open_; }

  /// Starts reading; the connection keeps itself alive while it is open, and ends unless it names its member
  /// in time.
  void start();
  void send(const std::string& text) override;
  void close() override;

 private:
  void read();
  void onRead(const asio::error_code& error, std::size_t bytes);
  void takeMessages(const std::string& frame);
  void write();
  void end();

  asio::ip::tcp::socket socket_;
  GameLobby& lobby_;
  FrameReader reader_;
  std::array<char, 4096> chunk_{};
  std::deque<std::string> outbox_;
  std::size_t queuedBytes_ = 0;
  bool writing_ = false;
  bool ended_ = false;
  asio::steady_timer handshakeTimer_;
  std::shared_ptr<std::size_t> open_;
};

}  // namespace dovrin::service::game
