// The online main menu's loader for the friend list: a `KRMURLLoader` on a Java bridge, slot and loading
// flag of its own, so that the list can load while other requests are under way.
#pragma once

#include "services/rest/ResponderDelegate.h"
#include "services/rest/RestLoader.h"

namespace dovrin {

class KRMFriendListURLLoader : public DelegatedLoader<ResponderDelegateForFriendList> {
 public:
  /// The main menu's slot in the friend-list bridge.
  static constexpr int kSlot = static_cast<int>(LoaderSlot::MainMenu);

  static engine::Ref<KRMFriendListURLLoader> Create(
      const DelegateRef<ResponderDelegateForFriendList>& delegate);

  KRMFriendListURLLoader();
  bool init(const DelegateRef<ResponderDelegateForFriendList>& delegate) {
    return InitWithDelegate(delegate);
  }
  bool InitWithDelegate(const DelegateRef<ResponderDelegateForFriendList>& delegate);
};

}  // namespace dovrin
