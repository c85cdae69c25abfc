/*
 * Takes the player's bid from the first touch to the game engine, then shows the contract and the
 * tricks in the same space. enableBet dims the bids below the minimum and rests the marker on the
 * lowest one allowed. Dragging the marker updates the chosen index, label and button, and the
 * confirm or pass handler gives the result to performBet, which swaps the panel for the trick
 * column. bettingActive_ gates the touches and both handlers. Create the bar with newInstance,
 * because the methods use children that build adds.
 */
#include "table/hand/KRMScoreBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/kit/TouchPriority.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/Ease.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/Touch.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/hand/ConfirmButton.h"
#include "table/hand/Vibration.h"

namespace dovrin {
namespace {

constexpr const char* kBackground = "Misc/bet_panel_right.png";
constexpr const char* kBetButton = "BetButton.png";
constexpr const char* kRedGlow = "RedGlow.png";
constexpr const char* kBlueGlow = "GlowBlue.png";

constexpr engine::Size kBetPanelSize{70, 320};
constexpr float kTrickColumnX = 25;
constexpr float kBetButtonX = 40;
constexpr float kBetLabelSize = 32;
constexpr engine::Color3B kNormalLabel{127, 117, 90};
constexpr engine::Color3B kHighlightLabel{246, 225, 144};
constexpr float kRestingLabelScale = 0.75f;
constexpr float kChosenLabelScale = 1.3f;
constexpr float kNeighbourScale = 1.2f;
constexpr float kSecondNeighbourScale = 1.1f;
// Opacity doubles as the permission flag of a bid: isEnabledBid accepts a label only when it is
// brighter than kDim, so fading the labels elsewhere would change what can be chosen.
constexpr uint8_t kBright = 255;
constexpr uint8_t kDim = 153;
// Buttons and labels share one parent: the bids carry tags 0 to 6, the pass button 7 and the
// labels 10 to 16, so the ranges do not meet.
constexpr int kLabelTagOffset = 10;
constexpr int kPassItem = 12;

constexpr float kBidLabelSize = 42;
constexpr uint8_t kBidLabelOpacity = 178;
constexpr float kBidLabelY = 45;
constexpr float kConfirmTextY = 20;
constexpr float kConfirmTextSize = 20;
/// The Arabic words are wider: this size keeps them inside the button.
constexpr float kConfirmTextSizeArabic = 9;

constexpr engine::Vec2 kGlowAt{-20, 160};
constexpr float kPulseSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

engine::Ref<KRMScoreBar> KRMScoreBar::newInstance() {
  engine::Ref<KRMScoreBar> bar = engine::create<KRMScoreBar>();
  bar->build();
  return bar;
}

void KRMScoreBar::build() {
  setContentSize(kSize);
  if (engine::Ref<engine::Sprite> background = createImageView(kBackground)) {
    const engine::Size size = background->getContentSize();
    background->setPosition({size.width - 5, size.height * 0.5f});
    addChild(background);
  }
  buildGlows();
  buildTrickColumn();
  buildBetPanel();
  buildConfirmButton();
  buildPlaceBetGlow();
  betPanel_->setVisible(true);
  trickColumn_->setVisible(false);
  setTouchPriority(TouchPriority::Table);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

void KRMScoreBar::buildGlows() {
  redGlow_ = createImageView(kRedGlow);
  blueGlow_ = createImageView(kBlueGlow);
  for (engine::Sprite* glow : {redGlow_.get(), blueGlow_.get()}) {
    glow->setAnchorPoint({0.5f, 0});
    glow->setPosition({kTrickColumnX, 0});
    glow->setScaleY(0);
    addChild(engine::Ref(glow));
  }
}

void KRMScoreBar::buildTrickColumn() {
  trickColumn_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 0, kSize.height);
  for (int i = 0; i < kItemCount; ++i) {
    engine::Ref<KRMScoreBarItem> item = KRMScoreBarItem::create();
    const float step = item->getContentSize().height - 1;
    item->setPosition({kTrickColumnX, kSize.height - static_cast<float>(i + 1) * step});
    if (i < kBidCount) item->setValue(kHighestBid - i);
    if (i == kPassItem) item->setValue(KRMScoreBarItem::kPass);
    // Hides the number but keeps the data value, which enableBet and disableAndSetTargetScore
    // compare later.
    if (i < kBidCount || i == kPassItem) item->setEnabled(false);
    trickColumn_->addChild(item);
    items_.push_back(std::move(item));
  }
  addChild(trickColumn_);
}

void KRMScoreBar::buildBetPanel() {
  betPanel_ =
      engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, kBetPanelSize.width, kBetPanelSize.height);
  selectionMarker_ = createImageView(kMarkerPicture);
  const engine::Size marker = selectionMarker_->getContentSize();
  selectionMarker_->setPosition({marker.width - 5, kSize.height * 0.5f});
  betPanel_->addChild(selectionMarker_);
  // The marker's height sets the offset of the whole ladder, so its picture comes first. With a
  // marker 41 high the offset is 22: bid 13 stands at y 298 and bid 7 at 320 - (204 + 22) = 94.
  for (int i = 0; i < kBidCount; ++i)
    addBid(i, kSize.height - (kStep * static_cast<float>(i) + (marker.height + 3) * 0.5f));
  addPassButton();
  addChild(betPanel_);
}

void KRMScoreBar::addBid(int index, float y) {
  engine::Ref<engine::Sprite> button = createImageView(kBetButton);
  button->setPosition({kBetButtonX, y});
  button->setTag(index);
  betPanel_->addChild(button);
  betButtons_.push_back(std::move(button));
  engine::Ref<engine::Label> label =
      engine::Label::create(std::to_string(kHighestBid - index), kAppFont, kBetLabelSize);
  label->setPosition({kBetButtonX, y});
  label->setTag(index + kLabelTagOffset);
  label->setColor(kNormalLabel);
  label->setScale(kRestingLabelScale);
  betPanel_->addChild(label);
  betLabels_.push_back(std::move(label));
}

void KRMScoreBar::addPassButton() {
  passButton_ = KRMButton::buttonWithNormalImage(localizedImagePath(ImageId::PassButton), "",
                                                 [this](engine::MenuItem*) { passButtonPressed(); });
  if (!passButton_) return;
  const engine::Size pass = passButton_->getMenuItem()->getContentSize();
  passButton_->setPosition({pass.width + 8, pass.height * 0.75f});
  passButton_->setTag(kPassPosition);
  betPanel_->addChild(passButton_);
}

void KRMScoreBar::buildConfirmButton() {
  confirmButton_ = createConfirmButton({byLanguage<std::string>(kConfirmText, kConfirmTextArabic),
                                        byLanguage(kConfirmTextSize, kConfirmTextSizeArabic), kConfirmTextY},
                                       [this](engine::MenuItem*) { confirmBetHandler(); });
  engine::Node* content = confirmButton_->getChildByTag(KRMButton::kItemTag);
  bidLabel_ = engine::Label::create("", kAppFont, kBidLabelSize, content->getContentSize(),
                                    engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  bidLabel_->setColor(kLabelColor);
  bidLabel_->setOpacity(kBidLabelOpacity);
  bidLabel_->setPosition({content->getContentSize().width * 0.5f, kBidLabelY});
  content->addChild(bidLabel_);
  addChild(confirmButton_);
}

void KRMScoreBar::buildPlaceBetGlow() {
  placeBetGlow_ = createImageView(localizedImagePath(ImageId::PlaceYourBet));
  setViewXY(*placeBetGlow_, kGlowAt);
  placeBetGlow_->setVisible(false);
  addChild(placeBetGlow_);
}

// The bids are walked from 13 downwards and each allowed one takes over the marker and the
// selection, so the lowest allowed wins. With a minimum of 9, indexes 0 to 4 are bright and the
// marker ends on 4. With a minimum of 14 none qualifies: selectedLabel_ stays null, the callout is
// hidden and only the pass remains. The panel opens even when active is false, but touches and
// handlers then do nothing.
void KRMScoreBar::enableBet(bool active, int minimumBid) {
  bettingActive_ = active;
  betPanel_->setVisible(true);
  trickColumn_->setVisible(false);
  vibrateForTurn();
  selectedLabel_ = nullptr;
  for (const engine::Ref<KRMScoreBarItem>& item : items_)
    item->setEnabled(item->getDataValue() >= minimumBid);
  items_[kPassItem]->setEnabled(true);
  for (int i = 0; i < kBidCount; ++i) {
    const bool allowed = kHighestBid - i >= minimumBid;
    betButtons_[i]->setOpacity(allowed ? kBright : kDim);
    betLabels_[i]->setOpacity(allowed ? kBright : kDim);
    if (!allowed) continue;
    // A settling animation still running would pull the marker away from its new place.
    selectionMarker_->stopAllActions();
    moveMarkerTo(betButtons_[i]->getPositionY());
    selectedIndex_ = i;
    selectedLabel_ = betLabels_[i];
  }
  highlight(selectedLabel_ ? selectedIndex_ : -1);
  showGlow(active && selectedLabel_);
}

// Position 0 gives 13 and position 6 gives 7; the pass position 7 falls outside the range and
// gives -1. The column is shown even without a game engine.
void KRMScoreBar::performBet(int position) {
  const int bid = position >= 0 && position < kBidCount ? kHighestBid - position : kPass;
  if (getFacade() && getFacade()->getGameEngine()) getFacade()->getGameEngine()->sendBet(bid);
  showTrickColumn();
}

void KRMScoreBar::passButtonPressed() {
  // The pass only counts on the player's own turn to bid.
  if (!bettingActive_) return;
  setSelected(nullptr);
  performBet(kPassPosition);
  // performBet does not check the turn itself, so clearing this flag is what stops a second tap
  // from sending again.
  bettingActive_ = false;
  showGlow(false);
}

void KRMScoreBar::confirmBetHandler() {
  if (!bettingActive_ || !selectedButton_) return;
  // The tag is read first, because setSelected(nullptr) drops selectedButton_.
  const int position = selectedButton_->getTag();
  setSelected(nullptr);
  performBet(position);
  bettingActive_ = false;
  showGlow(false);
}

// Only sprites held in betButtons_ count as a choice. The marker and selectedIndex_ are not
// touched here, so the callers must keep them in step with the button.
void KRMScoreBar::setSelected(engine::Sprite* button) {
  const bool isBid =
      button && std::ranges::any_of(betButtons_, [button](const auto& b) { return b.get() == button; });
  if (!isBid) {
    selectedButton_ = nullptr;
    showHighlightedBet(false);
    return;
  }
  selectedButton_ = engine::Ref(button);
  const int tag = button->getTag();
  bidLabel_->setString(tag == kPassPosition ? "P" : std::to_string(kHighestBid - tag));
  showHighlightedBet(true);
}

void KRMScoreBar::showHighlightedBet(bool shown) {
  // confirmShown_ must match the button's look, because a request for the current state returns
  // without touching scale or visibility.
  if (shown == confirmShown_) return;
  confirmShown_ = shown;
  confirmButton_->setScale(shown ? 1 : kConfirmHiddenScale);
  confirmButton_->setVisible(shown);
}

// Besides returning the label, this writes selectedIndex_, which onTouchMoved uses right after.
// Dim bids are skipped, so a marker dragged below the minimum still yields the lowest allowed bid.
// With none allowed, the index stays as it was.
engine::Label* KRMScoreBar::getSelectedItem() {
  engine::Label* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < kBidCount; ++i) {
    if (!isEnabledBid(i)) continue;
    const float distance = std::abs(betLabels_[i]->getPositionY() - selectionMarker_->getPositionY());
    // On a tie the earlier index stays: a marker exactly halfway between 10 and 9 picks 10.
    if (distance >= best) continue;
    best = distance;
    nearest = betLabels_[i].get();
    selectedIndex_ = i;
  }
  return nearest;
}

bool KRMScoreBar::isEnabledBid(int index) const {
  return index >= 0 && index < kBidCount && betLabels_[index]->getOpacity() > kDim;
}

// Opacities must be set before this call. For index 2 (bid 11) with a minimum of 10, 11 is scaled
// to 1.3, 12 and 10 to 1.2 and 13 to 1.1, while 9 is dim and stays at 0.75. An index of -1 leaves
// all labels at rest.
void KRMScoreBar::highlight(int index) {
  for (const engine::Ref<engine::Label>& label : betLabels_) {
    label->setScale(kRestingLabelScale);
    label->setColor(kNormalLabel);
  }
  if (index < 0 || index >= kBidCount) return;
  betLabels_[index]->setScale(kChosenLabelScale);
  betLabels_[index]->setColor(kHighlightLabel);
  for (const int side : {-1, 1}) {
    if (!isEnabledBid(index + side)) continue;
    betLabels_[index + side]->setScale(kNeighbourScale);
    if (isEnabledBid(index + 2 * side)) betLabels_[index + 2 * side]->setScale(kSecondNeighbourScale);
  }
}

// The marker is a child of betPanel_ and the callout a child of the bar; one y serves both only
// while the panel is not shifted inside the bar.
void KRMScoreBar::moveMarkerTo(float y) {
  selectionMarker_->setPositionY(y);
  placeBetGlow_->setPositionY(y);
}

// A drag leaves the marker wherever the finger stopped, so it bounces onto the chosen label. If
// the turn ended during the drag, nothing moves.
void KRMScoreBar::settleMarker() {
  if (!bettingActive_ || !selectedLabel_) return;
  const float y = selectedLabel_->getPositionY();
  selectionMarker_->stopAllActions();
  selectionMarker_->runAction(engine::EaseBounceOut::create(
      engine::MoveTo::create(kSettleSeconds, {selectionMarker_->getPositionX(), y})));
  placeBetGlow_->setPositionY(y);
}

void KRMScoreBar::showGlow(bool shown) {
  placeBetGlow_->stopAllActions();
  // Stopping a pulse halfway would leave the callout at a scale between 1 and 1.25.
  placeBetGlow_->setScale(1);
  placeBetGlow_->setVisible(shown);
  pulse_ = nullptr;
  if (!shown) return;
  pulse_ = engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1)}));
  placeBetGlow_->runAction(pulse_);
}

