/*
 * Boots the app for each test, lays a layer over the running scene for the test's widgets, and
 * listens for navigation notifications so that a test can read back what its touches asked for.
 * The constructor puts the layer and the observer in place and the destructor takes both away
 * again. Between the cases of one test, clear() empties the layer and the record and lets a frame
 * pass.
 */
#include "tests/foundation/kit/KitFixture.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"

namespace dovrin::test {
namespace {

/// Above whatever the stage shows.
constexpr int kOnTop = 1000;

/// Where the screenshots go: $DOVRIN_SCREENSHOTS, else a folder in the working directory.
std::filesystem::path screenshotFolder() {
  const char* chosen = std::getenv("DOVRIN_SCREENSHOTS");
  return chosen && *chosen ? std::filesystem::path(chosen) : std::filesystem::path("kit_screenshots");
}

}  // namespace

KitTest::KitTest(std::string language)
    : app_(App::Options{.language = std::move(language)}),
      stage_(engine::Layer::create()),
      actions_(engine::create<Recorder>()) {
  // app_ is declared before the other members, so the app is up when the layer is made and the
  // running scene is asked for.
  engine::Director::getInstance().getRunningScene()->addChild(stage_, kOnTop);
  Recorder* recorder = actions_.get();
  engine::NotificationCenter::getInstance().addObserver(
      recorder, std::string(kNavigation), [recorder](engine::Object* payload) {
        const auto* request = dynamic_cast<engine::Dictionary*>(payload);
        if (!request) return;
        recorder->list.push_back(request->getString("action"));
        recorder->last.clear();
        for (const std::string& key : request->keys())
          recorder->last.push_back(key + "=" + request->getString(key));
      });
}

KitTest::~KitTest() {
  // The callback holds the recorder as a bare pointer, so it must be unregistered before actions_
  // lets go of it.
  engine::NotificationCenter::getInstance().removeObserver(actions_.get(), kNavigation);
  stage_->removeFromParent();
}

void KitTest::clear() {
  stage_->removeAllChildren();
  actions_->list.clear();
  actions_->last.clear();
  app_.step();
}

void KitTest::screenshot(const std::string& name) {
  const std::filesystem::path folder = screenshotFolder();
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(app_.savePng((folder / (name + ".png")).string())) << name;
}

}  // namespace dovrin::test
