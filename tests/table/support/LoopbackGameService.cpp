/*
 * Plays one end of a framed TCP conversation over plain sockets. Outgoing text gets its length
 * header and goes out whole; incoming bytes gather in a buffer, from which complete frames are
 * cut, split into messages and queued until they are taken. A descriptor of -1 means closed or
 * never opened, and the methods test for it before they touch a socket. Received bytes reach the
 * queue only through poll, so a caller has to poll before it takes.
 */
#include "tests/table/support/LoopbackGameService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

namespace dovrin::test {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr char kMessageEnd = '*';

// A hang-up or socket error also makes poll return 1, so true can mean that the next recv reports
// the end of the connection.
bool readable(int descriptor, int milliseconds = 0) {
  pollfd watch{descriptor, POLLIN, 0};
  return ::poll(&watch, 1, milliseconds) == 1;
}

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

std::string frame(const std::string& payload) {
  std::string bytes(kHeaderBytes, '\0');
  const auto length = static_cast<std::uint32_t>(payload.size());
  for (std::size_t i = 0; i < kHeaderBytes; ++i) {
    // The highest byte goes first, with shifts of 24, 16, 8 and 0: a payload of 300 bytes gets the
    // header 0, 0, 1, 44.
    bytes[i] = static_cast<char>(length >> (8 * (kHeaderBytes - 1 - i)));
  }
  return bytes + payload;
}

std::uint32_t frameLength(const std::string& bytes) {
  std::uint32_t length = 0;
  // Needs at least four bytes. The unsigned cast stops a byte of 0x80 or more from being
  // sign-extended over the higher bits.
  for (std::size_t i = 0; i < kHeaderBytes; ++i)
    length = (length << 8) | static_cast<unsigned char>(bytes[i]);
  return length;
}

}  // namespace

LoopbackGameService::LoopbackGameService(bool leadByte) : leadByte_(leadByte) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which getsockname then reads back into the same
  // address.
  sockaddr_in address = loopback(0);
  socklen_t size = sizeof address;
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
      ::listen(listener_, 1) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(listener_);
    listener_ = -1;
    return;
  }
  port_ = ntohs(address.sin_port);
}

LoopbackGameService::LoopbackGameService(Peer peer) : leadByte_(false) {
  client_ = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = loopback(peer.hostPort);
  if (::connect(client_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) dropClient();
}

int LoopbackGameService::freePort() {
  const LoopbackGameService probe;
  return probe.port();
}

LoopbackGameService::~LoopbackGameService() {
  dropClient();
  if (listener_ >= 0) ::close(listener_);
}

bool LoopbackGameService::pollAccept() {
  if (client_ < 0 && listener_ >= 0 && readable(listener_)) client_ = ::accept(listener_, nullptr, nullptr);
  return connected();
}

bool LoopbackGameService::send(const std::string& text) {
  if (client_ < 0) return false;
  const std::string bytes = frame(leadByte_ ? kLeadByte + text : text);
  for (std::size_t sent = 0; sent < bytes.size();) {
    // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error instead of a SIGPIPE that would end the test process.
    const ssize_t now = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (now <= 0) return false;
    sent += static_cast<std::size_t>(now);
  }
  return true;
}

bool LoopbackGameService::poll() {
  if (client_ < 0) return false;
  char chunk[4096];
  bool open = true;
  while (open && readable(client_)) {
    const ssize_t got = ::recv(client_, chunk, sizeof chunk, 0);
    open = got > 0;
    if (open) buffer_.append(chunk, static_cast<std::size_t>(got));
  }
  // The header must be complete before its length is read. With 10 bytes buffered and a length of
  // 3, one frame of 7 bytes is cut and the last 3 wait for more.
  while (buffer_.size() >= kHeaderBytes && buffer_.size() >= kHeaderBytes + frameLength(buffer_)) {
    const std::uint32_t length = frameLength(buffer_);
    split(buffer_.substr(kHeaderBytes, length));
    buffer_.erase(0, kHeaderBytes + length);
  }
  // Comes after the cutting, because dropClient clears the buffer and would lose complete frames
  // that arrived just before the close.
  if (!open) dropClient();
  return open;
}

// Both "a*b*" and "a*b" give "a" and "b"; an empty payload gives nothing, while "**" gives two
// empty messages.
void LoopbackGameService::split(const std::string& payload) {
  for (std::size_t start = 0; start < payload.size();) {
    const std::size_t end = payload.find(kMessageEnd, start);
    messages_.push_back(payload.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

bool LoopbackGameService::waitReadable(int milliseconds) const {
  const int watched = client_ >= 0 ? client_ : listener_;
  return watched >= 0 && readable(watched, milliseconds);
}

std::optional<std::string> LoopbackGameService::take() {
  if (messages_.empty()) return std::nullopt;
  std::string next = std::move(messages_.front());
  messages_.pop_front();
  return next;
}

// Half a frame is discarded so that it cannot run into the bytes of a later connection. Messages
// already queued stay, and the listener stays open for another client.
void LoopbackGameService::dropClient() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
  buffer_.clear();
}

}  // namespace dovrin::test
