#include "table/sheet/SheetParts.h"

#include "foundation/kit/AppFont.h"

namespace dovrin::sheet {

engine::Ref<engine::Sprite> picture(std::string_view path) {
  engine::Ref<engine::Sprite> sprite = engine::Sprite::create(path);
  return sprite ? sprite : engine::Sprite::create();
}

engine::Ref<engine::Label> label(std::string_view text, float size) {
  engine::Ref<engine::Label> made = engine::Label::create(text, kAppFont, size);
  made->setColor(kLabelColor);
  return made;
}

void addAtCentre(engine::Node& parent, engine::Ref<engine::Node> child) {
  const engine::Size size = parent.getContentSize();
  // Positions are in the parent's own coordinates: a 100 by 40 parent puts the child at 50, 20.
  child->setPosition({size.width / 2, size.height / 2});
  parent.addChild(std::move(child));
}

}  // namespace dovrin::sheet
