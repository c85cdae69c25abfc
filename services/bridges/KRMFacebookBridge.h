// The bridge to the Java social-network login. The sign-up controller that asked last receives the answers.
#pragma once

#include <string>

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class KRMFacebookBridge {
 public:
  /// Each of these three first makes `delegate` the receiver of the answers.
  static void getUserId(DelegateRef<FacebookListener> delegate);
  static void getUserName(DelegateRef<FacebookListener> delegate);
  static void getUserPersonalData(DelegateRef<FacebookListener> delegate);
  static void getFriendsList();
  /// Answered through the receiver set by an earlier request.
  static void getFriendsListID();
  /// Asks Java to post the text; the answer is not used and the result is always false.
  static bool postOnWall(const std::string& text);

  KRMFacebookBridge() = delete;
};

}  // namespace dovrin
