/*
 * Steps the host one fixed frame at a time and looks the app's objects up afresh on each call, so
 * no pointer into a screen outlives a change. A tap searches the running scene, sends touches
 * through the host and runs frames; change() times such an action until a condition holds. Floor
 * timings skip the host's clock and draw the running scene directly, so addFloor() must come first
 * and that scene must still be the running one.
 */
#include "bench/Walk.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FloorFrame.h"
#include "foundation/startup/KRMApplication.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/scene/Application.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "screens/stage/KRMStageView.h"
#include "services/lobby/KRMLobby.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace bench {
namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

dovrin::KRMDovrinUILayer* Walk::root() const {
  auto* application = dynamic_cast<dovrin::KRMApplication*>(engine::Application::getInstance());
  auto* stage = application ? dynamic_cast<dovrin::KRMStageView*>(application->getStageView()) : nullptr;
  return stage ? stage->getRoot() : nullptr;
}

dovrin::KRMDovrinGameLayer* Walk::table() const {
  dovrin::KRMLobby* lobby = root() ? root()->getLobby() : nullptr;
  dovrin::KRMDovrinFacade* facade = lobby ? lobby->getFacade() : nullptr;
  return facade ? facade->getDovrinGame() : nullptr;
}

bool Walk::atTable() const {
  // A table implies a root, since table() goes through root(), so the later dereferences need no
  // check of their own.
  return table() && table()->getParent() == root()->getLobbyViewPort() && !root()->getUIHolder()->isVisible();
}

void Walk::frame() {
  host_->frame(kFrame, /*draw=*/true);
  // An offscreen surface never shows its frames, so without this the driver need never draw them.
  glFinish();
}

bool Walk::frameUntil(const std::function<bool()>& done, int frames) {
  // The condition is tested before each frame: one that already holds costs no frame, and with 600
  // frames it is tested up to 601 times, over ten seconds of the app's clock.
  for (int i = 0; !done(); ++i) {
    if (i == frames) return false;
    frame();
  }
  return true;
}

bool Walk::tap(std::string_view picture) {
  engine::Node* node = findPicture(picture);
  if (!node) return false;
  const engine::Size size = node->getContentSize();
  // The point is worked out once, before any frame runs, because a frame may move or free the
  // node; both touches then land on the same spot.
  const engine::Vec2 point = engine::Director::getInstance().convertToFrame(
      node->convertToWorldSpace({size.width / 2, size.height / 2}));
  touch(engine::InputEvent::Type::TouchBegan, point);
  frame();
  touch(engine::InputEvent::Type::TouchEnded, point);
  frame();
  return true;
}

double Walk::change(const std::function<bool()>& act, const std::function<bool()>& arrived) {
  const auto start = std::chrono::steady_clock::now();
  if (!act() || !frameUntil(arrived)) return -1;
  // Arrival is seen only after a frame has run, so one more frame puts a drawing of the arrived
  // screen inside the measured time.
  frame();
  return millisecondsSince(start);
}

Walk::~Walk() {
  if (!floorFile_.empty()) std::filesystem::remove(floorFile_);
}

void Walk::addFloor() {
  engine::Director& director = engine::Director::getInstance();
  engine::Image picture = framePicture(director.getFrameSize());
  // The process id in the name keeps runs at the same time from overwriting each other's file.
  floorFile_ =
      (std::filesystem::temp_directory_path() / ("walk-floor-" + std::to_string(::getpid()) + ".png"))
          .string();
  // If the file cannot be written, the texture is made from the bitmap alone. Only the chosen
  // branch moves the picture.
  engine::Ref<engine::Texture2D> texture =
      engine::ImageCodec::writePng(picture, floorFile_)
          ? engine::Texture2D::createFromFile(std::move(picture), floorFile_)
          : engine::Texture2D::create(std::move(picture));
  texture->uploadIfLive();
  floor_ = engine::Sprite::createWithTexture(texture);
  floor_->setBlendMode(engine::BlendMode::Opaque);
  floor_->setPosition(engine::Director::kDesignSize.width / 2, engine::Director::kDesignSize.height / 2);
  floor_->setVisible(false);
  director.getRunningScene()->addChild(floor_, kFloorZ);
}

/// The other children of the scene are hidden for the floor, and the floor for the app.
double Walk::drawMilliseconds(bool floorOnly) {
  engine::Director& director = engine::Director::getInstance();
  engine::Scene* scene = director.getRunningScene();
  std::vector<bool> shown;
  for (const engine::Ref<engine::Node>& child : scene->getChildren()) {
    shown.push_back(child->isVisible());
    child->setVisible(floorOnly == (child.get() == floor_.get()));
  }
  // Timing starts after the visibility changes and stops before they are undone; glFinish() makes
  // it include the driver's work.
  const auto start = std::chrono::steady_clock::now();
  director.drawScene();
  host_->window().present();
  glFinish();
  const double spent = millisecondsSince(start);
  std::size_t i = 0;
  for (const engine::Ref<engine::Node>& child : scene->getChildren()) child->setVisible(shown[i++]);
  return spent;
}

double Walk::floorMilliseconds(int frames) {
  std::vector<double> spent;
  spent.reserve(frames);
  for (int i = 0; i < frames; ++i) spent.push_back(drawMilliseconds(/*floorOnly=*/true));
  // Only the middle element need be in its sorted place: of 61 frames that is index 30, and of an
  // even count the upper middle. At least one frame is required.
  std::nth_element(spent.begin(), spent.begin() + frames / 2, spent.end());
  return spent[frames / 2];
}

engine::Node* Walk::findPicture(std::string_view name) const {
  engine::Node* found = nullptr;
  const std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
    // A hidden node hides its whole subtree, so nothing below it can match.
    if (!node.isVisible()) return;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    // Later matches replace earlier ones, so the last in depth-first order wins.
    if (sprite && sprite->showsPicture(name)) found = &node;
    for (const engine::Ref<engine::Node>& child : node.getChildren()) visit(*child);
  };
  if (engine::Scene* scene = engine::Director::getInstance().getRunningScene()) visit(*scene);
  return found;
}

void Walk::touch(engine::InputEvent::Type type, engine::Vec2 point) {
  engine::InputEvent event;
  event.type = type;
  event.point = point;
  host_->handle(event);
}

}  // namespace bench
