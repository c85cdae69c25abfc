#include "tests/platform/java/support/Loopback.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace dovrin::test {
namespace {

constexpr int kHeaderBytes = 4;

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Poll also reports a hang-up or an error as one ready descriptor, so the recv that follows has to
// tell data from the end of the stream. A timeout or a failed poll gives false.
bool readable(int descriptor, std::chrono::milliseconds timeout) {
  pollfd watch{descriptor, POLLIN, 0};
  return ::poll(&watch, 1, static_cast<int>(timeout.count())) == 1;
}

}  // namespace

std::string frameHeader(std::uint32_t length) {
  std::string header(kHeaderBytes, '\0');
  // The highest byte goes first: a length of 300 becomes 00 00 01 2C, from shifts of 24, 16, 8 and
  // 0.
  for (int i = 0; i < kHeaderBytes; ++i)
    header[i] = static_cast<char>(length >> (8 * (kHeaderBytes - 1 - i)));
  return header;
}

std::string frame(const std::string& payload) {
  return frameHeader(static_cast<std::uint32_t>(payload.size())) + payload;
}

LoopbackStream LoopbackStream::connectTo(int port) {
  const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = loopback(port);
  if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(descriptor);
    return LoopbackStream();
  }
  return LoopbackStream(descriptor);
}

LoopbackStream::LoopbackStream(LoopbackStream&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

LoopbackStream& LoopbackStream::operator=(LoopbackStream&& other) noexcept {
  // Without this check a self-move would close the stream's own descriptor.
  if (this != &other) {
    close();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

LoopbackStream::~LoopbackStream() { close(); }

bool LoopbackStream::write(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE would
    // end the test process. A send may take part of the bytes, so the loop carries on from `sent`.
    const ssize_t now = ::send(descriptor_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (now <= 0) return false;
    sent += static_cast<std::size_t>(now);
  }
  return true;
}

std::optional<std::string> LoopbackStream::read(std::size_t count, std::chrono::milliseconds timeout) {
  // One deadline covers all the pieces, so a peer that trickles bytes cannot stretch the wait.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !readable(descriptor_, left)) return std::nullopt;
    const ssize_t now = ::recv(descriptor_, bytes.data() + got, count - got, 0);
    if (now <= 0) return std::nullopt;
    got += static_cast<std::size_t>(now);
  }
  return bytes;
}

std::optional<std::string> LoopbackStream::readFrame(std::chrono::milliseconds timeout) {
  const std::optional<std::string> header = read(kHeaderBytes, timeout);
  if (!header) return std::nullopt;
  std::uint32_t length = 0;
  // The cast to an unsigned byte stops a value of 0x80 or more from being sign-extended over the
  // bytes already gathered.
  for (const char byte : *header) length = (length << 8) | static_cast<std::uint8_t>(byte);
  // The text gets a fresh timeout, so a frame may take up to twice the given time.
  return read(length, timeout);
}

bool LoopbackStream::closedByPeer(std::chrono::milliseconds timeout) {
  char byte = 0;
  // A recv of 0 marks an orderly end. Unread data makes the answer false and loses one byte of it.
  return readable(descriptor_, timeout) && ::recv(descriptor_, &byte, 1, 0) == 0;
}

void LoopbackStream::close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

LoopbackListener::LoopbackListener() : descriptor_(::socket(AF_INET, SOCK_STREAM, 0)) {
  // Port 0 lets the system choose a free port, which getsockname reads back after the bind.
  sockaddr_in address = loopback(0);
  socklen_t size = sizeof address;
  if (::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(descriptor_, SOMAXCONN) != 0) {
    ADD_FAILURE() << "cannot listen on the loopback interface";
  }
  ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() { close(); }

LoopbackStream LoopbackListener::accept(std::chrono::milliseconds timeout) {
  if (!readable(descriptor_, timeout)) return LoopbackStream();
  return LoopbackStream(::accept(descriptor_, nullptr, nullptr));
}

void LoopbackListener::close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

int unusedPort() {
  LoopbackListener listener;
  return listener.port();
}

}  // namespace dovrin::test
