/*
 * Loads sprite sheets into a map from name to frame. addSpriteFramesWithFile skips sheets already
 * recorded in loadedSheets_ and otherwise calls addFrames, which reads the property list, picks
 * and loads the texture, and stores one frame per entry. readFrame gathers an entry's pixel values
 * whichever format the sheet uses, and addFrames divides them by the content scale factor to get
 * points. Frames are shared references, so one handed out earlier outlives its removal from the
 * map.
 */
#include "platform/engine/sprites/SpriteFrameCache.h"

#include <algorithm>
#include <string>

#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/sprites/PropertyList.h"

namespace engine {
namespace {

/// The numbers of a sheet's "{{x,y},{w,h}}" or "{x,y}" text, in order; missing ones are 0.
std::array<float, 4> numbers(const std::string& text) {
  // Skips whatever is not a number: "{{2,3},{40,50}}" gives 2, 3, 40, 50, and "{5,-6}" gives 5,
  // -6, 0, 0.
  std::array<float, 4> values{};
  std::size_t found = 0;
  const char* cursor = text.c_str();
  while (*cursor && found < values.size()) {
    char* end = nullptr;
    const float value = std::strtof(cursor, &end);
    // Nothing was parsed here, so step over one character; without the step the loop would never
    // end.
    if (end == cursor) {
      ++cursor;
      continue;
    }
    values[found++] = value;
    cursor = end;
  }
  return values;
}

struct FrameData {
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size original;
};

/// One frame's entry in pixels, by the sheet's format.
FrameData readFrame(const Dictionary& entry, int format) {
  FrameData data;
  // Format 0 keeps each number under its own key and has no turn; the others pack them into text,
  // with format 3 using different key names from the rest.
  if (format == 0) {
    data.rect = {static_cast<float>(entry.getDouble("x")), static_cast<float>(entry.getDouble("y")),
                 static_cast<float>(entry.getDouble("width")), static_cast<float>(entry.getDouble("height"))};
    data.offset = {static_cast<float>(entry.getDouble("offsetX")),
                   static_cast<float>(entry.getDouble("offsetY"))};
    data.original = {static_cast<float>(entry.getDouble("originalWidth")),
                     static_cast<float>(entry.getDouble("originalHeight"))};
  } else {
    const bool modern = format == 3;
    const auto r = numbers(entry.getString(modern ? "textureRect" : "frame"));
    const auto o = numbers(entry.getString(modern ? "spriteOffset" : "offset"));
    const auto s = numbers(entry.getString(modern ? "spriteSourceSize" : "sourceSize"));
    data.rect = {r[0], r[1], r[2], r[3]};
    data.offset = {o[0], o[1]};
    data.original = {s[0], s[1]};
    data.rotated = entry.getBool(modern ? "textureRotated" : "rotated");
  }
  // An entry without a usable untrimmed size counts as untrimmed, so the sprite's content size is
  // that of the rectangle.
  if (data.original.width <= 0 || data.original.height <= 0) data.original = data.rect.size;
  return data;
}

std::string folderOf(const std::string& path) {
  // Keeps the slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and
  // "menu.plist" gives an empty string.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
  static SpriteFrameCache* const cache = new SpriteFrameCache();  // lives as long as the program
  return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
  return addSpriteFramesWithFile(plist, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, std::string_view textureFile) {
  const std::string name(plist);
  // Only the sheet's name is the key: a second call with another textureFile returns true without
  // reading anything.
  if (loadedSheets_.contains(name)) return true;
  if (!addFrames(name, name, textureFile)) return false;
  // Recorded only after success, so a failed sheet can be tried again.
  loadedSheets_[name] = true;
  return true;
}

bool SpriteFrameCache::addFrames(const std::string& plistPath, const std::string& plistName,
                                 std::string_view textureFile) {
  const Ref<Dictionary> sheet = PropertyList::load(plistPath);
  if (!sheet) return false;
  const Ref<Dictionary> metadata = sheet->getDictionary("metadata");
  // The caller's texture wins, then the metadata's realTextureFileName, then its textureFileName.
  // Metadata names are taken relative to the sheet's folder, while the caller's path is used as
  // given.
  std::string texturePath(textureFile);
  if (texturePath.empty() && metadata) {
    texturePath = metadata->getString("realTextureFileName");
    if (texturePath.empty()) texturePath = metadata->getString("textureFileName");
    if (!texturePath.empty()) texturePath = folderOf(plistName) + texturePath;
  }
  // With no name found, "ui/menu.plist" leads to "ui/menu.png".
  if (texturePath.empty()) texturePath = plistName.substr(0, plistName.rfind('.')) + ".png";
  const Ref<Texture2D> texture = TextureCache::getInstance().addImage(texturePath);
  const Ref<Dictionary> frames = sheet->getDictionary("frames");
  if (!texture || !frames) return false;
  const int format = metadata ? metadata->getInt("format") : 0;
  const float scale = Director::getInstance().getContentScaleFactor();
  for (const auto& [frameName, value] : *frames) {
    const auto* entry = dynamic_cast<const Dictionary*>(value.get());
    if (!entry) continue;
    const FrameData data = readFrame(*entry, format);
    // At a scale factor of 2, a 40 by 20 pixel rectangle at (10, 6) becomes 20 by 10 points at (5,
    // 3).
    Ref<SpriteFrame> frame =
        SpriteFrame::create(texture, Rect(data.rect.origin * (1 / scale), data.rect.size * (1 / scale)),
                            data.rotated, data.offset * (1 / scale), data.original * (1 / scale));
    if (const Ref<Array> aliases = entry->getArray("aliases")) {
      // Aliases share the one frame object. Here and below, a name already in the map is
      // overwritten, so the sheet loaded last wins.
      for (std::size_t i = 0; i < aliases->size(); ++i) frames_[aliases->getString(i)] = frame;
    }
    frames_[frameName] = frame;
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(Ref<SpriteFrame> frame, std::string name) {
  if (frame) frames_[std::move(name)] = std::move(frame);
}

Ref<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
  const auto found = frames_.find(std::string(name));
  return found == frames_.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) { frames_.erase(std::string(name)); }

// Both maps are cleared together: if loadedSheets_ kept its names, adding a sheet again would
// return true without bringing its frames back.
void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  loadedSheets_.clear();
}

}  // namespace engine
