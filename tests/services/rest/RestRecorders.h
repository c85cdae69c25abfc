// Loader delegates that write down what they hear, as lines like "start", "error:404" or "data:{...}", and
// a plain text form of engine values to compare replies by.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin::test {

/// {key:value,...}, [item,...], texts in double quotes, true, false and null.
inline std::string describe(const engine::Object* value) {
  if (const auto* text = dynamic_cast<const engine::String*>(value)) return "\"" + text->value() + "\"";
  if (const auto* flag = dynamic_cast<const engine::Boolean*>(value)) return flag->value() ? "true" : "false";
  if (const auto* list = dynamic_cast<const engine::Array*>(value)) {
    std::string out = "[";
    for (const auto& item : *list) out += (out.size() > 1 ? "," : "") + describe(item.get());
    return out + "]";
  }
  if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
    std::string out = "{";
    for (const auto& [key, item] : *dictionary)
      out += (out.size() > 1 ? "," : "") + key + ":" + describe(item.get());
    return out + "}";
  }
  return dynamic_cast<const engine::Null*>(value) ? "null" : "?";
}

template <class Delegate>
class RecorderOf : public engine::Object, public Delegate {
 public:
  bool init() { return true; }

  void OnLoadData(Delegate* sender, const engine::Ref<engine::Dictionary>& reply) override {
    heard.push_back((sender == this ? "data:" : "data from another:") + describe(reply.get()));
  }
  void OnLoadError(int code) override { heard.push_back("error:" + std::to_string(code)); }
  void OnLoadStart() override { heard.push_back("start"); }

  /// The lines after "start", once an answer came.
  bool answered() const { return !heard.empty() && heard.back() != "start"; }

  std::vector<std::string> heard;
};

/// A delegate of the class that owns `slot`.
class LoaderRecorder : public RecorderOf<ResponderDelegate> {
 public:
  bool init(LoaderSlot slot = LoaderSlot::Login) {
    slot_ = slot;
    return true;
  }
  LoaderSlot loaderSlot() const override { return slot_; }

 private:
  LoaderSlot slot_ = LoaderSlot::Login;
};

using FriendListRecorder = RecorderOf<ResponderDelegateForFriendList>;

}  // namespace dovrin::test
