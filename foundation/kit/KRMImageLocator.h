// A shared cache of sprites by name: widgets take their animation frames from it without building a
// sprite each time, and the top bar keeps member pictures in it, with the blank profile standing in for
// one it does not have yet. Made on first use and kept for the life of the program.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/sprites/Sprite.h"

namespace dovrin {

class KRMImageLocator : public engine::Object {
 public:
  static constexpr const char* kBlankProfile = "blankprofile.jpg";

  static KRMImageLocator* sharedInstance();
  bool init() { return true; }

  /// The frame shown by the sprite cached under the name, made on first use from the sheet frame of that
  /// name or else the picture file; null when there is neither.
  engine::Ref<engine::SpriteFrame> localImageWith(std::string_view name);
  /// The sprite cached under the name; on first use, a blank profile sprite cached under it.
  engine::Ref<engine::Sprite> imageWith(std::string_view name);
  /// The sprite cached under the name, or null.
  engine::Ref<engine::Sprite> getImage(std::string_view name) const;
  /// Caches the sprite under the name, replacing an earlier one; a null sprite is dropped.
  void addImage(engine::Ref<engine::Sprite> sprite, std::string_view name);

 private:
  std::unordered_map<std::string, engine::Ref<engine::Sprite>> cache_;
};

}  // namespace dovrin
