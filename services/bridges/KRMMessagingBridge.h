// The bridge to the Java messaging: SMS, e-mail and wall posts for the add-friend popup, which hears when
// one went out, and toasts and the rating page for everyone.
#pragma once

#include <string>

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class KRMMessagingBridge {
 public:
  static void sendSMS(const std::string& text, DelegateRef<MessageSentListener> layer);
  static void sendEmail(const std::string& text, DelegateRef<MessageSentListener> layer);
  static void postOnFBFreindWall(const std::string& text, DelegateRef<MessageSentListener> layer);
  /// A short message shown over the game.
  static void sendToastMessage(const std::string& text);
  static void launchRatingApp();

  KRMMessagingBridge() = delete;
};

}  // namespace dovrin
