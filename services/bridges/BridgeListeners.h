// The interfaces through which the bridges' Java callbacks reach the game. Screens, controllers and
// loaders implement them; the bridges know nothing else of those classes.
#pragma once

#include <string>

namespace dovrin {

/// A REST loader waiting in an HTTP bridge's slot.
class HttpReplyListener {
 public:
  virtual ~HttpReplyListener() = default;
  /// The reply text; an empty one is a reply without data.
  virtual void OnLoadData(const std::string& reply) = 0;
  /// The HTTP status of a failed request, or 0 when no answer came.
  virtual void OnLoadError(int code) = 0;
};

/// The sign-up controller waiting for the social network.
class FacebookListener {
 public:
  virtual ~FacebookListener() = default;
  virtual void onFbUserIdReceived(const std::string& id) = 0;
  virtual void onFbUserNameReceived(const std::string& name) = 0;
  /// Gender, first name, last name and e-mail, separated by ";".
  virtual void onFbUserPersonalDataReceived(const std::string& text) = 0;
  /// One friend id; called for each in order.
  virtual void onFBFriendsListIDReceived(const std::string& id) = 0;
  /// The number of friend ids, as decimal text, after the last of them.
  virtual void onFBFriendsListIDReceived1(const std::string& count) = 0;
  virtual void onFbError() = 0;
};

/// The online main menu waiting for push registration and messages.
class PushNotificationListener {
 public:
  virtual ~PushNotificationListener() = default;
  virtual void onRegistrationIdRecieved(const std::string& id) = 0;
  virtual void onPushMessageRecieved(const std::string& text) = 0;
};

/// The add-friend popup waiting for its SMS, e-mail or wall post to go out.
class MessageSentListener {
 public:
  virtual ~MessageSentListener() = default;
  virtual void onMessageSent() = 0;
};

/// The chat popup, which moves back down when the keyboard hides.
class KeyboardListener {
 public:
  virtual ~KeyboardListener() = default;
  virtual void moveDownUIPositions() = 0;
};

/// The root object waiting for WiFi play to get ready.
class WifiPlayListener {
 public:
  virtual ~WifiPlayListener() = default;
  virtual void onServerCreated(const std::string& address, int port) = 0;
  virtual void onWifiReady() = 0;
  virtual void onWifiError() = 0;
  virtual void onClientConnected(const std::string& peer) = 0;
};

}  // namespace dovrin
