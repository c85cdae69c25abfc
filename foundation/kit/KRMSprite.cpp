/*
 * Builds the buttons, sprites and labels of the views, and sets or loads pictures. A button
 * factory makes the button from its pictures, sizes it, puts any label on its inner item and last
 * starts an endless wobble; if the button cannot be made, it returns null and the wobble counter
 * stays as it was. The create functions hand over a free object, while the add functions also make
 * it a child of this view and return a plain pointer to it. createImageView looks among the loaded
 * sheet frames before it tries a file, so a sheet has to be loaded before its frames are asked
 * for.
 */
#include "foundation/kit/KRMSprite.h"

#include <algorithm>
#include <vector>

#include "foundation/kit/AppFont.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/sprites/SpriteBatchNode.h"
#include "platform/engine/sprites/SpriteFrameCache.h"

namespace dovrin {
namespace {

constexpr float kEaseRate = 2;
constexpr float kFourStepSeconds = 0.75f;
constexpr float kGrowSeconds = 1.0f;
constexpr float kShrinkSeconds = 0.75f;
constexpr float kLabelViewSize = 16;
constexpr engine::Size kLabelViewBox{80, 20};
constexpr std::size_t kSheetCapacity = 29;

// ScaleTo aims at absolute factors, so a loop of these steps returns to the same sizes each round
// and does not drift.
engine::Ref<engine::FiniteTimeAction> easedScale(float seconds, float x, float y) {
  return engine::EaseInOut::create(engine::ScaleTo::create(seconds, x, y), kEaseRate);
}

/// Runs the steps forever about the button's bottom-left corner.
void runForever(KRMButton& button, std::vector<engine::Ref<engine::FiniteTimeAction>> steps) {
  button.setAnchorPoint({0, 0});
  button.runAction(engine::RepeatForever::create(engine::Sequence::create(std::move(steps))));
}

// The whole name is compared: "Misc/setting_button.png" stays still, but "setting_button.png"
// would wobble.
bool isStill(std::string_view normal) {
  return std::ranges::find(KRMSprite::kStillButtons, normal) != std::end(KRMSprite::kStillButtons);
}

/// Puts the label on the button's item, centred and as large as the button.
void putLabel(KRMButton& button, const engine::Ref<engine::Label>& label, std::string_view text) {
  engine::Node* item = button.getChildByTag(KRMButton::kItemTag);
  // The label is optional; without one, or without an item to hold it, the button simply stays
  // unlabelled.
  if (!label || !item) return;
  const engine::Size itemSize = item->getContentSize();
  // This reads the button's size, so the button must have its final size before the label is put
  // on.
  label->setDimensions(button.getContentSize());
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition({itemSize.width / 2, itemSize.height / 2});
  label->setString(text);
  label->setColor(kLabelColor);
  label->setFontName(kAppFont);
  // The tag is given among the item's children, so a search for the label has to go through the
  // item, not the button.
  item->addChild(label, 0, KRMSprite::kButtonLabelTag);
}

/// The label as a caller gave it, on the item, with the text.
void putOwnLabel(KRMButton& button, const engine::Ref<engine::Label>& label, std::string_view text) {
  engine::Node* item = button.getChildByTag(KRMButton::kItemTag);
  if (!label || !item) return;
  label->setString(text);
  item->addChild(label);
}

/// A button of the pictures, as large as `size`, at (0, 0): its caller places it.
engine::Ref<KRMButton> sizedButton(std::string_view normal, std::string_view selected,
                                   std::string_view disabled, engine::Size size, KRMSprite::Callback onTap) {
  engine::Ref<KRMButton> button =
      KRMButton::buttonWithNormalImage(normal, selected, disabled, std::move(onTap));
  if (!button) return nullptr;
  button->setContentSize(size);
  button->setPosition({0, 0});
  return button;
}

}  // namespace

void KRMSprite::wobbleInFourSteps(KRMButton& button) {
  std::vector<engine::Ref<engine::FiniteTimeAction>> steps = {
      easedScale(kFourStepSeconds, 1.01f, 1.0f), easedScale(kFourStepSeconds, 1.01f, 0.99f),
      easedScale(kFourStepSeconds, 0.99f, 1.01f), easedScale(kFourStepSeconds, 0.99f, 0.99f)};
  // With the counter at 0 the loop begins at (1.01, 1.0); at 1 the list is reversed and begins at
  // (0.99, 0.99). Either way a round takes 4 x 0.75 = 3 seconds.
  if (jellyAnim_ % 2 != 0) std::ranges::reverse(steps);
  ++jellyAnim_;
  runForever(button, std::move(steps));
}

void KRMSprite::wobbleInTwoSteps(KRMButton& button, bool shared) {
  std::vector<engine::Ref<engine::FiniteTimeAction>> steps = {easedScale(kGrowSeconds, 1.01f, 1.01f),
                                                              easedScale(kShrinkSeconds, 0.99f, 0.99f)};
  // A loop outside the shared phase neither reads nor advances the counter, so it does not disturb
  // the alternation of the others. It also leaves the anchor point to the caller.
  if (!shared) {
    button.runAction(engine::RepeatForever::create(engine::Sequence::create(std::move(steps))));
    return;
  }
  // The counter is the one the four-step wobble uses, so buttons of both kinds alternate in a
  // single series. Here a round takes 1 + 0.75 = 1.75 seconds.
  if (jellyAnim_ % 2 != 0) std::ranges::reverse(steps);
  ++jellyAnim_;
  runForever(button, std::move(steps));
}

engine::Ref<KRMButton> KRMSprite::createUIButtonView(std::string_view normal, std::string_view selected,
                                                     const engine::Ref<engine::Label>& label,
                                                     std::string_view text, engine::Size size,
                                                     Callback onTap) {
  engine::Ref<KRMButton> button = sizedButton(normal, selected, {}, size, std::move(onTap));
  if (!button) return nullptr;
  putLabel(*button, label, text);
  // A still button does not advance the counter, so the buttons made before and after it still get
  // opposite phases.
  if (!isStill(normal)) wobbleInFourSteps(*button);
  return button;
}

engine::Ref<KRMButton> KRMSprite::createUIButton(std::string_view normal, std::string_view selected,
                                                 const engine::Ref<engine::Label>& label,
                                                 std::string_view text, engine::Size size, Callback onTap) {
  // The empty name stands for no disabled picture.
  return createUIButton1(normal, selected, {}, label, text, size, std::move(onTap));
}

engine::Ref<KRMButton> KRMSprite::createUIButton1(std::string_view normal, std::string_view selected,
                                                  std::string_view disabled,
                                                  const engine::Ref<engine::Label>& label,
                                                  std::string_view text, engine::Size size, Callback onTap) {
  engine::Ref<KRMButton> button = sizedButton(normal, selected, disabled, size, std::move(onTap));
  if (!button) return nullptr;
  putOwnLabel(*button, label, text);
  wobbleInTwoSteps(*button, /*shared=*/true);
  return button;
}

engine::Ref<KRMButton> KRMSprite::createButtonView(std::string_view image, Callback onTap) {
  engine::Ref<KRMButton> button = KRMButton::buttonWithNormalImage(image, image, std::move(onTap));
  if (!button) return nullptr;
  // The item has taken its size from the picture, and the button copies it so that both cover the
  // same area.
  if (const engine::Node* item = button->getChildByTag(KRMButton::kItemTag))
    button->setContentSize(item->getContentSize());
  wobbleInTwoSteps(*button, /*shared=*/false);
  return button;
}

KRMButton* KRMSprite::addButtonView(std::string_view image, Callback onTap) {
  engine::Ref<KRMButton> button = createButtonView(image, std::move(onTap));
  if (!button) return nullptr;
  // The unshared wobble has not set an anchor, so the corner is chosen here, as runForever does
  // for the shared loops.
  button->setAnchorPoint({0, 0});
  addChild(button, kButtonViewZ);
  return button.get();
}

engine::Ref<engine::Sprite> KRMSprite::createImageView(std::string_view name) {
  if (name.empty()) return engine::Sprite::create();
  // A sheet frame wins over a picture file of the same name.
  if (engine::Ref<engine::Sprite> frame = engine::Sprite::createWithSpriteFrameName(name)) return frame;
  return engine::Sprite::create(name);
}

engine::Sprite* KRMSprite::addImageView(std::string_view name) {
  engine::Ref<engine::Sprite> image = createImageView(name);
  if (!image) return nullptr;
  addChild(image);
  // The view's child list now keeps the sprite alive, so the pointer is good only while the sprite
  // stays in the view or is held elsewhere.
  return image.get();
}

engine::Ref<engine::Label> KRMSprite::createLabelView(std::string_view text) {
  engine::Ref<engine::Label> label =
      engine::Label::create(text, kAppFont, kLabelViewSize, kLabelViewBox, engine::TextHAlignment::Center);
  label->setColor(kLabelColor);
  return label;
}

engine::Label* KRMSprite::addLabelView(std::string_view text) {
  engine::Ref<engine::Label> label = createLabelView(text);
  addChild(label);
  return label.get();
}

void KRMSprite::setImageFor(engine::Sprite& sprite, std::string_view path) {
  if (path.empty()) {
    // The rectangle is emptied along with the texture, so the sprite does not keep the size of its
    // former picture.
    sprite.setTexture(nullptr);
    sprite.setTextureRect({});
    return;
  }
  setImageWith(sprite, engine::TextureCache::getInstance().addImage(path));
}

void KRMSprite::setImageWith(engine::Sprite& sprite, engine::Ref<engine::Texture2D> texture) {
  // A picture that could not be loaded leaves the sprite showing what it had, unlike an empty path
  // in setImageFor, which clears it.
  if (!texture) return;
  // The size is read before the texture is moved away, as the reference is empty after that.
  const engine::Size size = texture->getContentSize();
  sprite.setTexture(std::move(texture));
  // The rectangle of the former picture would otherwise cut or stretch the new one.
  sprite.setTextureRect({{0, 0}, size});
}

void KRMSprite::setImageWithFrame(engine::Sprite& sprite, std::string_view frameName) {
  if (frameName.empty()) return;
  if (engine::Ref<engine::SpriteFrame> frame =
          engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName))
    sprite.setDisplayFrame(frame.get());
}

void KRMSprite::setSizeFor(engine::LayerColor& layer, int width, int height) {
  layer.setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

void KRMSprite::loadSheet(std::string_view plist, std::string_view pictureExtension) {
  // The frames go into the shared cache, so they serve all views and not just the one that loads
  // the sheet.
  engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist);
  std::string picture(plist);
  // Only the letters after the last ".plist" dot change: "Cards.plist" with "png" gives
  // "Cards.png". A name without ".plist" is used for the picture as it is.
  if (const std::size_t dot = picture.rfind(".plist"); dot != std::string::npos)
    picture.replace(dot + 1, std::string_view("plist").size(), pictureExtension);
  // A missing picture costs only the batch node; the call to the frame cache has been made by
  // then.
  if (engine::Ref<engine::SpriteBatchNode> batch = engine::SpriteBatchNode::create(picture, kSheetCapacity))
    addChild(batch);
}

void KRMSprite::LoadspriteSheet(std::string_view plist) { loadSheet(plist, "png"); }

void KRMSprite::LoadJPGspriteSheet(std::string_view plist) { loadSheet(plist, "jpg"); }

}  // namespace dovrin
