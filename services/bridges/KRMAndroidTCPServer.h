// The bridge to the Java TCP server of the WiFi host and the socket that receives its callbacks. The
// server labels every peer's text with "/" and the peer's label; the host's own broadcasts come back
// behind "/127.0.0.1,".
#pragma once

#include <string>

namespace dovrin {
class KRMEFSocket;
}

namespace dovrin::tcpServer {

class KRMAndroidTCPServer {
 public:
  /// Makes `socket` the callback target and creates the Java server for the port.
  static void create(KRMEFSocket* socket, int port);
  /// Starts listening; false when the Java side cannot start.
  static bool connect();
  /// To every connected peer.
  static void sendData(const std::string& text);
  /// To the one peer of that label.
  static void sendData(const std::string& peer, const std::string& text);
  /// Forgets the callback target, then closes the server and its peers.
  static void closeCurrentConnection();
  /// Closes only while `socket` is still the callback target, so a newer socket keeps its own server.
  static void closeConnectionOf(const KRMEFSocket* socket);

  static KRMEFSocket* socket();

  KRMAndroidTCPServer() = delete;
};

}  // namespace dovrin::tcpServer
