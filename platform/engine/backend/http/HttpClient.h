// Sends HTTP requests on a worker thread of its own and delivers each reply to its request's callback on the
// frame thread, when the frame loop calls `dispatchPending`. Only http and https are accepted, redirects
// included; certificates are checked; a reply is cut off at a size limit; every request ends in exactly one
// callback.
#pragma once

#include <chrono>
#include <memory>

#include "platform/engine/backend/http/HttpRequest.h"
#include "platform/engine/base/Ref.h"

namespace engine {

class HttpClient : public Object {
 public:
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
  static constexpr std::chrono::milliseconds kDefaultTimeout{30'000};
  static constexpr std::size_t kDefaultMaxReplyBytes = 8 * 1024 * 1024;

  /// The shared client, created on first use and never destroyed.
  static HttpClient& getInstance();

  HttpClient();
  bool init();
  /// Ends the worker. Requests still open end with the error "cancelled", called back at once.
  ~HttpClient() override;

  /// Queues the request. A request with a refused scheme fails too, on a later `dispatchPending`.
  void send(const Ref<HttpRequest>& request);

  /// Calls the callbacks of the replies that arrived. The frame loop calls it once a frame.
  void dispatchPending();
  /// Waits until a reply is ready to dispatch or the time is up. Returns whether one is ready.
  bool waitForReplies(std::chrono::milliseconds timeout);

  /// The longest a connection may take to open and a whole request may take.
  void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
  /// Replies longer than this fail with an error instead.
  void setMaxReplyBytes(std::size_t bytes);
  /// A certificate bundle to trust instead of the system's (tests use their own authority).
  void setCertificateBundle(const std::string& path);

  /// Requests sent and not yet called back.
  int openRequests() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
