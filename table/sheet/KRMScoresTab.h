// The scores tab: under the four players' names, a scrolling list of one row per finished hand with the two
// sides' points of that hand, the first hand at the top.
//
// Reading the score from the screen: each row is a `KRMScoreItem` whose labels read the hand's number, the
// red side's points and the blue side's, in decimal (`getItems()`, then each row's label getters). A side's
// total is the sum of its column, since every hand's points, the thirteen-trick bid's included, are what
// that hand added to the side's total.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/ScrollView.h"
#include "table/sheet/KRMScoreItem.h"

namespace dovrin {

class KRMScoresTab : public engine::LayerColor {
 public:
  static constexpr int kNames = 4;
  static constexpr int kScrollPriority = -256;

  static engine::Ref<KRMScoresTab> create(engine::Size size) { return engine::create<KRMScoresTab>(size); }
  using engine::LayerColor::init;
  bool init(engine::Size size) { return initWithContentSize(size); }
  bool initWithContentSize(engine::Size size);

  /// Appends a row numbered one past the last.
  void addNewItem(int firstScore, int secondScore);
  /// Grows the container to hold every row and stacks the rows from its top.
  void arrangeElements();
  /// The four names, left to right.
  void setPlayerNames(const std::string& name1, const std::string& name2, const std::string& name3,
                      const std::string& name4);
  int getNumberOfElements() const { return static_cast<int>(items_.size()); }
  /// Removes every row; the container keeps its height.
  void reset();

  const std::vector<engine::Ref<KRMScoreItem>>& getItems() const { return items_; }
  engine::ScrollView* getScrollView() const { return scrollView_.get(); }
  engine::Node* getContainer() const { return scrollView_->getContainer(); }
  engine::Label* getNameLabel(int index) const { return names_.at(index).get(); }

 private:
  std::vector<engine::Ref<KRMScoreItem>> items_;
  engine::Ref<engine::Sprite> titles_;
  engine::Ref<engine::ScrollView> scrollView_;
  std::array<engine::Ref<engine::Label>, kNames> names_;
};

}  // namespace dovrin
