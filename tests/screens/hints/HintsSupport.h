// What the hint, back-key and settings-menu tests share: the app with the network down, the stored hint
// switches, and a log of one plain notification.
#pragma once

#include <string>
#include <string_view>

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Node.h"
#include "tests/support/App.h"

namespace dovrin::test {

inline App::Options offlineApp(std::string language = "en") {
  return App::Options{.language = std::move(language), .settings = {{"dovrin.network", "off"}}};
}

/// Hints on or off, with every hint not yet seen.
inline void storeHints(bool on) {
  engine::Settings& stored = App::storedSettings();
  stored.setStringForKey(setting::kShowHints, on ? "1" : "0");
  for (int hint = 1; hint <= setting::kHintCount; ++hint)
    stored.setStringForKey(setting::HintPending(hint), "1");
  stored.flush();
}

/// Counts the posts of one notification while it lives.
class PostCounter {
 public:
  explicit PostCounter(std::string_view name) : observer_(engine::Node::create()) {
    engine::NotificationCenter::getInstance().addObserver(observer_.get(), std::string(name),
                                                          [this](engine::Object*) { ++count_; });
  }
  ~PostCounter() { engine::NotificationCenter::getInstance().removeAllObservers(observer_.get()); }
  PostCounter(const PostCounter&) = delete;
  PostCounter& operator=(const PostCounter&) = delete;

  int count() const { return count_; }

 private:
  engine::Ref<engine::Node> observer_;
  int count_ = 0;
};

}  // namespace dovrin::test
