// The start screens' pictures: each is added to its screen and then placed by its own size, so a picture
// that cannot be loaded stands in as an empty sprite (the loader has logged it) rather than breaking the
// layout.
#pragma once

#include <string_view>

#include "foundation/kit/KRMSprite.h"

namespace dovrin {

inline engine::Sprite* addPicture(engine::Node& parent, std::string_view name) {
  engine::Ref<engine::Sprite> picture = KRMSprite::createImageView(name);
  if (!picture) picture = KRMSprite::createImageView("");
  parent.addChild(picture);
  return picture.get();
}

}  // namespace dovrin
