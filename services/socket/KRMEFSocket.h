// The one text connection that the lobby talks through: a client of the game service, a client of a WiFi
// host, or the WiFi host's listening server. The TCP work is the Java side's; the socket picks the bridge
// of its kind, applies the WiFi receive rule and reports to its delegate. Texts are sent exactly as given.
#pragma once

#include <string>

#include "platform/engine/base/Ref.h"
#include "services/bridges/DelegateRef.h"
#include "services/socket/KRMEFSocketDelegate.h"

namespace dovrin {

class KRMEFSocket : public engine::Object {
 public:
  /// A client socket; `isLocalClient` when it goes to a WiFi host rather than to the game service.
  static engine::Ref<KRMEFSocket> Create(DelegateRef<KRMEFSocketDelegate> delegate, const std::string& host,
                                         int port, bool isLocalClient);
  /// The WiFi host's server, listening on `port`; the host text is not used.
  static engine::Ref<KRMEFSocket> createServer(DelegateRef<KRMEFSocketDelegate> delegate,
                                               const std::string& host, int port);
  /// The socket constructed last, while it lives.
  static KRMEFSocket* currentSocket();

  KRMEFSocket();
  ~KRMEFSocket() override;

  bool init() { return true; }
  bool InitWithDelegate(DelegateRef<KRMEFSocketDelegate> delegate, const std::string& host, int port);

  /// Starts connecting (the server: listening); false when the Java side cannot start.
  bool Connect();
  /// The server sends to every connected peer, a client to its host or service.
  void SendData(const std::string& text);
  void SendUnicastData(const std::string& peer, const std::string& text);
  void CloseCurrentConnection();
  void CloseConnectionChecker() {}

  KRMEFSocketDelegate* GetDelegate() const { return delegate_.get(); }
  void SetIsLocal(bool isLocal) { isLocal_ = isLocal; }
  bool IsLocal() const { return isLocal_; }
  bool IsServer() const { return isServer_; }

  // From the bridges' callbacks.
  void OnConnected();
  void OnError();
  void OnData(const std::string& text);

 private:
  /// The text that a WiFi socket hands on, if any: the host's own traffic comes back behind "/127".
  static bool localText(const std::string& text, std::string& out);

  DelegateRef<KRMEFSocketDelegate> delegate_;
  bool isLocal_ = false;
  bool isServer_ = false;
  bool destroyed_ = false;
};

}  // namespace dovrin
