// A socket delegate that writes down what it hears, in order.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "services/socket/KRMEFSocket.h"
#include "services/socket/KRMEFSocketDelegate.h"

namespace dovrin::test {

class SocketRecorder : public engine::Object, public KRMEFSocketDelegate {
 public:
  bool init() { return true; }

  void OnError() override { ++errors; }
  void OnConnected(KRMEFSocket* /*socket*/) override { ++connections; }
  void OnData(KRMEFSocket* /*socket*/, const std::string& text) override { texts.push_back(text); }

  /// True once a text equal to `text` has arrived.
  bool heard(const std::string& text) const {
    for (const std::string& each : texts) {
      if (each == text) return true;
    }
    return false;
  }

  int errors = 0;
  int connections = 0;
  std::vector<std::string> texts;
};

}  // namespace dovrin::test
