/*
 * Carries a request from a delegate's loader to the Java bridge and the answer back. Registering
 * puts the loader into a slot, sending passes that slot along with the body, and the reply text is
 * parsed in the style chosen at registration. A table shared by the loaders records who holds each
 * slot, so closing an older loader leaves a newer one in place.
 */
#include "services/rest/RestLoader.h"

#include <map>
#include <vector>

#include "services/bridges/KRMNetworkConnectionBridge.h"
#include "services/rest/JsonWriter.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {
namespace {

using engine::WeakRef;

/// Which loader took each slot of a bridge last. The bridge only knows the slot's listener, and a loader
/// must not empty a slot that a newer loader has taken.
std::vector<WeakRef<RestLoader>>& holders(const LoaderBridge& bridge) {
  static std::map<const LoaderBridge*, std::vector<WeakRef<RestLoader>>> all;
  std::vector<WeakRef<RestLoader>>& slots = all[&bridge];
  // Sizes the list on first use; later calls find it at this size and change nothing.
  slots.resize(static_cast<std::size_t>(bridge.slotCount));
  return slots;
}

/// Removes the marker when the body holds it as a text.
bool takeMarker(engine::Dictionary& body, std::string_view marker) {
  if (!body.getAs<engine::String>(marker)) return false;
  body.remove(marker);
  return true;
}

}  // namespace

void RestLoader::registerIn(int slot, ReplyStyle style) {
  // A slot outside the bridge's range leaves the loader unregistered, and Close then does nothing.
  if (slot < 0 || slot >= bridge_.slotCount) return;
  slot_ = slot;
  style_ = style;
  bridge_.initWithDelegate(this, slot);
  holders(bridge_)[static_cast<std::size_t>(slot)] = this;
}

void RestLoader::Close() {
  if (slot_ == kNoSlot) return;
  WeakRef<RestLoader>& holder = holders(bridge_)[static_cast<std::size_t>(slot_)];
  if (holder.get() != this) return;
  bridge_.close(slot_);
  holder.reset();
}

LoaderBridge::Send RestLoader::methodFor(engine::Dictionary* body) const {
  if (body && takeMarker(*body, rest_marker::kPut)) return bridge_.put;
  if (body && takeMarker(*body, rest_marker::kDelete)) return bridge_.remove;
  return bridge_.post;
}

void RestLoader::LoadPostData(const std::string& url, const engine::Ref<engine::Dictionary>& body) {
  // This comes before the body is turned into text, so the marker never reaches the service. It is
  // also gone when there is no network, so a body sent again needs its marker set anew.
  const LoaderBridge::Send send = methodFor(body.get());
  if (!KRMNetworkConnectionBridge::isNetworkConnected()) {
    reportError(load_error::kNoNetwork);
    return;
  }
  const std::optional<std::string> text = body ? std::optional(GetJsonFromObject(*body)) : std::nullopt;
  send(url, text, slot_);
  reportStart();
}

void RestLoader::OnLoadData(const std::string& reply) {
  const engine::Ref<engine::Dictionary> parsed = parseReply(reply, style_);
  if (parsed) {
    reportData(parsed);
  } else {
    // Text of nothing but blanks counts as an empty reply too.
    reportError(reply.find_first_not_of(" \t\r\n") == std::string::npos ? load_error::kEmptyReply
                                                                        : load_error::kUnreadableReply);
  }
}

void RestLoader::OnLoadError(int code) { reportError(code); }

}  // namespace dovrin
