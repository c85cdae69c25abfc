/*
 * Implements the loopback server with plain sockets: one thread accepts connections, and each
 * connection gets a thread that reads a request, picks an answer by path, sends it and closes. The
 * mutex guards the stop and release flags and the adding of connection threads. The destructor
 * relies on a fixed order: raise the flags, wake and join the acceptor, then join the connection
 * threads.
 */
#include "tests/platform/engine/services/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace engine::testing {
namespace {

std::string lower(std::string text) {
  // The unsigned char parameter matters, since tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Without the announced length, the client knows the body has ended only because the connection
// closes.
std::string reply(int status, const std::string& body, const std::string& extraHeaders = {},
                  bool announce = true) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extraHeaders;
  if (announce) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

std::string redirect(const std::string& location) { return reply(302, "", "Location: " + location + "\r\n"); }

bool sendAll(int connection, const std::string& data) {
  for (std::size_t sent = 0; sent < data.size();) {
    // send may take only part of the data, so the loop continues from what was sent. MSG_NOSIGNAL
    // turns a connection closed by the client into an error instead of a signal that would end the
    // test process.
    const ssize_t n = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

LoopbackServer::LoopbackServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port in the address is zero, so the system picks a free one, and getsockname then writes
  // it back into the same structure.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, SOMAXCONN) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The port stays 0 and no acceptor thread starts, which is why the destructor checks joinable.
    return;
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // A thread held in "/slow" would never finish otherwise, and joining it below would hang.
  release();
  ::shutdown(listener_, SHUT_RDWR);  // wakes the blocked accept
  if (acceptor_.joinable()) acceptor_.join();
  ::close(listener_);
  // The acceptor has been joined, so nothing adds to the list any more and it can be walked
  // without the lock. Taking the lock here could block a connection thread that still needs it.
  for (std::thread& connection : connections_) connection.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::release() {
  {
    std::lock_guard lock(mutex_);
    isReleased_ = true;
  }
  released_.notify_all();
}

void LoopbackServer::acceptLoop() {
  for (;;) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    // Taken only after accept returns, so the blocking wait never holds the mutex.
    std::lock_guard lock(mutex_);
    if (connection < 0 || stopping_) {
      // A connection that arrives during shutdown is closed without being served.
      if (connection >= 0) ::close(connection);
      return;
    }
    connections_.emplace_back([this, connection] { serve(connection); });
  }
}

/// Reads one request: the head up to the blank line, then as many body bytes as Content-Length says.
std::optional<std::string> readRequest(int connection, std::string& head) {
  std::string data;
  char buffer[4096];
  std::size_t headEnd = std::string::npos;
  std::size_t wanted = 0;
  for (;;) {
    // Searches all data so far, so a blank line split between two reads is still found. Once
    // found, the head is not parsed again.
    if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
      head = data.substr(0, headEnd);
      const std::size_t at = lower(head).find("content-length:");
      // 15 is the length of "content-length:", and stoul skips the space after it. Without the
      // header the body counts as empty.
      wanted = at == std::string::npos ? 0 : std::stoul(head.substr(at + 15));
    }
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted)
      return data.substr(headEnd + 4, wanted);
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    // The client closed or failed before the request was complete, so serve closes the connection
    // without an answer.
    if (got <= 0) return std::nullopt;
    data.append(buffer, static_cast<std::size_t>(got));
  }
}

void LoopbackServer::serve(int connection) {
  std::string head;
  if (std::optional<std::string> body = readRequest(connection, head)) {
    Request request;
    request.body = std::move(*body);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    request.method = first.substr(0, first.find(' '));
    // The path lies between the first and the last space. For "GET /hello HTTP/1.1" the method has
    // 3 characters and the last space is at 10, so 6 characters from position 4 give "/hello".
    request.path = first.substr(request.method.size() + 1, first.rfind(' ') - request.method.size() - 1);
    while (lineEnd != std::string::npos) {
      const std::size_t start = lineEnd + 2;
      lineEnd = head.find("\r\n", start);
      // On the last header line lineEnd is npos, so the length is larger than the rest and substr
      // stops at the end of the head.
      const std::string line = head.substr(start, lineEnd - start);
      const std::size_t colon = line.find(':');
      // Adding 2 skips the colon and the space after it; the name is stored in lower case because
      // header names ignore case.
      if (colon != std::string::npos) request.headers[lower(line.substr(0, colon))] = line.substr(colon + 2);
    }
    sendAll(connection, answer(request));
  }
  ::shutdown(connection, SHUT_WR);
  ::close(connection);
}

std::string LoopbackServer::answer(const Request& request) {
  const std::string& path = request.path;
  if (path == "/hello") return reply(200, "hello");
  if (path == "/probe")
    return reply(200, request.headers.count("x-probe") ? request.headers.at("x-probe") : "");
  if (path == "/echo") return reply(200, request.method + ":" + request.body);
  if (path == "/to-hello") return redirect("/hello");
  if (path == "/to-file") return redirect("file:///etc/hostname");
  if (path == "/to-ftp") return redirect("ftp://127.0.0.1:1/x");
  if (path == "/big") return reply(200, std::string(kBigReplyBytes, 'x'));
  if (path == "/big-unannounced") return reply(200, std::string(kBigReplyBytes, 'y'), {}, /*announce=*/false);
  if (path == "/slow") {
    std::unique_lock lock(mutex_);
    // The condition is checked before waiting, so a release that came earlier is not missed.
    // Waiting gives up the mutex, so other connections can still be accepted.
    released_.wait(lock, [this] { return isReleased_; });
    return reply(200, "late");
  }
  return reply(404, "nope");
}

}  // namespace engine::testing
