// A web service on the loopback interface for the REST requests of the app under test: it writes down the
// path of every request, in the order they come, and answers each with the text given for its path, or
// with 404. A held path waits unanswered until it is released, so that a test can keep a request in flight.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dovrin::test {

class LoopbackRestService {
 public:
  /// Answers by path ("/v0.1/..."), the query included.
  explicit LoopbackRestService(std::map<std::string, std::string> replies);
  ~LoopbackRestService();
  LoopbackRestService(const LoopbackRestService&) = delete;
  LoopbackRestService& operator=(const LoopbackRestService&) = delete;

  /// "http://127.0.0.1:<port>", the service's address as the app is given it.
  std::string address() const;
  void hold(const std::string& path);
  void release(const std::string& path);
  std::vector<std::string> paths() const;
  /// Waits until `count` requests came in; false when `seconds` of real time pass first.
  bool waitForRequests(std::size_t count, double seconds = 10) const;
  /// Waits until `count` requests came in whose path contains `part`; false when `seconds` pass first.
  bool waitForPathsWith(std::string_view part, std::size_t count = 1, double seconds = 10) const;

 private:
  void serve();
  void answer(int connection);
  std::string replyFor(const std::string& path) const;

  const std::map<std::string, std::string> replies_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::set<std::string> held_;
  std::vector<std::string> paths_;
  bool stopping_ = false;
  std::vector<std::thread> handlers_;
  std::thread server_;
};

}  // namespace dovrin::test
