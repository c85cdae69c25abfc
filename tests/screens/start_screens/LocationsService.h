// The locations' service on the loopback interface: it answers every request with one status and text of
// the test's choice, one connection at a time, and notes the request lines and content types it was sent.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dovrin::test {

class LocationsService {
 public:
  struct Request {
    /// "GET /v0.1/..." as it came.
    std::string line;
    std::string contentType;
  };

  LocationsService(int status, std::string reply);
  ~LocationsService();
  LocationsService(const LocationsService&) = delete;
  LocationsService& operator=(const LocationsService&) = delete;

  /// "http://127.0.0.1:<port>", the address the app is given.
  std::string address() const;
  std::vector<Request> requests() const;

 private:
  void serve();
  void answer(int connection);

  const int status_;
  const std::string reply_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};

}  // namespace dovrin::test
