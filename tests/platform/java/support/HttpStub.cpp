/*
 * Runs a small HTTP server on the loopback interface that records the requests it gets and replies
 * with the answer set for their path. The constructor starts a thread in serve(), which gives
 * every accepted connection a thread of its own in answer(). These threads share the request list
 * and the stop flag under mutex_. A path without an answer keeps its connection open and silent
 * until the destructor runs, which lets a test provoke a time-out.
 */
#include "tests/platform/java/support/HttpStub.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace dovrin::test {
namespace {

// Bounds how long serve() takes to notice that it should stop.
constexpr int kPollMillis = 50;
constexpr char kEcho[] = "echo";

/// Reads the request head and the body that its Content-Length announces.
bool readRequest(int connection, HttpStub::Request& request) {
  std::string data;
  char buffer[4096];
  std::size_t headEnd = std::string::npos;
  std::size_t bodyLength = 0;
  // The 4 is the blank line's "\r\n\r\n": with a head of 60 bytes and a body of 5, reading goes on
  // until 69 bytes are in. Without a Content-Length the body is empty.
  while (headEnd == std::string::npos || data.size() < headEnd + 4 + bodyLength) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(got));
    if (headEnd != std::string::npos || (headEnd = data.find("\r\n\r\n")) == std::string::npos) continue;
    std::istringstream head(data.substr(0, headEnd));
    head >> request.method >> request.path;
    for (std::string line; std::getline(head, line);) {
      if (line.rfind("Content-Length:", 0) == 0 || line.rfind("content-length:", 0) == 0) {
        bodyLength = std::stoul(line.substr(line.find(':') + 1));
      }
    }
  }
  request.body = data.substr(headEnd + 4, bodyLength);
  return true;
}

void writeAll(int connection, const std::string& text) {
  for (std::size_t sent = 0; sent < text.size();) {
    // send() may take only part of the text. MSG_NOSIGNAL turns a connection closed by the client
    // into an error here; otherwise SIGPIPE could end the test process.
    const ssize_t now = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (now <= 0) return;
    sent += static_cast<std::size_t>(now);
  }
}

}  // namespace

HttpStub::HttpStub(std::map<std::string, Answer> answers)
    : answers_(std::move(answers)), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays 0, so the system picks a free one, which getsockname() reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, SOMAXCONN) != 0) {
    ADD_FAILURE() << "the HTTP stub cannot listen on the loopback interface";
  }
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  server_ = std::thread([this] { serve(); });
}

HttpStub::~HttpStub() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  // Joined first, because serve() is what adds to handlers_; after this the list can no longer
  // grow.
  server_.join();
  for (std::thread& handler : handlers_) handler.join();
  ::close(listener_);
}

std::string HttpStub::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpStub::Request> HttpStub::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void HttpStub::serve() {
  for (;;) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    pollfd watch{listener_, POLLIN, 0};
    if (::poll(&watch, 1, kPollMillis) != 1) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection >= 0) handlers_.emplace_back([this, connection] { answer(connection); });
  }
}

void HttpStub::answer(int connection) {
  Request request;
  if (readRequest(connection, request)) {
    std::unique_lock lock(mutex_);
    // Recorded before the reply goes out, so a client that has its answer finds its request in
    // requests().
    requests_.push_back(request);
    const auto found = answers_.find(request.path);
    if (found == answers_.end()) {
      // Waiting releases the mutex, so other connections are still served meanwhile.
      stopped_.wait(lock, [this] { return stopping_; });
    } else {
      lock.unlock();
      const std::string body = found->second.body == kEcho ? request.body : found->second.body;
      writeAll(connection, "HTTP/1.1 " + std::to_string(found->second.status) +
                               " Answer\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body);
    }
  }
  ::close(connection);
}

}  // namespace dovrin::test
