/*
 * Lays ten value labels over a centred picture, in a grape-leaves column and an experience column,
 * and fills them from either of two messages. The labels are made once, in initWithContentSize(),
 * and the two update methods only change their text, so an update must come after it.
 */
#include "table/sheet/KRMWinningsTab.h"

#include "foundation/kit/Layout.h"
#include "table/sheet/SheetParts.h"

namespace dovrin {
namespace {

constexpr const char* kContents = "ScoreSheet/winningsContents.png";
constexpr const char* kContentsArabic = "ScoreSheet/winningsContents_ar.png";
constexpr float kValueSize = 18;
/// What the first winnings message's last field reads when no grape leaves were won.
constexpr const char* kNoGrapeLeaves = "0";

}  // namespace

bool KRMWinningsTab::initWithContentSize(engine::Size size) {
  if (!engine::LayerColor::init(engine::Color4B(0, 0, 0, 0), size.width, size.height)) return false;
  contents_ = sheet::picture(byLanguage(kContents, kContentsArabic));
  addChild(contents_);
  // Has to follow the creation of contents_, which this call centres, and precede addValue(),
  // which reads the tab's size.
  setContentSize(size);
  gamePoints_ = addValue(0.89f, 0.9f, true);
  unlockBonus_ = addValue(0.89f, 0.7f, true);
  socialBonus_ = addValue(0.88f, 0.62f, false);
  fastBonus_ = addValue(0.88f, 0.48f, false);
  totalGL_ = addValue(0.88f, 0.12f, true);
  totalXP_ = addValue(0.69f, 0.13f, true);
  gamePointsXP_ = addValue(0.72f, 0.9f, true);
  unlockBonusXP_ = addValue(0.72f, 0.7f, true);
  socialBonusXP_ = addValue(0.66f, 0.62f, false);
  fastBonusXP_ = addValue(0.66f, 0.48f, false);
  return true;
}

void KRMWinningsTab::setContentSize(engine::Size size) {
  engine::LayerColor::setContentSize(size);
  // contents_ is null until initWithContentSize() makes it, so a call before that only stores the
  // size.
  if (contents_) contents_->setPosition({size.width / 2, size.height / 2});
}

engine::Ref<engine::Label> KRMWinningsTab::addValue(float x, float y, bool shown) {
  const engine::Size size = getContentSize();
  engine::Ref<engine::Label> value = sheet::label("0", kValueSize);
  // Fractions run from the bottom left: on a tab of 400 by 200, gamePoints_ at 0.89 and 0.9 lands
  // at 356, 180.
  value->setPosition({size.width * x, size.height * y});
  value->setVisible(shown);
  addChild(value);
  return value;
}

void KRMWinningsTab::updateWinningsTab(const std::string& a1, const std::string& a2, const std::string& a3,
                                       const std::string& a4, const std::string& /*a5*/,
                                       const std::string& a6, const std::string& a7) {
  // Compares text, not numbers: "0" counts as none, while "00" or an empty string does not.
  const bool noGrapeLeaves = a7 == kNoGrapeLeaves;
  const std::pair<engine::Label*, engine::Label*> columns[] = {{gamePoints_.get(), gamePointsXP_.get()},
                                                               {socialBonus_.get(), socialBonusXP_.get()},
                                                               {unlockBonus_.get(), unlockBonusXP_.get()},
                                                               {fastBonus_.get(), fastBonusXP_.get()},
                                                               {totalGL_.get(), totalXP_.get()}};
  // Pairs with `columns` by index, so both lists must keep the same order and length; a5 is unused
  // and a6 feeds the totals. With a1 "50" and a7 "0", the game's grape leaves read "0" and its
  // experience "50".
  const std::string* values[] = {&a1, &a2, &a3, &a4, &a6};
  for (std::size_t row = 0; row < std::size(columns); ++row) {
    columns[row].first->setString(noGrapeLeaves ? kNoGrapeLeaves : *values[row]);
    columns[row].second->setString(*values[row]);
  }
}

void KRMWinningsTab::updateWinningsTab2(const std::string& a1, const std::string& a2,
                                        const std::string& /*a3*/, const std::string& a4,
                                        const std::string& a5, const std::string& a6,
                                        const std::string& /*a7*/) {
  // The social and fast bonus labels are left alone and keep whatever text they had before.
  gamePoints_->setString(a1);
  gamePointsXP_->setString(a2);
  unlockBonus_->setString(a4);
  unlockBonusXP_->setString(a4);
  totalGL_->setString(a5);
  totalXP_->setString(a6);
}

}  // namespace dovrin
