// The bridge to the Java TCP client: one connection, to the game service or to a WiFi host, and the
// socket that receives its callbacks. A newly created client replaces the previous one.
#pragma once

#include <string>

namespace dovrin {
class KRMEFSocket;
}

namespace dovrin::tcpClient {

class KRMAndroidTCPClient {
 public:
  /// Makes `socket` the callback target and creates the Java client for host and port. `isLocal` when the
  /// connection goes to a WiFi host rather than to the game service.
  static void create(KRMEFSocket* socket, const std::string& host, int port, bool isLocal);
  static bool connect();
  static void sendData(const std::string& text);
  /// Asks the host to pass the text on to one peer.
  static void sendData(const std::string& peer, const std::string& text);
  /// Forgets the callback target, then closes the Java connection.
  static void closeCurrentConnection();
  /// Closes the connection only while `socket` is still the callback target, so a newer socket keeps its own.
  static void closeConnectionOf(const KRMEFSocket* socket);

  static KRMEFSocket* socket();
  static bool isLocalClientSocket();

  KRMAndroidTCPClient() = delete;
};

}  // namespace dovrin::tcpClient
