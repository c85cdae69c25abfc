// The loader slots, loading flag and Java calls that both HTTP bridges share; each bridge holds one set,
// for its own Java class.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"

namespace dovrin {

class HttpLoaderSlots {
 public:
  /// The one set of the Java class, made on first use. `logs`: whether replies are written to the log.
  static HttpLoaderSlots& of(const char* javaClass, int slotCount, bool logs);

  HttpLoaderSlots(const char* javaClass, int slotCount, bool logs);

  /// Registers the loader in the slot; a slot out of range is ignored.
  void initWithDelegate(DelegateRef<HttpReplyListener> loader, int slot);
  void close(int slot);
  bool isLoading() const { return loading_; }

  /// Sets the loading flag and calls the Java method (postData, putData or deleteData).
  void send(const char* method, const std::string& url, const std::optional<std::string>& body, int slot);

  // The Java callbacks: both clear the loading flag first.
  void onResponse(const std::string& text, int slot);
  void onError(int code, int slot);

 private:
  DelegateRef<HttpReplyListener> loaderIn(int slot) const;

  const char* javaClass_;
  std::vector<DelegateRef<HttpReplyListener>> slots_;
  bool logs_;
  bool loading_ = false;
};

}  // namespace dovrin