void KRMScoreBar::showTrickColumn() {
  betPanel_->setVisible(false);
  trickColumn_->setVisible(true);
}

// Contract 9 shows the number of slot 4 alone; a value outside 7 to 13 shows none. A slot's number
// is also its rank from the bottom (the ninth is 12 - 8 = 4), so the colour rising from below
// reaches it with exactly that many tricks.
void KRMScoreBar::disableAndSetTargetScore(int bid) {
  bettingActive_ = false;
  setSelected(nullptr);
  showTrickColumn();
  for (int i = 0; i < kBidCount; ++i) items_[i]->setEnabled(items_[i]->getDataValue() == bid);
  items_[kPassItem]->setEnabled(false);
  showGlow(false);
}

// The bottom count is clamped first and the top gets what is left, so no slot is painted twice: 8
// and 7 become 8 and 5, filling slots 12 down to 5 and 0 to 4. Slots outside both runs keep their
// colour until reset.
void KRMScoreBar::drawScoreBarWithBottomScore(int first, int firstBlue, int second, int secondBlue) {
  const int fromBottom = std::clamp(first, 0, kItemCount);
  const int fromTop = std::clamp(second, 0, kItemCount - fromBottom);
  const auto paint = [](KRMScoreBarItem& item, int blue) { blue ? item.blue() : item.red(); };
  for (int k = 0; k < fromBottom; ++k) paint(*items_[kItemCount - 1 - k], firstBlue);
  for (int k = 0; k < fromTop; ++k) paint(*items_[k], secondBlue);
}

