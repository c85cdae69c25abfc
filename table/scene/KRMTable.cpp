/*
 * Builds the table node from a single picture: init picks the file by location, adds the sprite as
 * a child and takes over its size.
 */
#include "table/scene/KRMTable.h"

#include <string>

namespace dovrin {

std::string KRMTable::pictureFor(int index) {
  const int location = index >= 0 && index < kLocations ? index : 0;
  return "tables/Table" + std::to_string(location) + ".png";
}

bool KRMTable::init(int index) {
  if (!KRMAbstractView::init(engine::Color4B{255, 255, 255, 0}, 0, 0)) return false;
  picture_ = createImageView(pictureFor(index));
  // If the picture cannot be made, an empty sprite keeps the calls below valid.
  if (!picture_) picture_ = engine::Sprite::create();
  picture_->setAnchorPoint({0, 0});
  picture_->setPosition({0, 0});
  addChild(picture_);
  setContentSize(picture_->getContentSize());
  // Placed by its centre, like a picture.
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(false);
  return true;
}

}  // namespace dovrin
