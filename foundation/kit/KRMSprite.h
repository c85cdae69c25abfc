// The app's base node: a colour layer with the factories that every view uses to make pictures, labels
// and buttons, and to give buttons their idle "jelly" wobble. Neighbouring buttons wobble in turn: one
// counter, shared by the factories, alternates the phase of each new loop.
#pragma once

#include <string>
#include <string_view>

#include "foundation/kit/KRMButton.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMSprite : public engine::LayerColor {
 public:
  /// The tag of a label put on a button by `createUIButtonView`.
  static constexpr int kButtonLabelTag = 20;
  /// Buttons added by `addButtonView` stand above the rest of the view.
  static constexpr int kButtonViewZ = 224;
  /// Pictures whose buttons stay still.
  static constexpr const char* kStillButtons[] = {"ConfirmBack2.png", "Misc/setting_button.png"};
  using Callback = KRMButton::Callback;

  static engine::Ref<KRMSprite> create() { return engine::create<KRMSprite>(); }
  using engine::LayerColor::init;

  /// How many wobbling loops the factories have started; its parity is the phase of the next one.
  static int jellyAnim() { return jellyAnim_; }

  /// A one-picture button of the rectangle's size at (0, 0), with the label (when given) on its item and
  /// the four-step wobble; an empty picture name means no picture.
  static engine::Ref<KRMButton> createUIButtonView(std::string_view normal, std::string_view selected,
                                                   const engine::Ref<engine::Label>& label,
                                                   std::string_view text, engine::Size size, Callback onTap);
  /// As above with the two-step wobble; the label keeps its own font and goes on the item as it is.
  static engine::Ref<KRMButton> createUIButton(std::string_view normal, std::string_view selected,
                                               const engine::Ref<engine::Label>& label, std::string_view text,
                                               engine::Size size, Callback onTap);
  /// A three-picture button, otherwise as `createUIButton`.
  static engine::Ref<KRMButton> createUIButton1(std::string_view normal, std::string_view selected,
                                                std::string_view disabled,
                                                const engine::Ref<engine::Label>& label,
                                                std::string_view text, engine::Size size, Callback onTap);
  /// A one-picture button of its picture's size, wobbling in a fixed phase.
  static engine::Ref<KRMButton> createButtonView(std::string_view image, Callback onTap);
  KRMButton* addButtonView(std::string_view image, Callback onTap);

  /// A sprite of the sheet frame of that name, else of the picture file; an empty sprite for "".
  static engine::Ref<engine::Sprite> createImageView(std::string_view name);
  engine::Sprite* addImageView(std::string_view name);
  /// A centred, white 80 x 20 label in the app font, size 16.
  static engine::Ref<engine::Label> createLabelView(std::string_view text);
  engine::Label* addLabelView(std::string_view text);

  /// The whole picture as the sprite's texture; an empty path clears it.
  static void setImageFor(engine::Sprite& sprite, std::string_view path);
  static void setImageWith(engine::Sprite& sprite, engine::Ref<engine::Texture2D> texture);
  /// A loaded sheet frame of that name; any other name leaves the sprite as it is.
  static void setImageWithFrame(engine::Sprite& sprite, std::string_view frameName);
  static void setViewXY(engine::Node& node, engine::Vec2 point) { node.setPosition(point); }
  void setXY(engine::Vec2 point) { setPosition(point); }
  static void setScaleFor(engine::Node& node, float factor) { node.setScale(factor); }
  static void setScaleFor(engine::Node& node, float x, float y) { node.setScale(x, y); }
  static void setSizeFor(engine::LayerColor& layer, int width, int height);

  /// Loads the frames of a ".plist" sheet and adds a batch node on its ".png" (or ".jpg") picture.
  void LoadspriteSheet(std::string_view plist);
  void LoadJPGspriteSheet(std::string_view plist);

 private:
  /// The four-step wobble, in the phase of the counter, which it advances.
  static void wobbleInFourSteps(KRMButton& button);
  /// The two-step wobble; `shared` takes the counter's phase and advances it, else it runs in order.
  static void wobbleInTwoSteps(KRMButton& button, bool shared);
  void loadSheet(std::string_view plist, std::string_view pictureExtension);

  static inline int jellyAnim_ = 0;
};

}  // namespace dovrin
