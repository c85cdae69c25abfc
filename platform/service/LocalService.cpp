#include "platform/service/LocalService.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <cstdio>
#include <exception>
#include <utility>

#include "platform/service/HttpReplies.h"

namespace dovrin::service {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
/// The largest body the app sends is a registration; anything far beyond it is refused unread.
constexpr std::size_t kLargestBody = 64 * 1024;
constexpr time_t kReadTimeoutSeconds = 10;
/// Connections waiting to be accepted. The library's queue holds five, and when members connecting together
/// overflow it the system drops connections, some of which then fail without a reply.
constexpr int kListenBacklog = 128;

/// Method, path and status: never a body or a query, which may carry what the member typed.
void logRequest(const httplib::Request& request, const httplib::Response& response) {
  std::fprintf(stderr, "%s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
}

void onException(const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& exception) {
    std::fprintf(stderr, "%s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                 exception.what());
  } catch (...) {
    std::fprintf(stderr, "%s %s failed\n", request.method.c_str(), request.path.c_str());
  }
  replyError(response, kServerError, "the request failed");
}

}  // namespace

LocalService::LocalService(const ServiceOptions& options)
    : options_(options),
      members_(options.dataDir),
      social_(members_.database()),
      closets_(members_.database()),
      game_(members_),
      gamePort_(game_.bind(options.gamePort)),
      accounts_(members_, closets_, gamePort_),
      socialRoutes_(members_, social_, [this] { return game_.tableCount(); }),
      storeRoutes_(members_, closets_),
      pushRoutes_(members_, social_),
      pictureRoutes_(members_) {
  configure();
}

void LocalService::configure() {
  server_.set_payload_max_length(kLargestBody);
  server_.set_read_timeout(kReadTimeoutSeconds, 0);
  server_.set_logger(logRequest);
  server_.set_exception_handler(onException);
  server_.set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listener_ = socket;
  });
  server_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty())
      replyError(response, response.status, fmt::format("refused ({})", response.status));
  });
  accounts_.install(server_);
  socialRoutes_.install(server_);
  storeRoutes_.install(server_);
  pushRoutes_.install(server_);
  pictureRoutes_.install(server_);
}

int LocalService::bind() {
  if (options_.port == 0) return widenBacklog(server_.bind_to_any_port(kLoopback));
  return widenBacklog(server_.bind_to_port(kLoopback, options_.port) ? options_.port : -1);
}

/// Listening again on a listening socket only changes the length of its queue.
int LocalService::widenBacklog(int port) {
  if (port <= 0 || listener_ < 0) return port;
  return ::listen(listener_, kListenBacklog) == 0 ? port : -1;
}

void LocalService::serve() {
  game_.start();
  server_.listen_after_bind();
}

void LocalService::stop() {
  server_.stop();
  game_.stop();
}

}  // namespace dovrin::service
