// How the service's handlers answer: JSON, a bare text, or an HTTP error with a one-line reason.
#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace dovrin::service {

constexpr int kBadRequest = 400;
constexpr int kPaymentRequired = 402;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;
constexpr int kPayloadTooLarge = 413;
constexpr int kServerError = 500;

void replyJson(httplib::Response& response, const std::string& json);
void replyText(httplib::Response& response, const std::string& text);
void replyError(httplib::Response& response, int status, std::string_view reason);

}  // namespace dovrin::service
