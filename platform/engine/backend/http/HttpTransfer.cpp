/*
 * Carries one HTTP exchange through a curl easy handle. A job and its limits go into `prepare`,
 * which sets the curl options before it hands the transfer out; while curl runs it, `receive`
 * gathers the body, and `finish` turns curl's result into an `HttpReply`. Curl keeps raw pointers
 * into the object (its address, the body to send, the header list, the error buffer), so the
 * object must stay alive and in place until curl is done with the handle.
 */
#include "platform/engine/backend/http/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

const char* methodName(HttpRequest::Method method) {
  switch (method) {
    case HttpRequest::Method::Get:
      return "GET";
    case HttpRequest::Method::Post:
      return "POST";
    case HttpRequest::Method::Put:
      return "PUT";
    case HttpRequest::Method::Delete:
      return "DELETE";
  }
  return "GET";
}

}  // namespace

bool HttpTransfer::isAllowedUrl(const std::string& url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

std::unique_ptr<HttpTransfer> HttpTransfer::prepare(HttpJob job, const HttpLimits& limits,
                                                    HttpReply& refusal) {
  std::unique_ptr<HttpTransfer> transfer(new HttpTransfer());
  transfer->job_ = std::move(job);
  transfer->maxReplyBytes_ = limits.maxReplyBytes;
  transfer->errorText_.assign(CURL_ERROR_SIZE, '\0');
  transfer->handle_ = curl_easy_init();
  // On failure the unique_ptr destroys the half-built transfer, and the destructor frees what was
  // already made; both curl calls there accept null.
  if (transfer->handle_ && transfer->configure(limits)) return transfer;
  refusal = {transfer->job_.id, 0, {}, "the request could not be prepared"};
  return nullptr;
}

HttpTransfer::~HttpTransfer() {
  // The handle goes first, because it still points to the header list.
  curl_easy_cleanup(static_cast<CURL*>(handle_));
  curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

bool HttpTransfer::configure(const HttpLimits& limits) {
  for (const std::string& header : job_.headers) {
    // A failed append returns null and leaves the old list intact, so the result is stored only
    // after the check; otherwise the nodes made so far would leak.
    curl_slist* list = curl_slist_append(static_cast<curl_slist*>(headerList_), header.c_str());
    if (!list) return false;
    headerList_ = list;
  }
  return configureSafety(limits) && configureExchange();
}

/// Where the request may go and how long and large it may be.
bool HttpTransfer::configureSafety(const HttpLimits& limits) {
  CURL* curl = static_cast<CURL*>(handle_);
  bool ok = curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
  if (!limits.certificateBundle.empty()) {
    ok &= curl_easy_setopt(curl, CURLOPT_CAINFO, limits.certificateBundle.c_str()) == CURLE_OK;
  }
  // Keeps curl from using signals for its timeouts, which do not suit a program with several
  // threads.
  ok &= curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMilliseconds) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMilliseconds) == CURLE_OK;
  const auto maxBytes = static_cast<curl_off_t>(limits.maxReplyBytes);
  // Curl holds this limit against the length the server announces; `receive` counts the bytes
  // itself, for replies that announce none.
  return ok && curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, maxBytes) == CURLE_OK;
}

/// What is sent and where the reply goes.
bool HttpTransfer::configureExchange() {
  CURL* curl = static_cast<CURL*>(handle_);
  bool ok = curl_easy_setopt(curl, CURLOPT_URL, job_.url.c_str()) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList_) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_WRITEDATA, this) == CURLE_OK;
  ok &= curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText_.data()) == CURLE_OK;
  if (job_.method == HttpRequest::Method::Get) return ok;
  // Setting POSTFIELDS turns the request into a POST; the custom name keeps PUT and DELETE what
  // they are.
  ok &= curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, methodName(job_.method)) == CURLE_OK;
  if (job_.body.empty()) return ok;
  // With the size given, the body may contain zero bytes. Curl does not copy POSTFIELDS, so
  // `job_.body` must not change during the transfer.
  ok &= curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job_.body.size())) ==
        CURLE_OK;
  return ok && curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job_.body.data()) == CURLE_OK;
}

std::size_t HttpTransfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  const std::size_t bytes = size * count;
  // A reply of exactly the limit passes. With a limit of 10 and 8 bytes held, a piece of 2 is
  // kept, while a piece of 4 makes 12 and ends the transfer.
  if (transfer->body_.size() + bytes > transfer->maxReplyBytes_) {
    transfer->tooLarge_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer->body_.append(data, bytes);
  return bytes;
}

HttpReply HttpTransfer::finish(int result) {
  // Moves the body out, so a transfer can be finished only once.
  HttpReply reply{job_.id, 0, std::move(body_), {}};
  curl_easy_getinfo(static_cast<CURL*>(handle_), CURLINFO_RESPONSE_CODE, &reply.statusCode);
  const auto code = static_cast<CURLcode>(result);
  // Tested before the other codes: when `receive` stops the transfer, curl reports just a write
  // error, which would hide the real reason.
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    reply.error = fmt::format("the reply is larger than {} bytes", maxReplyBytes_);
    reply.body.clear();
  } else if (code != CURLE_OK) {
    reply.body.clear();
    // Curl does not fill the buffer for every failure; its general text for the code stands in
    // when the buffer is empty.
    reply.error = errorText_[0] ? errorText_.data() : curl_easy_strerror(code);
  } else if (reply.statusCode < 200 || reply.statusCode >= 300) {
    reply.error = fmt::format("HTTP status {}", reply.statusCode);
  }
  return reply;
}

}  // namespace engine
