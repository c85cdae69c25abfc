/*
 * Fills in the body and content type of a reply; only replyError sets the status, so the other two
 * leave the one the response already has.
 */
#include "platform/service/HttpReplies.h"

namespace dovrin::service {

void replyJson(httplib::Response& response, const std::string& json) {
  response.set_content(json, "application/json; charset=utf-8");
}

void replyText(httplib::Response& response, const std::string& text) {
  response.set_content(text, "text/plain; charset=utf-8");
}

void replyError(httplib::Response& response, int status, std::string_view reason) {
  response.status = status;
  response.set_content(std::string(reason) + "\n", "text/plain; charset=utf-8");
}

}  // namespace dovrin::service
