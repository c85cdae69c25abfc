// The bridge to the Java HTTP transport of the friend-list loader: 10 loader slots and a loading flag of its
// own. The Java side answers each request in its slot with one reply or one error.
#pragma once

#include <optional>
#include <string>

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class KRMFriendListFetcherBridge {
 public:
  static constexpr int kSlotCount = 10;

  /// Registers the loader in the slot; a slot out of range is ignored.
  static void initWithDelegate(DelegateRef<HttpReplyListener> loader, int slot);
  static void close(int slot);
  static bool isLoading();

  /// URL, JSON body text (none: no body) and the slot that gets the answer.
  static void postHttpData(const std::string& url, const std::optional<std::string>& body, int slot);
  static void putHttpData(const std::string& url, const std::optional<std::string>& body, int slot);
  static void deleteHttpData(const std::string& url, const std::optional<std::string>& body, int slot);

  KRMFriendListFetcherBridge() = delete;
};

}  // namespace dovrin
