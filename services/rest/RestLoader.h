// What the two REST loaders share: they send a URL and an optional body through a Java HTTP bridge, in the
// slot that the class of their delegate owns, and turn the reply text into a dictionary for the delegate.
// The method is chosen by a marker key in the body: "putRequestType" makes a PUT, "deleteRequestType" a
// DELETE, anything else a POST; the marker is taken out of the body before it is sent.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/base/Dictionary.h"
#include "services/bridges/BridgeListeners.h"
#include "services/bridges/DelegateRef.h"
#include "services/rest/ReplyParser.h"
#include "services/rest/RestEndpoints.h"

namespace dovrin {

/// The static operations of one Java HTTP bridge.
struct LoaderBridge {
  using Send = void (*)(const std::string& url, const std::optional<std::string>& body, int slot);
  int slotCount;
  void (*initWithDelegate)(DelegateRef<HttpReplyListener> loader, int slot);
  void (*close)(int slot);
  bool (*isLoading)();
  Send post;
  Send put;
  Send remove;

  /// The operations of the bridge class `Bridge`.
  template <class Bridge>
  static const LoaderBridge& of() {
    static const LoaderBridge bridge{Bridge::kSlotCount,     &Bridge::initWithDelegate, &Bridge::close,
                                     &Bridge::isLoading,     &Bridge::postHttpData,     &Bridge::putHttpData,
                                     &Bridge::deleteHttpData};
    return bridge;
  }
};

class RestLoader : public engine::Object, public HttpReplyListener {
 public:
  static constexpr int kNoSlot = -1;

  /// Sends the request, then tells the delegate that it started; without a network it tells the delegate
  /// `load_error::kNoNetwork` and sends nothing. A PUT or DELETE marker is removed from `body`.
  void LoadPostData(const std::string& url, const engine::Ref<engine::Dictionary>& body);
  void Load(const RestRequest& request) { LoadPostData(request.url, request.body); }

  /// Empties the loader's slot, unless another loader has taken it since.
  void Close();
  /// Whether any loader of this bridge waits for an answer.
  bool GetIsLoading() const { return bridge_.isLoading(); }
  int slot() const { return slot_; }

  // From the bridge.
  void OnLoadData(const std::string& reply) override;
  void OnLoadError(int code) override;

 protected:
  explicit RestLoader(const LoaderBridge& bridge) : bridge_(bridge) {}

  /// Takes the slot from whichever loader held it.
  void registerIn(int slot, ReplyStyle style);

  virtual void reportData(const engine::Ref<engine::Dictionary>& reply) = 0;
  virtual void reportError(int code) = 0;
  virtual void reportStart() = 0;

 private:
  LoaderBridge::Send methodFor(engine::Dictionary* body) const;

  const LoaderBridge& bridge_;
  int slot_ = kNoSlot;
  ReplyStyle style_ = ReplyStyle::Plain;
};

/// A loader reporting to a delegate of the interface `Delegate`, which it does not keep alive.
template <class Delegate>
class DelegatedLoader : public RestLoader {
 public:
  Delegate* GetDelegate() const { return delegate_.get(); }

 protected:
  using RestLoader::RestLoader;

  void reportData(const engine::Ref<engine::Dictionary>& reply) override {
    delegate_.notify([&reply](Delegate& delegate) { delegate.OnLoadData(&delegate, reply); });
  }
  void reportError(int code) override {
    delegate_.notify([code](Delegate& delegate) { delegate.OnLoadError(code); });
  }
  void reportStart() override {
    delegate_.notify([](Delegate& delegate) { delegate.OnLoadStart(); });
  }

  DelegateRef<Delegate> delegate_;
};

}  // namespace dovrin
