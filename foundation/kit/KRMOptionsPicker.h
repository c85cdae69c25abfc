// A horizontal scroll wheel of text options, such as the target score on the game-setup screens. The
// options form an endless ring of labels that follows the finger, eases, and settles with one option on
// the centre; the responder is told when the finger lifts and reads the chosen option from the picker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/WeakDelegate.h"

namespace dovrin {

/// One option of the ring, linked to its neighbours; the picker owns the items, the links do not.
class KRMOptionItem : public engine::Label {
 public:
  static engine::Ref<KRMOptionItem> create(std::string_view text, std::string_view font, float size,
                                           engine::Size dimensions, engine::TextHAlignment alignment);

  KRMOptionItem* getNextItem() const { return next_; }
  void setNextItem(KRMOptionItem* item) { next_ = item; }
  KRMOptionItem* getPreviousItem() const { return previous_; }
  void setPreviousItem(KRMOptionItem* item) { previous_ = item; }

  /// Moves the whole ring by dx, then carries the item beyond the trailing neighbour to the leading end.
  void moveX(double dx);
  void moveXWithStartTarget(double dx, KRMOptionItem* start);
  /// Puts the previous (next) item right before (after) this one.
  void updatePrevItem();
  void updateNextItem();

 private:
  KRMOptionItem* previous_ = nullptr;
  KRMOptionItem* next_ = nullptr;
};

/// The layer that holds the ring and shows only what lies inside its scissor rectangle.
class KRMOptionsPickerContentView : public engine::LayerColor {
 public:
  static engine::Ref<KRMOptionsPickerContentView> create(engine::Color4B color, float width, float height);
  /// In the view's own space; the zero rectangle turns clipping off.
  void setScissorRect(engine::Rect rect);
  engine::Rect getClipRect() const override { return scissor_; }

 private:
  engine::Rect scissor_;
};

class KRMOptionsPickerResponder {
 public:
  virtual ~KRMOptionsPickerResponder() = default;
  virtual void onOptionChange() = 0;
};

class KRMOptionsPicker : public engine::LayerColor {
 public:
  static constexpr engine::Size kSize{210, 40};
  static constexpr engine::Size kItemSize{70, 40};
  static constexpr double kCentreX = 105;
  static constexpr float kTickSeconds = 0.01f;
  /// Each tick covers this share of what is left of the step.
  static constexpr double kEasing = 0.2;
  /// Nearer the centre than this, the chosen option snaps onto it and the wheel stops.
  static constexpr double kSnapDistance = 0.25;
  /// The wheel's window leaves out this much on the left, and as much again less two on the right.
  static constexpr float kRim = 15;

  static engine::Ref<KRMOptionsPicker> create() { return engine::create<KRMOptionsPicker>(); }
  using engine::LayerColor::init;
  bool init() override;

  /// The ring: the options followed by the same options again. At least one option.
  void setData(const std::vector<std::string>& options);
  void setDataArray(const std::vector<std::string>& options);
  /// Places the picker and clips the ring to the wheel's window, which leaves out the rims.
  void setPosition(engine::Vec2 point);
  void setPosition(float x, float y) { setPosition({x, y}); }
  /// Clips the ring to another rectangle of the content view's space.
  void setScissorRect(engine::Rect rect);
  KRMOptionItem* getSelectedItem() const { return selected_; }
  KRMOptionItem* getCenteredItem() const;
  void setdelegate(KRMOptionsPickerResponder* responder) { responder_ = responder; }
  bool isSettled() const { return !scheduled_; }

  const std::vector<engine::Ref<KRMOptionItem>>& getItems() const { return items_; }

  bool onTouchBegan(engine::Touch& touch) override;
  void onTouchMoved(engine::Touch& touch) override;
  void onTouchEnded(engine::Touch& touch) override;
  /// Taken off for good: the tick has stopped, and a later touch starts it again.
  void cleanup() override {
    engine::LayerColor::cleanup();
    scheduled_ = false;
  }

 private:
  void addImages();
  void tick();

  engine::Ref<KRMOptionsPickerContentView> content_;
  engine::Ref<engine::Node> scrollPanel_;
  engine::Ref<engine::Node> gloss_;
  engine::Ref<engine::Node> numberBackground_;
  std::vector<engine::Ref<KRMOptionItem>> items_;
  double lastTouchX_ = 0;
  double previousTouchX_ = 0;
  double step_ = 0;
  double remaining_ = 0;
  KRMOptionItem* selected_ = nullptr;
  bool settling_ = false;
  engine::Vec2 touchStart_;
  bool scheduled_ = false;
  engine::WeakDelegate<KRMOptionsPickerResponder> responder_;
};

/// A plain layer of the picture's size that holds the picture at its centre; null when there is none.
engine::Ref<engine::Node> getImageView(std::string_view name);

}  // namespace dovrin
