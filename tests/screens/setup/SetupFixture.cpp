/*
 * Boots the app, hides what its running scene shows and lays a layer above it, into which show()
 * puts one controller's view at a time. Meanwhile an observer copies the strings of each
 * navigation dictionary into the recorder, which is where requests() reads them. The destructor
 * takes the observer and the layer away again while the app member still exists.
 */
#include "tests/screens/setup/SetupFixture.h"

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/sprites/Sprite.h"
#include "services/model/UserModelKeys.h"

namespace dovrin::test {
namespace {

constexpr int kOnTop = 1000;
/// What the menus stand on in the app.
constexpr const char* kBackgroundPattern = "bg_pattern.jpg";
constexpr engine::Vec2 kMiddle{240, 160};

}  // namespace

SetupTest::SetupTest(const std::string& language)
    : app_(App::Options{.language = language}),
      model_(KRMModel::create()),
      stage_(engine::Layer::create()),
      recorder_(engine::create<Recorder>()) {
  engine::Settings::getInstance().removeKey(setting::kUserGender);
  engine::Scene* scene = engine::Director::getInstance().getRunningScene();
  // Runs before the stage is added, so the stage itself stays visible.
  for (const engine::Ref<engine::Node>& child : scene->getChildren()) child->setVisible(false);
  scene->addChild(stage_, kOnTop);
  // The callback holds a plain pointer, so the observer has to be gone before recorder_ is
  // released; the destructor body sees to that.
  Recorder* recorder = recorder_.get();
  engine::NotificationCenter::getInstance().addObserver(
      recorder, std::string(kNavigation), [recorder](engine::Object* payload) {
        const auto* request = dynamic_cast<engine::Dictionary*>(payload);
        // A null payload or one of another type is not recorded.
        if (!request) return;
        Request& recorded = recorder->requests.emplace_back();
        for (const std::string& key : request->keys()) recorded[key] = request->getString(key);
      });
}

SetupTest::~SetupTest() {
  engine::NotificationCenter::getInstance().removeObserver(recorder_.get(), kNavigation);
  if (shown_) shown_->deconstructView();
  stage_->removeFromParent();
}

KRMBaseView& SetupTest::show(KRMBaseController& controller) {
  // The earlier view is taken down first, also when a test shows the same controller again.
  if (shown_) shown_->deconstructView();
  stage_->removeAllChildren();
  if (engine::Ref<engine::Sprite> pattern = engine::Sprite::create(kBackgroundPattern)) {
    pattern->setPosition(kMiddle);
    stage_->addChild(pattern);
  }
  controller.constructView();
  KRMBaseView* view = controller.getView();
  EXPECT_NE(view, nullptr);
  shown_ = &controller;
  view->activate();
  stage_->addChild(engine::Ref<engine::Node>(view));
  app_.step();
  return *view;
}

}  // namespace dovrin::test
