/*
 * Finds pictures by name in a single map that both request paths share. Whichever of
 * localImageWith and imageWith first asks for a name decides what the other finds there, until
 * addImage puts another sprite in its place.
 */
#include "foundation/kit/KRMImageLocator.h"

namespace dovrin {

KRMImageLocator* KRMImageLocator::sharedInstance() {
  // Never destroyed: its pictures may be wanted until the very end.
  static const auto* const shared = new engine::Ref<KRMImageLocator>(engine::create<KRMImageLocator>());
  return shared->get();
}

engine::Ref<engine::SpriteFrame> KRMImageLocator::localImageWith(std::string_view name) {
  engine::Ref<engine::Sprite> sprite = getImage(name);
  if (!sprite) {
    sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) sprite = engine::Sprite::create(name);
    if (!sprite) return nullptr;
    addImage(sprite, name);
  }
  return sprite->displayFrame();
}

engine::Ref<engine::Sprite> KRMImageLocator::imageWith(std::string_view name) {
  if (engine::Ref<engine::Sprite> cached = getImage(name)) return cached;
  // The blank picture is itself cached under its own name, while each missing name gets a sprite
  // of its own on that frame. A failure caches nothing, so the next call tries again.
  engine::Ref<engine::SpriteFrame> blank = localImageWith(kBlankProfile);
  if (!blank) return nullptr;
  engine::Ref<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrame(blank);
  addImage(sprite, name);
  return sprite;
}

engine::Ref<engine::Sprite> KRMImageLocator::getImage(std::string_view name) const {
  const auto found = cache_.find(std::string(name));
  return found == cache_.end() ? nullptr : found->second;
}

void KRMImageLocator::addImage(engine::Ref<engine::Sprite> sprite, std::string_view name) {
  if (sprite) cache_[std::string(name)] = std::move(sprite);
}

}  // namespace dovrin
