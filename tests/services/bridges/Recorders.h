// Listeners for the bridges' callbacks that write down what they hear, as lines like "error:404".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "services/bridges/BridgeListeners.h"

namespace dovrin::test {

class Recorder : public engine::Object {
 public:
  bool init() { return true; }
  std::vector<std::string> heard;
};

class HttpRecorder : public Recorder, public HttpReplyListener {
 public:
  void OnLoadData(const std::string& reply) override { heard.push_back("data:" + reply); }
  void OnLoadError(int code) override { heard.push_back("error:" + std::to_string(code)); }
};

class FacebookRecorder : public Recorder, public FacebookListener {
 public:
  void onFbUserIdReceived(const std::string& id) override { heard.push_back("id:" + id); }
  void onFbUserNameReceived(const std::string& name) override { heard.push_back("name:" + name); }
  void onFbUserPersonalDataReceived(const std::string& text) override { heard.push_back("data:" + text); }
  void onFBFriendsListIDReceived(const std::string& id) override { heard.push_back("friend:" + id); }
  void onFBFriendsListIDReceived1(const std::string& count) override { heard.push_back("count:" + count); }
  void onFbError() override { heard.push_back("error"); }
};

class KeyboardRecorder : public Recorder, public KeyboardListener {
 public:
  void moveDownUIPositions() override { heard.push_back("down"); }
};

class MessageRecorder : public Recorder, public MessageSentListener {
 public:
  void onMessageSent() override { heard.push_back("sent"); }
};

class WifiRecorder : public Recorder, public WifiPlayListener {
 public:
  void onServerCreated(const std::string& address, int port) override {
    heard.push_back("server:" + address + ":" + std::to_string(port));
  }
  void onWifiReady() override { heard.push_back("ready"); }
  void onWifiError() override { heard.push_back("error"); }
  void onClientConnected(const std::string& peer) override { heard.push_back("client:" + peer); }
};

}  // namespace dovrin::test
