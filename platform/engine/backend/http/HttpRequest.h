// One HTTP request and its reply. The caller fills a request, hands it to the HttpClient and hears back
// through its callback, once, in the frame loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"

namespace engine {

class HttpRequest;

/// What came back: the status code (0 when no reply arrived), the body and, on failure, a reason.
struct HttpResponse {
  Ref<HttpRequest> request;
  long statusCode = 0;
  std::string body;
  std::string error;  // empty on success
  /// A reply arrived, with a 2xx status.
  bool succeeded() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
};

class HttpRequest : public Object {
 public:
  enum class Method { Get, Post, Put, Delete };
  using Callback = std::function<void(const HttpResponse&)>;

  bool init() { return true; }

  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& url() const { return url_; }
  void setMethod(Method method) { method_ = method; }
  Method method() const { return method_; }
  /// Header lines as "Name: value".
  void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
  const std::vector<std::string>& headers() const { return headers_; }
  void setBody(std::string body) { body_ = std::move(body); }
  const std::string& body() const { return body_; }
  /// A text of the caller's own, carried to the callback (a file path, a label).
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& tag() const { return tag_; }
  /// Called once with the reply or the failure. It may hold references that keep its owner alive.
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  const Callback& callback() const { return callback_; }

 private:
  std::string url_;
  Method method_ = Method::Get;
  std::vector<std::string> headers_;
  std::string body_;
  std::string tag_;
  Callback callback_;
};

}  // namespace engine
