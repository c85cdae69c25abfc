/*
 * A sprite whose texture is its text, drawn by TextRasterizer. Each setter returns early when
 * nothing changes, otherwise stores the value in text_ or style_ and calls rasterize, which
 * renders again at once. Several changes in a row therefore cost one rendering each, while init
 * sets everything first and renders once.
 */
#include "platform/engine/widgets/Label.h"

#include "platform/engine/scene/Director.h"

namespace engine {

bool Label::init() {
  return init("", kDefaultFontName, kDefaultFontSize, {}, TextHAlignment::Center, TextVAlignment::Top);
}

bool Label::init(std::string_view text, std::string_view font, float size, Size dimensions,
                 TextHAlignment horizontal, TextVAlignment vertical) {
  if (!Sprite::init()) return false;
  text_ = text;
  // An empty font name or a size of 0 or less falls back to the default; the later setters ignore
  // such values instead.
  style_.font = font.empty() ? kDefaultFontName : font;
  style_.size = size > 0 ? size : kDefaultFontSize;
  style_.width = dimensions.width;
  style_.height = dimensions.height;
  style_.horizontal = horizontal;
  style_.vertical = vertical;
  rasterize();
  return true;
}

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  rasterize();
}

void Label::setFontName(std::string_view font) {
  if (font.empty() || font == style_.font) return;
  style_.font = font;
  rasterize();
}

void Label::setFontSize(float size) {
  if (size <= 0 || size == style_.size) return;
  style_.size = size;
  rasterize();
}

void Label::setDimensions(Size dimensions) {
  if (dimensions.width == style_.width && dimensions.height == style_.height) return;
  style_.width = dimensions.width;
  style_.height = dimensions.height;
  rasterize();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  if (alignment == style_.horizontal) return;
  style_.horizontal = alignment;
  rasterize();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
  if (alignment == style_.vertical) return;
  style_.vertical = alignment;
  rasterize();
}

void Label::rasterize() {
  ++rasterizeCount_;
  TextBitmap bitmap = TextRasterizer::render(text_, style_, Director::getInstance().getContentScaleFactor());
  const Rect whole({0, 0}, {bitmap.width, bitmap.height});
  // With no pixels the sprite draws nothing, but still takes the bitmap's width and height below.
  if (bitmap.image.empty()) {
    setTexture(nullptr);
  } else if (ownTexture_ && getTexture() == ownTexture_.get()) {
    // The texture is refilled in place only while the sprite still shows it; after an empty text
    // or a foreign setTexture, a new one is made.
    ownTexture_->setImage(std::move(bitmap.image));
  } else {
    ownTexture_ = Texture2D::create(std::move(bitmap.image));
    setTexture(ownTexture_);
  }
  // Also sets the content size to the bitmap's, so layout follows the text.
  setTextureRect(whole);
}

}  // namespace engine
