/*
 * Turns the socket's calls into calls on the client or the server bridge, chosen by `isServer_`,
 * and passes the bridge's events on to the delegate. A factory builds the socket, stores the
 * delegate and registers the socket with its bridge; `Connect` comes after that. Events come back
 * through `OnConnected`, `OnError` and `OnData`, where a WiFi socket's text first goes through
 * `localText`.
 */
#include "services/socket/KRMEFSocket.h"

#include <string_view>
#include <utility>

#include "services/bridges/KRMAndroidTCPClient.h"
#include "services/bridges/KRMAndroidTCPServer.h"

namespace dovrin {
namespace {

/// The prefix under which the Java server hands the host's own broadcasts back.
constexpr std::string_view kLoopbackPrefix = "/127";

/// Replies of the room server that a WiFi socket passes on with their prefix: the join request and a leave.
constexpr std::string_view kKeptCodes[] = {"200", "71"};

KRMEFSocket* gCurrentSocket = nullptr;

/// The second comma-separated field, and whether there are at least two (an empty last field not counted).
bool secondField(std::string_view text, std::string_view& field) {
  // For "a,b,c" the field is "b", and for "a,,c" it is empty but present; "a" and "a," have no
  // second field.
  const std::size_t first = text.find(',');
  if (first == std::string_view::npos || first + 1 == text.size()) return false;
  const std::string_view rest = text.substr(first + 1);
  field = rest.substr(0, rest.find(','));
  return true;
}

}  // namespace

engine::Ref<KRMEFSocket> KRMEFSocket::Create(DelegateRef<KRMEFSocketDelegate> delegate,
                                             const std::string& host, int port, bool isLocalClient) {
  engine::Ref<KRMEFSocket> socket = engine::create<KRMEFSocket>();
  socket->InitWithDelegate(std::move(delegate), host, port);
  // `isLocalClient` only goes to the bridge here; the receive rule in `OnData` follows
  // `SetIsLocal`.
  tcpClient::KRMAndroidTCPClient::create(socket.get(), host, port, isLocalClient);
  return socket;
}

engine::Ref<KRMEFSocket> KRMEFSocket::createServer(DelegateRef<KRMEFSocketDelegate> delegate,
                                                   const std::string& host, int port) {
  engine::Ref<KRMEFSocket> socket = engine::create<KRMEFSocket>();
  socket->InitWithDelegate(std::move(delegate), host, port);
  // Later calls pick their bridge by this flag, the destructor included, so it is set before the
  // socket is handed out.
  socket->isServer_ = true;
  tcpServer::KRMAndroidTCPServer::create(socket.get(), port);
  return socket;
}

KRMEFSocket* KRMEFSocket::currentSocket() { return gCurrentSocket; }

KRMEFSocket::KRMEFSocket() { gCurrentSocket = this; }

KRMEFSocket::~KRMEFSocket() {
  // Set first, so that an event the bridge raises while closing is ignored and does not reach the
  // delegate.
  destroyed_ = true;
  if (isServer_) {
    tcpServer::KRMAndroidTCPServer::closeConnectionOf(this);
  } else {
    tcpClient::KRMAndroidTCPClient::closeConnectionOf(this);
  }
  // A socket constructed later has already taken this place, and the end of an older one must not
  // clear it.
  if (gCurrentSocket == this) gCurrentSocket = nullptr;
}

bool KRMEFSocket::InitWithDelegate(DelegateRef<KRMEFSocketDelegate> delegate, const std::string& /*host*/,
                                   int /*port*/) {
  delegate_ = std::move(delegate);
  return true;
}

bool KRMEFSocket::Connect() {
  return isServer_ ? tcpServer::KRMAndroidTCPServer::connect() : tcpClient::KRMAndroidTCPClient::connect();
}

void KRMEFSocket::SendData(const std::string& text) {
  if (isServer_) {
    tcpServer::KRMAndroidTCPServer::sendData(text);
  } else {
    tcpClient::KRMAndroidTCPClient::sendData(text);
  }
}

void KRMEFSocket::SendUnicastData(const std::string& peer, const std::string& text) {
  if (isServer_) {
    tcpServer::KRMAndroidTCPServer::sendData(peer, text);
  } else {
    tcpClient::KRMAndroidTCPClient::sendData(peer, text);
  }
}

void KRMEFSocket::CloseCurrentConnection() {
  if (isServer_) {
    tcpServer::KRMAndroidTCPServer::closeCurrentConnection();
  } else {
    tcpClient::KRMAndroidTCPClient::closeCurrentConnection();
  }
}

void KRMEFSocket::OnConnected() {
  if (destroyed_) return;
  delegate_.notify([this](KRMEFSocketDelegate& delegate) { delegate.OnConnected(this); });
}

void KRMEFSocket::OnError() {
  if (destroyed_) return;
  delegate_.notify([](KRMEFSocketDelegate& delegate) { delegate.OnError(); });
}

void KRMEFSocket::OnData(const std::string& text) {
  if (destroyed_) return;
  std::string delivered = text;
  if (isLocal_ && !localText(text, delivered)) return;
  delegate_.notify([this, &delivered](KRMEFSocketDelegate& delegate) { delegate.OnData(this, delivered); });
}

bool KRMEFSocket::localText(const std::string& text, std::string& out) {
  out = text;
  if (!text.starts_with(kLoopbackPrefix)) return true;
  std::string_view code;
  // A prefixed text with nothing after its first field carries no message, so `OnData` drops it.
  if (!secondField(text, code)) return false;
  for (const std::string_view kept : kKeptCodes) {
    if (code == kept) return true;
  }
  // The prefix field is cut off: "/127x,55,9" becomes "55,9", while "/127x,71,9" was returned
  // whole above. The comma is sure to be there, since `secondField` succeeded.
  out = text.substr(text.find(',') + 1);
  return true;
}

}  // namespace dovrin
