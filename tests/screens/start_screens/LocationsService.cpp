/*
 * Listens on a loopback port picked by the system and answers from one thread until the object is
 * destroyed. For each connection that thread reads the request's head, notes it under the mutex,
 * sends the fixed answer and closes. The destructor shuts the listener down to end the waiting
 * accept, and joins the thread before it closes the socket.
 */
#include "tests/screens/start_screens/LocationsService.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace dovrin::test {
namespace {

constexpr char kHeadEnd[] = "\r\n\r\n";
constexpr char kContentType[] = "content-type:";
constexpr std::size_t kChunk = 4096;

std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// The request's head: everything up to the blank line.
std::string readHead(int connection) {
  std::string head;
  char chunk[kChunk];
  // The whole text is searched each time, because the blank line may be split between two chunks.
  // If the peer closes or fails early, the part read so far is returned.
  while (head.find(kHeadEnd) == std::string::npos) {
    const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    head.append(chunk, static_cast<std::size_t>(got));
  }
  return head;
}

// The name must be in lower case and include its colon. Lowering keeps the length, so a position
// found in the copy also fits the original, from which the value is cut with its case kept.
std::string headerValue(const std::string& head, const std::string& lowerName) {
  const std::string lower = lowered(head);
  const std::size_t at = lower.find("\r\n" + lowerName);
  if (at == std::string::npos) return {};
  const std::size_t from = head.find_first_not_of(' ', at + 2 + lowerName.size());
  return head.substr(from, head.find("\r\n", from) - from);
}

}  // namespace

LocationsService::LocationsService(int status, std::string reply)
    : status_(status), reply_(std::move(reply)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, which lets bind choose a free one; getsockname then reads back which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  const bool listens = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       ::listen(listener_, SOMAXCONN) == 0 &&
                       ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  EXPECT_TRUE(listens) << "the locations service found no loopback port";
  port_ = listens ? ntohs(address.sin_port) : 0;
  // Started last, once the listener is set up.
  thread_ = std::thread([this] { serve(); });
}

LocationsService::~LocationsService() {
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
  ::close(listener_);
}

std::string LocationsService::address() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<LocationsService::Request> LocationsService::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LocationsService::serve() {
  for (int connection; (connection = ::accept(listener_, nullptr, nullptr)) >= 0;) {
    answer(connection);
    ::close(connection);
  }
}

void LocationsService::answer(int connection) {
  const std::string head = readHead(connection);
  {
    const std::lock_guard lock(mutex_);
    // Noted before the answer goes out, so a test that has seen the reply also finds the request.
    // "GET /a HTTP/1.1" is kept as "GET /a".
    requests_.push_back({head.substr(0, head.find(" HTTP/")), headerValue(head, kContentType)});
  }
  const std::string reply =
      "HTTP/1.1 " + std::to_string(status_) + " Answer\r\nContent-Type: application/json" +
      "\r\nContent-Length: " + std::to_string(reply_.size()) + "\r\nConnection: close\r\n\r\n" + reply_;
  for (std::size_t sent = 0; sent < reply.size();) {
    // May take only part of the text, hence the loop. The flag keeps a closed peer from ending the
    // process with a signal.
    const ssize_t wrote = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) break;
    sent += static_cast<std::size_t>(wrote);
  }
}

}  // namespace dovrin::test
