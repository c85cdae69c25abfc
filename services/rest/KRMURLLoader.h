// The REST loader of the controllers, the splash and the room roster: an owner makes one with itself as
// delegate, sends requests with `LoadPostData` and hears the parsed replies. The slot that it answers in is
// the one of its delegate's class.
#pragma once

#include "services/rest/ResponderDelegate.h"
#include "services/rest/RestLoader.h"

namespace dovrin {

class KRMURLLoader : public DelegatedLoader<ResponderDelegate> {
 public:
  /// The owner keeps the loader; a null delegate gets no slot.
  static engine::Ref<KRMURLLoader> Create(const DelegateRef<ResponderDelegate>& delegate);

  KRMURLLoader();
  bool init(const DelegateRef<ResponderDelegate>& delegate) { return InitWithDelegate(delegate); }
  bool InitWithDelegate(const DelegateRef<ResponderDelegate>& delegate);
};

}  // namespace dovrin
