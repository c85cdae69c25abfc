// One card of the location picker: the location's picture in a frame with its name, what a table there
// costs and what it pays on average, and, for a location the member has not reached yet, a lock with
// the level it needs. The cards of a strip are linked in a ring so that one call moves them all.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"

namespace dovrin {

class KRMBackgroundSelectorElement : public engine::LayerColor {
 public:
  /// `records` is the member's location list {"data": [...]}; none, or a missing record, counts as 0.
  static engine::Ref<KRMBackgroundSelectorElement> create(std::string_view thumb, std::string_view name,
                                                          const engine::Dictionary* records);
  using engine::LayerColor::init;
  bool init(std::string_view thumb, std::string_view name, const engine::Dictionary* records);

  /// The mark stands in for the frame of the selected card.
  void selected(bool flag);
  /// Greys the picture and shows the lock with the level needed; once.
  void lockElement();
  bool isLocked() const { return locked_; }

  /// Moves this card and the rest of the ring by dx, walking forward for dx > 0, else backward.
  void moveX(double dx) { moveXWithStartTarget(dx, this); }
  void moveXWithStartTarget(double dx, KRMBackgroundSelectorElement* start);

  /// The ring's links; the strip owns the cards, the links do not.
  KRMBackgroundSelectorElement* getPreviousElement() const { return previous_; }
  void setPreviousElement(KRMBackgroundSelectorElement* card) { previous_ = card; }
  KRMBackgroundSelectorElement* getNextElement() const { return next_; }
  void setNextElement(KRMBackgroundSelectorElement* card) { next_ = card; }

  int getRequiredLevel() const { return requiredLevel_; }
  int getEntryFee() const { return entryFee_; }
  int getAverageWins() const { return averageWins_; }
  const std::string& getThumb() const { return thumb_; }
  engine::Sprite* getBorder() const { return border_.get(); }
  engine::Label* getNameLabel() const { return name_.get(); }
  engine::Node* getNameStrip() const { return strip_.get(); }

 private:
  void addPicture(std::string_view thumb);
  void addNameStrip(std::string_view name);
  void addFigures();
  void readRecord(const engine::Dictionary* records);
  /// Moves the level label beside the lock when the two would overlap.
  void clearOfLock(engine::Label& level) const;

  std::string thumb_;
  engine::Ref<engine::Sprite> thumbSprite_;
  engine::Ref<engine::Sprite> border_;
  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::Sprite> lock_;
  engine::Ref<engine::LayerColor> strip_;
  engine::Ref<engine::Label> name_;
  int requiredLevel_ = 0;
  int entryFee_ = 0;
  int averageWins_ = 0;
  bool locked_ = false;
  KRMBackgroundSelectorElement* previous_ = nullptr;
  KRMBackgroundSelectorElement* next_ = nullptr;
};

}  // namespace dovrin
