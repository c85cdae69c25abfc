/*
 * Ties a delegate to the slot that it names itself in the bridge shared by this class's loaders,
 * and picks the reply style from that slot.
 */
#include "services/rest/KRMURLLoader.h"

#include "services/bridges/KRMAndHttpClient.h"

namespace dovrin {

engine::Ref<KRMURLLoader> KRMURLLoader::Create(const DelegateRef<ResponderDelegate>& delegate) {
  return engine::create<KRMURLLoader>(delegate);
}

KRMURLLoader::KRMURLLoader() : DelegatedLoader(LoaderBridge::of<KRMAndHttpClient>()) {}

bool KRMURLLoader::InitWithDelegate(const DelegateRef<ResponderDelegate>& delegate) {
  delegate_ = delegate;
  if (ResponderDelegate* listener = delegate.get()) {
    const LoaderSlot slot = listener->loaderSlot();
    // Only the store's replies come whole under "data".
    registerIn(static_cast<int>(slot), slot == LoaderSlot::Store ? ReplyStyle::InData : ReplyStyle::Plain);
  }
  return true;
}

}  // namespace dovrin
