// A small HTTP/1.1 server on 127.0.0.1 and a free port, for the HTTP client's tests. Each connection serves
// one request on a thread of its own and closes. The "/slow" route holds its reply until `release`.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackServer {
 public:
  static constexpr std::size_t kBigReplyBytes = 64 * 1024;

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string url(const std::string& path) const;
  /// Lets every held "/slow" reply go.
  void release();

 private:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
  };

  void acceptLoop();
  void serve(int connection);
  std::string answer(const Request& request);

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
  bool stopping_ = false;
  std::vector<std::thread> connections_;
};

}  // namespace engine::testing
