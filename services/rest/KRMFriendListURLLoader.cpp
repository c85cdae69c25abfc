#include "services/rest/KRMFriendListURLLoader.h"

#include "services/bridges/KRMFriendListFetcherBridge.h"

namespace dovrin {
namespace {

const LoaderBridge kBridge{
    KRMFriendListFetcherBridge::kSlotCount,     &KRMFriendListFetcherBridge::initWithDelegate,
    &KRMFriendListFetcherBridge::close,         &KRMFriendListFetcherBridge::isLoading,
    &KRMFriendListFetcherBridge::postHttpData,  &KRMFriendListFetcherBridge::putHttpData,
    &KRMFriendListFetcherBridge::deleteHttpData};

}  // namespace

engine::Ref<KRMFriendListURLLoader> KRMFriendListURLLoader::Create(
    const DelegateRef<ResponderDelegateForFriendList>& delegate) {
  return engine::create<KRMFriendListURLLoader>(delegate);
}

KRMFriendListURLLoader::KRMFriendListURLLoader() : DelegatedLoader(kBridge) {}

bool KRMFriendListURLLoader::InitWithDelegate(const DelegateRef<ResponderDelegateForFriendList>& delegate) {
  delegate_ = delegate;
  if (delegate) registerIn(kSlot, ReplyStyle::Plain);
  return true;
}

}  // namespace dovrin
