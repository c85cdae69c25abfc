// Sprite frames by name, read from ".plist" sheets (XML property lists of frame rectangles) or added one
// by one. A sheet names its texture in its metadata, or shares its name with a ".png" beside it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/sprites/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& getInstance();

  /// Reads the sheet once; false, with a log line, when it or its texture cannot be loaded.
  bool addSpriteFramesWithFile(std::string_view plist);
  /// Reads the sheet with the given texture picture.
  bool addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile);
  void addSpriteFrame(Ref<SpriteFrame> frame, std::string name);
  /// The frame of that name, or null.
  Ref<SpriteFrame> getSpriteFrameByName(std::string_view name) const;
  void removeSpriteFrameByName(std::string_view name);
  void removeSpriteFrames();
  std::size_t size() const { return frames_.size(); }

 private:
  bool addFrames(const std::string& plistPath, const std::string& plistName, std::string_view textureFile);

  std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
  std::unordered_map<std::string, bool> loadedSheets_;
};

}  // namespace engine
