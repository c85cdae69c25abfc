// Plain TCP on the loopback interface, for talking to the Java side's sockets from a test: a listening
// socket, a connected stream with blocking writes and reads that give up after a time, and the framing
// that the Java side speaks (a 4-byte big-endian length before each text).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace dovrin::test {

/// A frame: the text behind its length.
std::string frame(const std::string& payload);
/// A header announcing `length` bytes, without them.
std::string frameHeader(std::uint32_t length);

class LoopbackStream {
 public:
  /// Connects to 127.0.0.1 on the port; check `isOpen`.
  static LoopbackStream connectTo(int port);

  explicit LoopbackStream(int descriptor = -1) : descriptor_(descriptor) {}
  LoopbackStream(LoopbackStream&& other) noexcept;
  LoopbackStream& operator=(LoopbackStream&& other) noexcept;
  ~LoopbackStream();

  bool isOpen() const { return descriptor_ >= 0; }
  bool write(const std::string& bytes);
  /// Exactly `count` bytes, or none when the stream ends or the time runs out.
  std::optional<std::string> read(std::size_t count,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(10));
  /// The next frame's text.
  std::optional<std::string> readFrame(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  /// True when the other side closed the stream within the time.
  bool closedByPeer(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  void close();

 private:
  int descriptor_;
};

class LoopbackListener {
 public:
  /// Listens on 127.0.0.1 on a free port.
  LoopbackListener();
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int port() const { return port_; }
  /// The next connection, or a closed stream when none comes in time.
  LoopbackStream accept(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  void close();

 private:
  int descriptor_ = -1;
  int port_ = 0;
};

/// A loopback port on which nothing listens (it was free a moment ago).
int unusedPort();

}  // namespace dovrin::test