void KRMScoreBar::removeBetting() {
  // The turn is over, whoever ended it: a bid still chosen must not be sent after it.
  bettingActive_ = false;
  setSelected(nullptr);
  showGlow(false);
  showTrickColumn();
}

void KRMScoreBar::reset() {
  redGlow_->setScaleY(0);
  blueGlow_->setScaleY(0);
  showGlow(false);
  // The last hand's contract is over: its number would read as a bid of the hand to come.
  for (const engine::Ref<KRMScoreBarItem>& item : items_) {
    item->normal();
    if (item->getDataValue() != KRMScoreBarItem::kUnnumbered) item->setEnabled(false);
  }
}

// A touch is claimed only when it starts on the marker, and that alone chooses the bid. The point
// is converted to betPanel_ space because the marker's bounding box is measured in its parent.
bool KRMScoreBar::onTouchBegan(engine::Touch& touch) {
  if (!bettingActive_ || !betPanel_->isVisible() || !isEnabledBid(selectedIndex_)) return false;
  const engine::Vec2 point = betPanel_->convertToNodeSpace(touch.getLocation());
  if (!selectionMarker_->boundingBox().contains(point)) return false;
  setSelected(betButtons_[selectedIndex_].get());
  showGlow(false);
  return true;
}

// Moves outside the bar are ignored. From bid 9, a drag of 18 points up passes half of the
// 34-point step, so 10 becomes the choice. Labels and confirm button are refreshed only when the
// nearest bid changes.
void KRMScoreBar::onTouchMoved(engine::Touch& touch) {
  if (!bettingActive_) return;
  const engine::Vec2 inParent =
      getParent() ? getParent()->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
  if (!boundingBox().contains(inParent)) return;
  // The marker moves first, so that the bid chosen is always the one under it where the finger lifts.
  selectionMarker_->stopAllActions();
  moveMarkerTo(selectionMarker_->getPositionY() + touch.getDelta().y);
  engine::Label* nearest = getSelectedItem();
  if (!nearest || nearest == selectedLabel_.get()) return;
  selectedLabel_ = engine::Ref(nearest);
  highlight(selectedIndex_);
  setSelected(betButtons_[selectedIndex_].get());
}

void KRMScoreBar::onTouchEnded(engine::Touch& /*touch*/) { settleMarker(); }

void KRMScoreBar::onTouchCancelled(engine::Touch& /*touch*/) { settleMarker(); }

}  // namespace dovrin
