// The receiver of one socket's events: the lobby.
#pragma once

#include <string>

namespace dovrin {

class KRMEFSocket;

class KRMEFSocketDelegate {
 public:
  virtual ~KRMEFSocketDelegate() = default;
  /// The connection failed or was lost.
  virtual void OnError() = 0;
  /// The connection is up.
  virtual void OnConnected(KRMEFSocket* socket) = 0;
  /// One received text.
  virtual void OnData(KRMEFSocket* socket, const std::string& text) = 0;
};

}  // namespace dovrin
