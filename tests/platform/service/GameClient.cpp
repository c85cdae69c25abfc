/*
 * Drives one blocking loopback connection from the test's own thread. All input passes through
 * readFor, which feeds the frame reader and appends the split messages to received_. The waits
 * alternate between scanning that list from unseen_ and reading another slice. A failed read drops
 * the socket, after which sends do nothing.
 */
#include "tests/platform/service/GameClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace dovrin::service::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSliceMillis = 50;

}  // namespace

GameClient::GameClient(int port) {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) drop();
}

GameClient::~GameClient() { drop(); }

void GameClient::sendBytes(const std::string& bytes) {
  for (std::size_t sent = 0; socket_ >= 0 && sent < bytes.size();) {
    // May take only part of the bytes, hence the loop; MSG_NOSIGNAL turns a closed peer into an
    // error instead of a SIGPIPE that would end the test process.
    const ssize_t now = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (now <= 0) return;
    sent += static_cast<std::size_t>(now);
  }
}

void GameClient::drop() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

bool GameClient::readFor(int milliseconds) {
  if (socket_ < 0) return false;
  pollfd watch{socket_, POLLIN, 0};
  // A quiet slice still counts as open, so callers must keep their own deadline.
  if (::poll(&watch, 1, milliseconds) != 1) return true;
  char chunk[8192];
  const ssize_t got = ::recv(socket_, chunk, sizeof chunk, 0);
  if (got <= 0) {
    drop();
    return false;
  }
  reader_.append({chunk, static_cast<std::size_t>(got)});
  while (const std::optional<std::string> frame = reader_.next()) {
    const std::string text = frame->substr(1);  // the lead byte
    // Empty pieces are skipped: "a;;b" yields "a" and "b".
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find(';', start), text.size());
      if (end > start) received_.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }
  return true;
}

std::optional<std::string> GameClient::waitFor(const std::function<bool(const std::string&)>& match,
                                               double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    while (unseen_ < received_.size()) {
      // Messages that fail the match are consumed too, so a later wait cannot find them.
      const std::string& message = received_[unseen_++];
      if (match(message)) return message;
    }
    // Checked after the scan, so messages already received count even with zero seconds.
    if (Clock::now() >= deadline || !readFor(kSliceMillis)) return std::nullopt;
  }
}

std::optional<std::string> GameClient::waitForPrefix(std::string_view prefix, double seconds) {
  return waitFor([prefix](const std::string& message) { return message.starts_with(prefix); }, seconds);
}

bool GameClient::waitClosed(double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    if (!readFor(kSliceMillis)) return true;
  }
  return false;
}

}  // namespace dovrin::service::test
