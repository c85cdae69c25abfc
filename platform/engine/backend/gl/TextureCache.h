// Textures by picture name, so that a picture is decoded once. Names are found through the file search
// paths; a missing picture, or one whose header is damaged, gives null and one log line naming it. A PNG
// damaged past its header is logged when it is first drawn, and draws transparent.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/backend/gl/Texture2D.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache& getInstance();

  /// The texture of the picture `name`, decoding it on first use; null when it cannot be loaded.
  Ref<Texture2D> addImage(std::string_view name);
  /// Caches a picture made in memory under `key`, replacing one of the same key.
  Ref<Texture2D> addImage(const std::string& key, Image image);
  /// The texture cached under `name` (as asked or as resolved), or null; never loads.
  Ref<Texture2D> textureForKey(std::string_view name) const;
  void removeTexture(const Texture2D* texture);
  void removeTextureForKey(std::string_view name);
  /// Drops the textures that nothing else holds.
  void removeUnusedTextures();
  void removeAllTextures() { textures_.clear(); }
  std::size_t size() const { return textures_.size(); }

 private:
  std::string keyFor(std::string_view name) const;
  static Ref<Texture2D> load(const std::string& path, std::string_view name);

  std::unordered_map<std::string, Ref<Texture2D>> textures_;
};

}  // namespace engine
