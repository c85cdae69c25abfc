// A small HTTP/1.1 server on the loopback interface that answers by path, one connection per request,
// and writes down what it was asked. A path it has no answer for is left unanswered until it stops.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dovrin::test {

class HttpStub {
 public:
  struct Answer {
    int status;
    std::string body;
  };
  struct Request {
    std::string method;
    std::string path;
    std::string body;
  };

  /// Starts serving; `answers` maps a path to its answer. An answer body of "echo" repeats the request's
  /// body.
  explicit HttpStub(std::map<std::string, Answer> answers);
  ~HttpStub();
  HttpStub(const HttpStub&) = delete;
  HttpStub& operator=(const HttpStub&) = delete;

  std::string url(const std::string& path) const;
  std::vector<Request> requests() const;

 private:
  void serve();
  void answer(int connection);

  const std::map<std::string, Answer> answers_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::vector<Request> requests_;
  std::vector<std::thread> handlers_;
  std::thread server_;
};

}  // namespace dovrin::test
