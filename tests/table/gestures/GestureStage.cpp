/*
 * Boots the app, lays an empty layer over its running scene and registers one recorder object for
 * the given names. Each post adds an entry to the recorder's list for that name, which the getters
 * read and forget() empties. The destructor unregisters the recorder before the members go.
 */
#include "tests/table/gestures/GestureStage.h"

#include <gtest/gtest.h>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"

namespace dovrin::test {
namespace {

constexpr int kOnTop = 1000;

}  // namespace

GestureStage::GestureStage(const std::vector<std::string>& names, std::string language)
    : app_(App::Options{.language = std::move(language)}),
      layer_(engine::Layer::create()),
      recorder_(engine::create<Recorder>()) {
  engine::Director::getInstance().getRunningScene()->addChild(layer_, kOnTop);
  Recorder* recorder = recorder_.get();
  for (const std::string& name : names) {
    // Made now so that posts() finds an empty list before the first post; its at() throws for a
    // name not given here.
    recorder->posts[name];
    engine::NotificationCenter::getInstance().addObserver(
        recorder, name, [recorder, name](engine::Object* payload) {
          // A null or other payload still adds an entry, so the list's size is the number of
          // posts.
          auto* posted = dynamic_cast<engine::Dictionary*>(payload);
          recorder->posts[name].push_back(posted ? engine::Ref<engine::Dictionary>(posted)
                                                 : engine::Dictionary::create());
        });
  }
}

GestureStage::~GestureStage() {
  engine::NotificationCenter::getInstance().removeAllObservers(recorder_.get());
  layer_->removeFromParent();
}

const std::vector<engine::Ref<engine::Dictionary>>& GestureStage::posts(const std::string& name) const {
  return recorder_->posts.at(name);
}

std::vector<std::string> GestureStage::actions() const {
  std::vector<std::string> actions;
  // The stage may not have been given kNavigation; the result is then empty.
  if (const auto found = recorder_->posts.find(std::string(kNavigation)); found != recorder_->posts.end())
    for (const auto& request : found->second) actions.push_back(request->getString("action"));
  return actions;
}

void GestureStage::forget() {
  for (auto& [name, list] : recorder_->posts) list.clear();
}

void GestureStage::saveScreenshot(App& app, const std::string& name) {
  EXPECT_TRUE(app.saveScreenshot(name)) << name;
}

}  // namespace dovrin::test
