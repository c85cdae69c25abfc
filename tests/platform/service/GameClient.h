// An app's connection to the game service as a test plays it: raw frames on a loopback socket. It sends
// messages as the app does (each ended by "*") and keeps every message it received, one per batch piece,
// with the service's lead byte dropped. Waiting is polling the socket until a condition holds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service/game/FrameReader.h"

namespace dovrin::service::test {

class GameClient {
 public:
  /// Connects to 127.0.0.1 at the port; check `connected`.
  explicit GameClient(int port);
  ~GameClient();
  GameClient(const GameClient&) = delete;
  GameClient& operator=(const GameClient&) = delete;

  bool connected() const { return socket_ >= 0; }
  /// One message, framed with its "*".
  void send(const std::string& message) { sendBytes(game::clientFrame(message + "*")); }
  void sendBytes(const std::string& bytes);
  /// Closes the connection, as a window that goes away does.
  void drop();

  /// Reads until a message that satisfies `match` arrives (one received earlier and not yet waited for
  /// counts); none when `seconds` pass first or the connection ends.
  std::optional<std::string> waitFor(const std::function<bool(const std::string&)>& match,
                                     double seconds = 20);
  /// The next message that begins with `prefix`.
  std::optional<std::string> waitForPrefix(std::string_view prefix, double seconds = 20);
  /// Reads until the service closes the connection; false when it is still open after `seconds`.
  bool waitClosed(double seconds = 20);
  /// Every message received so far, in order.
  const std::vector<std::string>& received() const { return received_; }
  /// Reads what has come, without waiting.
  void poll() { readFor(0); }

 private:
  /// Reads for up to `milliseconds`; false once the connection ended.
  bool readFor(int milliseconds);

  int socket_ = -1;
  game::FrameReader reader_;
  std::vector<std::string> received_;
  /// The first received message not yet looked at by a wait.
  std::size_t unseen_ = 0;
};

}  // namespace dovrin::service::test
