// A line or block of text shown as a sprite: the text is rasterised into the sprite's texture whenever the
// text or its style changes, and only then. The text is drawn white and tinted by the node's colour, so a
// change of colour costs no new rasterising. A width or height of 0 in the dimensions takes the text's
// natural size on that axis.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/backend/text/TextRasterizer.h"
#include "platform/engine/sprites/Sprite.h"

namespace engine {

class Label : public Sprite {
 public:
  /// The face and size a label gets when none is asked for.
  static constexpr const char* kDefaultFontName = "Noto Sans";
  static constexpr float kDefaultFontSize = 12;

  static Ref<Label> create() { return create("", kDefaultFontName, kDefaultFontSize); }
  static Ref<Label> create(std::string_view text, std::string_view font, float size) {
    return create(text, font, size, {}, TextHAlignment::Center, TextVAlignment::Top);
  }
  static Ref<Label> create(std::string_view text, std::string_view font, float size, Size dimensions,
                           TextHAlignment horizontal, TextVAlignment vertical = TextVAlignment::Top) {
    return engine::create<Label>(text, font, size, dimensions, horizontal, vertical);
  }
  using Sprite::init;
  bool init() override;
  virtual bool init(std::string_view text, std::string_view font, float size, Size dimensions,
                    TextHAlignment horizontal, TextVAlignment vertical);

  void setString(std::string_view text);
  const std::string& getString() const { return text_; }
  void setFontName(std::string_view font);
  const std::string& getFontName() const { return style_.font; }
  void setFontSize(float size);
  float getFontSize() const { return style_.size; }
  void setDimensions(Size dimensions);
  Size getDimensions() const { return {style_.width, style_.height}; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return style_.horizontal; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return style_.vertical; }

  /// How many times this label has rasterised its text.
  int getRasterizeCount() const { return rasterizeCount_; }

 private:
  /// Draws the text again and takes the bitmap's size as the content size.
  void rasterize();

  std::string text_;
  TextStyle style_;
  /// The texture the label draws its text into; reused from one text to the next.
  Ref<Texture2D> ownTexture_;
  int rasterizeCount_ = 0;
};

}  // namespace engine
