#include "platform/engine/backend/gl/TextureCache.h"

#include <vector>

#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/platform/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
  static TextureCache* const cache = new TextureCache();  // lives as long as the program
  return *cache;
}

std::string TextureCache::keyFor(std::string_view name) const {
  const std::string path = FileUtils::getInstance().fullPathForFilename(std::string(name));
  return path.empty() ? std::string(name) : path;
}

Ref<Texture2D> TextureCache::addImage(std::string_view name) {
  if (name.empty()) return nullptr;
  if (Ref<Texture2D> cached = textureForKey(name)) return cached;
  // New pictures come with a new screen: those of the screens before that nothing holds any more go first.
  removeUnusedTextures();
  Ref<Texture2D> texture = load(ImageCodec::pathFor(name), name);
  if (texture) textures_[keyFor(name)] = texture;
  return texture;
}

/// A PNG of the program's own is known by its header until it is first drawn, so that the pictures of
/// popups built hidden and of screens built under others cost neither decoding nor memory until they show.
/// Other pictures, and a download in the writable folder, whose damage must show now as null, are decoded
/// now and uploaded at once, so that a screen that reads many holds one bitmap at a time.
Ref<Texture2D> TextureCache::load(const std::string& path, std::string_view name) {
  const std::optional<std::string> bytes = ImageCodec::readPath(path, name);  // logs a missing picture
  if (!bytes) return nullptr;
  const std::string& writable = FileUtils::getInstance().getWritablePath();
  const bool downloaded = !writable.empty() && path.starts_with(writable);
  const auto size = downloaded ? std::nullopt : ImageCodec::pngSize(*bytes);
  if (size) return Texture2D::createUnread(path, size->first, size->second);
  Image image = ImageCodec::decodeBytes(*bytes, name);  // logs a damaged picture by its name
  if (image.empty()) return nullptr;
  Ref<Texture2D> texture = Texture2D::createFromFile(std::move(image), path);
  texture->uploadIfLive();
  return texture;
}

Ref<Texture2D> TextureCache::addImage(const std::string& key, Image image) {
  Ref<Texture2D> texture = Texture2D::create(std::move(image));
  if (texture) textures_[key] = texture;
  return texture;
}

Ref<Texture2D> TextureCache::textureForKey(std::string_view name) const {
  if (const auto asked = textures_.find(std::string(name)); asked != textures_.end()) return asked->second;
  const auto resolved = textures_.find(keyFor(name));
  return resolved == textures_.end() ? nullptr : resolved->second;
}

void TextureCache::removeTexture(const Texture2D* texture) {
  std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(std::string_view name) {
  textures_.erase(std::string(name));
  textures_.erase(keyFor(name));
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
