/*
 * Draws notices as nodes of the running scene and removes them by the host's clock. show adds a
 * label on a dark box and queues it with its end time; expire, given the same clock, takes
 * finished ones from the front.
 */
#include "platform/host/Toasts.h"

#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin::host {
namespace {

constexpr float kFontSize = 13;
constexpr float kWidth = 360;
constexpr float kPadding = 8;
constexpr float kBottom = 36;
constexpr engine::Color3B kBackdrop{20, 20, 20};
constexpr std::uint8_t kBackdropOpacity = 210;

}  // namespace

void Toasts::show(const std::string& text, double now) {
  engine::Scene* scene = engine::Director::getInstance().getRunningScene();
  // Without a running scene the notice is dropped, not kept for later.
  if (!scene) return;
  engine::Ref<engine::Label> label = engine::Label::create(text, engine::Label::kDefaultFontName, kFontSize,
                                                           {kWidth, 0}, engine::TextHAlignment::Center);
  const engine::Size size = label->getContentSize();
  const engine::Size box{size.width + 2 * kPadding, size.height + 2 * kPadding};
  engine::Ref<engine::LayerColor> backdrop =
      engine::LayerColor::create({kBackdrop, kBackdropOpacity}, box.width, box.height);
  backdrop->setPosition((engine::Director::kDesignSize.width - box.width) / 2, kBottom);
  label->setPosition(box.width / 2, box.height / 2);
  backdrop->addChild(label);
  scene->addChild(backdrop, kZOrder);
  // The reference is weak, so the queue does not keep the box alive after its scene is gone.
  shown_.push_back({engine::WeakRef<engine::Node>(backdrop.get()), now + kShownSeconds});
}

void Toasts::expire(double now) {
  // All toasts last equally long, so with a clock that never runs back the front one ends first.
  while (!shown_.empty() && shown_.front().until <= now) {
    if (engine::Ref<engine::Node> node = shown_.front().node.lock()) node->removeFromParent();
    shown_.pop_front();
  }
}

}  // namespace dovrin::host
