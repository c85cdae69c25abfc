// The static face of one Java HTTP bridge: its loader slots and loading flag, the Java calls that send a
// request of each method, and the entries of the Java replies. The REST bridge and the friend-list bridge
// are the same code for two Java classes, with slot counts and logging of their own.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"
#include "services/bridges/HttpLoaderSlots.h"

namespace dovrin {

/// `JavaClass`: the class path of the Java transport; `LogsReplies`: whether replies are written to the log.
template <const char* JavaClass, int SlotCount, bool LogsReplies>
class HttpBridge {
 public:
  static constexpr int kSlotCount = SlotCount;

  /// Registers the loader in the slot; a slot out of range is ignored.
  static void initWithDelegate(DelegateRef<HttpReplyListener> loader, int slot) {
    slots().initWithDelegate(std::move(loader), slot);
  }
  static void close(int slot) { slots().close(slot); }
  static bool isLoading() { return slots().isLoading(); }

  /// URL, JSON body text (none: no body) and the slot that gets the answer.
  static void postHttpData(const std::string& url, const std::optional<std::string>& body, int slot) {
    slots().send("postData", url, body, slot);
  }
  static void putHttpData(const std::string& url, const std::optional<std::string>& body, int slot) {
    slots().send("putData", url, body, slot);
  }
  static void deleteHttpData(const std::string& url, const std::optional<std::string>& body, int slot) {
    slots().send("deleteData", url, body, slot);
  }

  /// The Java replies: a text, or an HTTP error code, for the loader in the slot.
  static void onResponse(const std::string& text, int slot) { slots().onResponse(text, slot); }
  static void onError(int code, int slot) { slots().onError(code, slot); }

  HttpBridge() = delete;

 private:
  static HttpLoaderSlots& slots() { return HttpLoaderSlots::of(JavaClass, SlotCount, LogsReplies); }
};

}  // namespace dovrin
