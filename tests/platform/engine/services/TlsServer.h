// An HTTPS server on 127.0.0.1 with a certificate of its own, run as an `openssl s_server` child process,
// for checking that the HTTP client trusts only certificates it can verify.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/TempFolder.h"

namespace engine::testing {

class TlsServer {
 public:
  TlsServer();
  /// Ends the server process (ours, by its pid).
  ~TlsServer();
  TlsServer(const TlsServer&) = delete;
  TlsServer& operator=(const TlsServer&) = delete;

  /// Whether the server came up and accepts connections.
  bool ready() const { return ready_; }
  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
  /// The server's self-signed certificate, as a bundle the client can be told to trust.
  std::string certificate() const { return folder_ / "certificate.pem"; }

 private:
  dovrin::test::TempFolder folder_;
  int port_ = 0;
  pid_t pid_ = -1;
  int output_ = -1;
  bool ready_ = false;
};

}  // namespace engine::testing
