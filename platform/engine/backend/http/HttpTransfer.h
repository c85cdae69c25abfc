// One request in flight on the HTTP worker: a copy of what to send, the curl handle that sends it and the
// reply as it arrives. It holds no engine objects, so it can live on the worker thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/backend/http/HttpRequest.h"

namespace engine {

/// What the worker needs to send a request.
struct HttpJob {
  std::uint64_t id = 0;
  std::string url;
  HttpRequest::Method method = HttpRequest::Method::Get;
  std::vector<std::string> headers;
  std::string body;
};

/// The limits every transfer runs under.
struct HttpLimits {
  long connectTimeoutMilliseconds = 0;
  long timeoutMilliseconds = 0;
  std::size_t maxReplyBytes = 0;
  std::string certificateBundle;
};

/// The outcome of a job, handed back to the frame thread.
struct HttpReply {
  std::uint64_t id = 0;
  long statusCode = 0;
  std::string body;
  std::string error;
};

class HttpTransfer {
 public:
  /// Whether the client sends to this address at all: http and https only.
  static bool isAllowedUrl(const std::string& url);

  /// A transfer ready to add to a curl multi handle, or null when curl refuses it (the reply says why).
  static std::unique_ptr<HttpTransfer> prepare(HttpJob job, const HttpLimits& limits, HttpReply& refusal);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  void* handle() const { return handle_; }
  /// The reply once curl reports the transfer done with `result` (a CURLcode).
  HttpReply finish(int result);

 private:
  HttpTransfer() = default;
  bool configure(const HttpLimits& limits);
  bool configureSafety(const HttpLimits& limits);
  bool configureExchange();
  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);

  HttpJob job_;
  void* handle_ = nullptr;      // CURL*
  void* headerList_ = nullptr;  // curl_slist*
  std::size_t maxReplyBytes_ = 0;
  bool tooLarge_ = false;
  std::string body_;
  std::vector<char> errorText_;
};

}  // namespace engine
