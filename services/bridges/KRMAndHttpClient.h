// The bridge to the Java HTTP transport of the REST loaders: 15 loader slots, one loading flag for all.
// The Java side answers each request in its slot with one reply or one error.
#pragma once

#include <optional>
#include <string>

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class KRMAndHttpClient {
 public:
  static constexpr int kSlotCount = 15;

  /// Registers the loader in the slot; a slot out of range is ignored.
  static void initWithDelegate(DelegateRef<HttpReplyListener> loader, int slot);
  static void close(int slot);
  static bool isLoading();

  /// URL, JSON body text (none: no body) and the slot that gets the answer.
  static void postHttpData(const std::string& url, const std::optional<std::string>& body, int slot);
  static void putHttpData(const std::string& url, const std::optional<std::string>& body, int slot);
  static void deleteHttpData(const std::string& url, const std::optional<std::string>& body, int slot);

  KRMAndHttpClient() = delete;
};

}  // namespace dovrin
