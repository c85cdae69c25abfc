/*
 * Builds a transparent layer with the title picture along its top edge and a vertical scroll view
 * filling the height left below it. The four name labels are children of the picture, so their
 * positions are measured from it and not from the tab. A new hand goes through addNewItem(), which
 * stores the row, adds it to the scroll view's container and restacks the whole list; items_ holds
 * the order and, through its size, the next number.
 */
#include "table/sheet/KRMScoresTab.h"

#include "table/sheet/SheetParts.h"

namespace dovrin {
namespace {

constexpr const char* kTitles = "ScoreSheet/title.png";
constexpr float kNameSize = 18;
constexpr engine::Vec2 kNamePositions[KRMScoresTab::kNames] = {{70, 14}, {143, 14}, {223, 14}, {302, 14}};

}  // namespace

bool KRMScoresTab::initWithContentSize(engine::Size size) {
  if (!engine::LayerColor::init(engine::Color4B(0, 0, 0, 0), size.width, size.height)) return false;
  titles_ = sheet::picture(kTitles);
  const float titlesHeight = titles_->getContentSize().height;
  titles_->setPosition({size.width / 2, size.height - titlesHeight / 2});
  addChild(titles_);
  const engine::Size view{size.width, size.height - titlesHeight};
  scrollView_ = engine::ScrollView::create(view, engine::Layer::create());
  scrollView_->setDirection(engine::ScrollDirection::Vertical);
  // The container starts as tall as the view, so a few rows still hang from the top edge and not
  // from the bottom.
  scrollView_->setContentSize(view);
  scrollView_->setTouchPriority(kScrollPriority);
  scrollView_->setTouchEnabled(true);
  addChild(scrollView_);
  for (int i = 0; i < kNames; ++i) {
    names_[i] = sheet::label("", kNameSize);
    names_[i]->setPosition(kNamePositions[i]);
    titles_->addChild(names_[i]);
  }
  return true;
}

void KRMScoresTab::addNewItem(int firstScore, int secondScore) {
  engine::Ref<KRMScoreItem> row =
      KRMScoreItem::create(getNumberOfElements() + 1, firstScore, secondScore, KRMScoreItem::kSize);
  items_.push_back(row);
  getContainer()->addChild(row);
  arrangeElements();
}

void KRMScoresTab::arrangeElements() {
  engine::Node* container = getContainer();
  const float rowHeight = KRMScoreItem::kSize.height;
  const float needed = static_cast<float>(items_.size()) * rowHeight;
  // The container grows but does not shrink here, so a short list keeps at least the view's
  // height.
  if (needed > container->getContentSize().height)
    scrollView_->setContentSize({container->getContentSize().width, needed});
  const float top = container->getContentSize().height;
  // Heights count upward from the bottom, hence the subtraction: with a container 300 high and
  // rows 40 high, the first three rows stand at 260, 220 and 180.
  for (std::size_t i = 0; i < items_.size(); ++i)
    items_[i]->setPosition({0, top - rowHeight - static_cast<float>(i) * rowHeight});
}

void KRMScoresTab::setPlayerNames(const std::string& name1, const std::string& name2,
                                  const std::string& name3, const std::string& name4) {
  const std::string* names[kNames] = {&name1, &name2, &name3, &name4};
  for (int i = 0; i < kNames; ++i) names_[i]->setString(*names[i]);
}

void KRMScoresTab::reset() {
  // Rows must leave the container before items_ drops them, as the container was given them too;
  // numbering then starts again at 1.
  for (const engine::Ref<KRMScoreItem>& row : items_) row->removeFromParent(/*cleanup=*/true);
  items_.clear();
}

}  // namespace dovrin
