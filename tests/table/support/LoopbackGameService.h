// The game service as a test plays it: a TCP server on the loopback interface that takes the one
// connection of the lobby's socket and speaks the Java side's framing (a 4-byte big-endian length before
// each text). It can also play a device joining a WiFi host: connected to the host's port. It never
// blocks: the fixture polls it between frames of the app, so waiting is stepping the frame clock until a
// condition holds.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace dovrin::test {

class LoopbackGameService {
 public:
  /// The game service puts one byte before each text it sends; the client drops it.
  static constexpr char kLeadByte = '#';

  /// Listens on 127.0.0.1 on a free port. Without the lead byte it plays a WiFi host, whose texts reach
  /// the client whole.
  explicit LoopbackGameService(bool leadByte = true);
  /// A joining device, connected to the WiFi host listening on the loopback port; check `connected`.
  struct Peer {
    int hostPort;
  };
  explicit LoopbackGameService(Peer peer);
  /// A loopback port on which nothing listens (it was free a moment ago).
  static int freePort();
  ~LoopbackGameService();
  LoopbackGameService(const LoopbackGameService&) = delete;
  LoopbackGameService& operator=(const LoopbackGameService&) = delete;

  int port() const { return port_; }
  /// Takes the client's connection when one is waiting; true once a client is connected.
  bool pollAccept();
  bool connected() const { return client_ >= 0; }
  /// Sends one text (a batch such as "9001,16,1,1,1,0;") as one frame, behind the lead byte if any.
  bool send(const std::string& text);
  /// Reads whatever the client sent meanwhile, without waiting; false once the client closed.
  bool poll();
  /// The oldest message not taken yet, without its "*" (a frame's texts are split on "*").
  std::optional<std::string> take();
  /// Waits up to `milliseconds` for the client to connect or to send; true when it did.
  bool waitReadable(int milliseconds) const;
  /// Closes the client's connection, as a lost service does.
  void dropClient();

 private:
  void split(const std::string& payload);

  bool leadByte_;
  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
  std::string buffer_;
  std::deque<std::string> messages_;
};

}  // namespace dovrin::test
