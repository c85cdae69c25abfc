/*
 * Ties a friend-list delegate to the main menu's slot in the friend-list bridge, with replies read
 * in the plain style.
 */
#include "services/rest/KRMFriendListURLLoader.h"

#include "services/bridges/KRMFriendListFetcherBridge.h"

namespace dovrin {

engine::Ref<KRMFriendListURLLoader> KRMFriendListURLLoader::Create(
    const DelegateRef<ResponderDelegateForFriendList>& delegate) {
  return engine::create<KRMFriendListURLLoader>(delegate);
}

KRMFriendListURLLoader::KRMFriendListURLLoader()
    : DelegatedLoader(LoaderBridge::of<KRMFriendListFetcherBridge>()) {}

bool KRMFriendListURLLoader::InitWithDelegate(const DelegateRef<ResponderDelegateForFriendList>& delegate) {
  delegate_ = delegate;
  // A null delegate takes no slot, yet initialisation still succeeds.
  if (delegate) registerIn(kSlot, ReplyStyle::Plain);
  return true;
}

}  // namespace dovrin
