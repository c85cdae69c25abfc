/*
 * Runs a small HTTP server on the loopback interface that answers from a fixed map of paths to
 * bodies. The constructor takes a port and starts serve(), which accepts connections and gives
 * each a thread running answer(). That thread records the path first and then waits while the path
 * is held, so a test can see a request arrive before it is answered. The mutex guards the recorded
 * paths, the held paths and the stop flag, and one condition variable wakes both the handlers and
 * the waiting tests.
 */
#include "tests/screens/start/LoopbackRestService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <sstream>

namespace dovrin::test {
namespace {

constexpr int kBacklog = 16;
/// How often the server looks whether it is stopping while no one connects.
constexpr int kPollMillis = 50;
// An array, not a pointer, so that sizeof minus one gives the text's length: 4 here, 15 for the
// field name below.
constexpr char kHeadEnd[] = "\r\n\r\n";
constexpr char kLengthField[] = "content-length:";

/// The request's head, and as much of its body as its length says.
std::string readRequest(int connection) {
  std::string text;
  char buffer[4096];
  // npos means that the head is not complete yet, so the full size is still unknown.
  std::size_t wanted = std::string::npos;
  while (wanted == std::string::npos || text.size() < wanted) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    // The peer closed or the read failed; what came so far is returned.
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    const std::size_t headEnd = text.find(kHeadEnd);
    if (headEnd == std::string::npos || wanted != std::string::npos) continue;
    std::string head = text.substr(0, headEnd);
    // Field names may come in any case, so the head is lowered to match kLengthField.
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t field = head.find(kLengthField);
    const long length =
        field == std::string::npos ? 0 : std::atol(head.c_str() + field + sizeof kLengthField - 1);
    // With a head of 100 bytes and a length of 20, reading goes on to 100 + 4 + 20 = 124 bytes.
    wanted = headEnd + sizeof kHeadEnd - 1 + static_cast<std::size_t>(length);
  }
  return text;
}

/// The request target of "POST /v0.1/x?y HTTP/1.1".
std::string pathOf(const std::string& request) {
  std::istringstream line(request);
  std::string method, path;
  // The query stays part of the path, so held paths and reply keys must include it. An empty
  // request gives an empty path.
  line >> method >> path;
  return path;
}

void sendAll(int connection, const std::string& text) {
  for (std::size_t sent = 0; sent < text.size();) {
    // One call may send just a part, hence the loop. MSG_NOSIGNAL turns a closed peer into an
    // error return instead of a SIGPIPE that would end the process.
    const ssize_t wrote = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<std::size_t>(wrote);
  }
}

}  // namespace

LoopbackRestService::LoopbackRestService(std::map<std::string, std::string> replies)
    : replies_(std::move(replies)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  // The port stays zero, so the system picks a free one, and getsockname() reads it back.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      ::listen(listener_, kBacklog) == 0 &&
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port_ = ntohs(address.sin_port);
  }
  server_ = std::thread([this] { serve(); });
}

LoopbackRestService::~LoopbackRestService() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // The server thread is joined first because it adds to handlers_; after that the list no longer
  // changes.
  server_.join();
  for (std::thread& handler : handlers_) handler.join();
  ::close(listener_);
}

std::string LoopbackRestService::address() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LoopbackRestService::hold(const std::string& path) {
  const std::lock_guard lock(mutex_);
  held_.insert(path);
}

void LoopbackRestService::release(const std::string& path) {
  {
    const std::lock_guard lock(mutex_);
    held_.erase(path);
  }
  changed_.notify_all();
}

std::vector<std::string> LoopbackRestService::paths() const {
  const std::lock_guard lock(mutex_);
  return paths_;
}

bool LoopbackRestService::waitForRequests(std::size_t count, double seconds) const {
  std::unique_lock lock(mutex_);
  // Counts all requests since the start, not just new ones; false when the time runs out first.
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                           [&] { return paths_.size() >= count; });
}

bool LoopbackRestService::waitForPathsWith(std::string_view part, std::size_t count, double seconds) const {
  // Reads paths_ without locking, since wait_for calls it with the mutex held.
  const auto matching = [&] {
    return static_cast<std::size_t>(std::count_if(paths_.begin(), paths_.end(), [&](const std::string& path) {
      return path.find(part) != std::string::npos;
    }));
  };
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return matching() >= count; });
}

void LoopbackRestService::serve() {
  for (;;) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, kPollMillis) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    // A thread of its own for each connection lets others be answered while one is held.
    handlers_.emplace_back([this, connection] { answer(connection); });
  }
}

void LoopbackRestService::answer(int connection) {
  const std::string path = pathOf(readRequest(connection));
  std::unique_lock lock(mutex_);
  paths_.push_back(path);
  changed_.notify_all();
  changed_.wait(lock, [&] { return stopping_ || !held_.contains(path); });
  // Copied under the lock, because the flag is needed after unlocking.
  const bool stopping = stopping_;
  lock.unlock();
  // When stopping, a held request gets no reply, just a closed connection.
  if (!stopping) {
    const std::string body = replyFor(path);
    // An unknown path gets a 404 with an empty body.
    const std::string status = replies_.contains(path) ? "200 OK" : "404 Not Found";
    sendAll(connection, "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  }
  ::close(connection);
}

std::string LoopbackRestService::replyFor(const std::string& path) const {
  const auto found = replies_.find(path);
  return found == replies_.end() ? std::string() : found->second;
}

}  // namespace dovrin::test
