/*
 * Pages through two parallel lists, item ids and score texts, under one index. init() fills the
 * lists and builds the figure, buttons and labels; the arrows then move the index and call
 * updateSheesha(), which redraws the pipe and reads the stock from the settings to decide whether
 * the get button shows. itemSelected() reads the stock once more and hands the item on by
 * navigation.
 */
#include "table/seats/KRMSheeshaSelectionScreen.h"

#include <cstdlib>
#include <string>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextPattern.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/UserModelKeys.h"

namespace dovrin {
namespace {

/// A booster and the factor by which it multiplies the game score; the first page shows none.
struct Item {
  const char* id;
  const char* times;
};

// The rows are in page order, and kItems is both the table's size and the modulus of the paging,
// so the two must change together.
constexpr Item kItemTable[KRMSheeshaSelectionScreen::kItems] = {
    {"0", nullptr}, {"168", "2.0"}, {"169", "3.0"}, {"170", "4.0"}, {"182", "10.0"}, {"183", "20.0"},
};
constexpr const char* kNoScore = " ";
constexpr const char* kNext = "sheeshaSelectionScreen/selectionScreenN.png";
constexpr const char* kPrevious = "sheeshaSelectionScreen/selectionScreenP.png";
constexpr const char* kGet = "sheeshaSelectionScreen/getButton.png";
constexpr int kMale = 1;

}  // namespace

bool KRMSheeshaSelectionScreen::init(engine::Color4B color, float width, float height) {
  if (!KRMAbstractView::init(color, width, height)) return false;
  ids_.clear();
  scores_.clear();
  for (const Item& item : kItemTable) {
    ids_.emplace_back(item.id);
    scores_.push_back(item.times ? formatText(TextId::GameScoreTimes, {item.times}) : kNoScore);
  }
  buildFigure();
  buildButtons();
  buildLabels();
  setTouchEnabled(true);
  // Page 1 is 168. updateSheesha() uses the pipe and the labels without null checks, so it has to
  // follow the three build calls.
  index_ = 1;
  updateSheesha();
  return true;
}

void KRMSheeshaSelectionScreen::buildFigure() {
  const engine::Size size = getContentSize();
  // Any stored value but 1, or none at all, gives the female figure.
  const bool male = engine::Settings::getInstance().getIntegerForKey(setting::kUserGender, 0) == kMale;
  engine::Sprite* figure = addImageView(male ? "Final-Male-Front.png" : "Final-Female-Front.png");
  figure->setScaleX(-1);
  figure->setPosition({size.width / 2 - 50, size.height - 110});
  sheesha_ = KRMSheeshaObject::newInstance();
  sheesha_->setPosition({size.width / 2 + 60, size.height - 100});
  addChild(sheesha_);
}

void KRMSheeshaSelectionScreen::buildButtons() {
  const engine::Size size = getContentSize();
  addButton(*this, kNext, {size.width / 2 + 150, size.height - 100},
            [this](engine::MenuItem*) { moveNext(); });
  addButton(*this, kPrevious, {size.width / 2 - 150, size.height - 100},
            [this](engine::MenuItem*) { movePrevious(); });
  get_ = engine::Ref(addButton(*this, kGet, {size.width / 2 + 60, size.height - 190},
                               [this](engine::MenuItem*) { gotoStore(); }));
}

void KRMSheeshaSelectionScreen::buildLabels() {
  const engine::Size size = getContentSize();
  const float text = byLanguage(kTextSize, kArabicTextSize);
  caption_ = engine::Ref(addLabel(*this, "", {size.width / 2, size.height - 20}, byLanguage(40.0f, 28.0f)));
  caption_->setColor(kCaptionColor);
  // "NOT OWNED" stands under the pipe, above the get button; the score and the stock to the right of both.
  notOwned_ = engine::Ref(
      addLabel(*this, localizedText(TextId::NotOwned), {size.width / 2 + 60, size.height - 162}, text));
  score_ = engine::Ref(addLabel(*this, "", {size.width / 2 + 115, size.height - 160}, text));
  stock_ = engine::Ref(addLabel(*this, "", {size.width / 2 + 115, size.height - 190}, text));
  // Anchored at their lower left corners, both texts start at the same x and grow to the right,
  // whatever their length.
  for (engine::Label* label : {score_.get(), stock_.get()}) label->setAnchorPoint({0, 0});
}

void KRMSheeshaSelectionScreen::setMessage(const std::string& caption) {
  caption_->setString(caption);
  caption_->setFontSize(byLanguage(40.0f, 28.0f));
  caption_->setColor(kCaptionColor);
}

void KRMSheeshaSelectionScreen::moveNext() {
  index_ = (index_ + 1) % kItems;
  updateSheesha();
}

void KRMSheeshaSelectionScreen::movePrevious() {
  // Adding kItems first keeps the remainder from going negative: from page 0 it gives (0 + 6 - 1)
  // % 6 = 5, the last page.
  index_ = (index_ + kItems - 1) % kItems;
  updateSheesha();
}

int KRMSheeshaSelectionScreen::getCurrentItem() const {
  // setSheeshaID() can put in a shorter list while the arrows still run over kItems pages; a page
  // without an id counts as 0, no sheesha.
  return index_ >= 0 && index_ < static_cast<int>(ids_.size()) ? std::atoi(ids_[index_].c_str()) : 0;
}

/// The store keeps the count as text; a count kept as a number is read as well.
int KRMSheeshaSelectionScreen::stockOf(int itemId) {
  const engine::Settings& stored = engine::Settings::getInstance();
  const std::string key = setting::ItemCount(itemId);
  const std::string count = stored.getStringForKey(key);
  // The text wins whenever there is one: a stored "0" is not empty, so the number is not read
  // then.
  return count.empty() ? stored.getIntegerForKey(key, 0) : std::atoi(count.c_str());
}

void KRMSheeshaSelectionScreen::updateSheesha() {
  const int item = getCurrentItem();
  sheesha_->setSheeshaType(item);
  const int stock = item != 0 ? stockOf(item) : 0;
  // With 168 on show and a stock of 0, the get button and the "not owned" label appear; with a
  // stock of 2 both are hidden. The first page has stock 0 too, but its item 0 keeps it from
  // counting as missing.
  const bool missing = item != 0 && stock < 1;
  if (get_) {
    get_->setEnabled(missing);
    get_->setVisible(missing);
  }
  notOwned_->setVisible(missing);
  score_->setString(index_ < static_cast<int>(scores_.size()) ? scores_[index_] : kNoScore);
  stock_->setString(index_ == 0 ? kNoScore : formatText(TextId::InStock, {std::to_string(stock)}));
}

void KRMSheeshaSelectionScreen::gotoStore() { navigate(action::kInAppStore); }

void KRMSheeshaSelectionScreen::itemSelected() {
  const int item = getCurrentItem();
  // An item he does not own is sent as well, with "API" at "0": 169 goes out as "1" and "169" with
  // two in stock, as "0" and "169" with none. The first page sends "0" and "0".
  const bool owned = item != 0 && stockOf(item) > 0;
  navigate(action::kWearTakeOff, {{"API", owned ? "1" : "0"}, {"sheesha", std::to_string(item)}});
}

}  // namespace dovrin
