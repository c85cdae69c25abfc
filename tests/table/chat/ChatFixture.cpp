/*
 * Boots the app for a chat widget test, lays an empty layer over the running scene and records
 * navigation requests until the test ends. `app_` is declared before the layer and the recorder,
 * so it is built first and destroyed last.
 */
#include "tests/table/chat/ChatFixture.h"

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"

namespace dovrin::test {
namespace {

constexpr int kOnTop = 1000;

}  // namespace

void saveScreenshot(App& app, const std::string& name) { EXPECT_TRUE(app.saveScreenshot(name)) << name; }

ChatWidgetTest::ChatWidgetTest(std::string language)
    : app_(App::Options{.language = std::move(language)}),
      stage_(engine::Layer::create()),
      recorder_(engine::create<Recorder>()) {
  engine::Director::getInstance().getRunningScene()->addChild(stage_, kOnTop);
  // The handler holds a plain pointer, while `recorder_` keeps the object alive; the destructor
  // must therefore unsubscribe before that reference is dropped.
  Recorder* recorder = recorder_.get();
  engine::NotificationCenter::getInstance().addObserver(
      recorder, std::string(kNavigation), [recorder](engine::Object* payload) {
        if (const auto* request = dynamic_cast<engine::Dictionary*>(payload))
          recorder->actions.push_back(request->getString("action"));
      });
}

ChatWidgetTest::~ChatWidgetTest() {
  engine::NotificationCenter::getInstance().removeObserver(recorder_.get(), kNavigation);
  stage_->removeFromParent();
}

}  // namespace dovrin::test
