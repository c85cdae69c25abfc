/*
 * Turns four notifications into one number on a bell. Construction registers the observers and
 * makes the count label; `setViewType` then adds the button and pictures and moves the label to
 * them. When a notification arrives, its table entry says how to read the payload and which shared
 * counter to overwrite, and `updateNotification` compares the new sum with two remembered totals,
 * the shared one and the bell's own, before it redraws. Everything visible hangs under one content
 * node, so a blink can hide and show it as a whole.
 */
#include "screens/friends/KRMInvitationNotificator.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/sound/KRMSoundManager.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Log.h"
#include "services/bridges/KRMMessagingBridge.h"

namespace dovrin {
namespace {

constexpr float kCountSize = 12;
constexpr engine::Size kCountBox{50, 20};
/// Before the pictures are chosen the count stands near the top-right corner.
constexpr float kCountX = 35;
constexpr float kCountDrop = 10;
constexpr int kPictureZ = 225;
/// The badge of the menus' bell stands this far beyond its own size from the corner.
constexpr float kBadgeMargin = 8;
constexpr engine::Vec2 kTableCountOffset{8, -3};
constexpr engine::Vec2 kMenuCountOffset{0, -3};
constexpr const char* kNewInviteEnglish = "You have recieved a new invite";
constexpr const char* kNewInviteArabic = "\n لقد تلقيت دعوة جديدة";

// Takes the number as the sender of the notification worked it out, unlike the other three
// readers, which look at a list.
int gameInvitationsOf(const engine::Dictionary& update) { return update.getInt("invitationsCount"); }

/// Only the requests that another member sent count.
int friendRequestsOf(const engine::Dictionary& update) {
  const engine::Ref<engine::Array> requests = update.getArray("friendRequestData");
  int count = 0;
  if (!requests) return count;
  for (const engine::Ref<engine::Object>& item : *requests) {
    const auto* request = dynamic_cast<const engine::Dictionary*>(item.get());
    // An entry that is no dictionary, or whose flag is missing, is skipped. The popup's `incoming`
    // filter applies the same test, so the bell's number agrees with the rows listed there; change
    // both together.
    const engine::Ref<engine::Boolean> incoming =
        request ? request->getAs<engine::Boolean>("IsIncomming") : nullptr;
    if (incoming && incoming->value()) ++count;
  }
  return count;
}

/// The list's length, or the "Total" that came without one.
int listOrTotal(const engine::Dictionary& update, std::string_view list) {
  const engine::Ref<engine::Array> items = update.getArray(list);
  // A list that is present wins even when empty: two items beside a "Total" of 5 count as 2, and
  // an empty list counts as 0.
  return items ? static_cast<int>(items->size()) : update.getInt("Total");
}
int missedGamesOf(const engine::Dictionary& update) { return listOrTotal(update, "gameRequestData"); }
int acceptedRequestsOf(const engine::Dictionary& update) { return listOrTotal(update, "friendAcceptData"); }

}  // namespace

// Starts at zero, so the first counts to arrive are shown without a toast: `updateNotification`
// announces growth from a non-zero total.
KRMInvitationNotificator::Counts KRMInvitationNotificator::counts_;

// The observers hold a bare `this`, so they must be gone before the bell is.
KRMInvitationNotificator::~KRMInvitationNotificator() { removeEvents(); }

bool KRMInvitationNotificator::initWithFrame(engine::Rect frame, bool insideGame) {
  if (!KRMSprite::init(engine::Color4B{255, 255, 255, 0}, frame.size.width, frame.size.height)) return false;
  insideGame_ = insideGame;
  content_ = engine::Node::create();
  addChild(content_);
  observe();
  count_ = engine::Label::create("", kAppFont, kCountSize, kCountBox, engine::TextHAlignment::Center,
                                 engine::TextVAlignment::Center);
  count_->setColor(kLabelColor);
  count_->setPosition({kCountX, frame.size.height - kCountDrop});
  content_->addChild(count_);
  // Neither announces nor blinks here: the shared total already equals the sum after any earlier
  // update, and `shown_` is still 0. It writes what other bells have learned into the new label.
  updateNotification(/*signal=*/true);
  return true;
}

void KRMInvitationNotificator::observe() {
  struct Observed {
    std::string_view name;
    int Counts::*counter;
    int (*countOf)(const engine::Dictionary&);
    bool signal;
  };
  // Missed games and accepted requests change the number silently; the first two kinds may raise
  // the toast and the blink. A name added here must also be added to `removeEvents`, or its
  // observer outlives the bell.
  static constexpr Observed kObserved[] = {
      {notification::kInvitationsUpdate, &Counts::gameInvitations, &gameInvitationsOf, true},
      {notification::kFriendInvitationUpdate, &Counts::friendRequests, &friendRequestsOf, true},
      {notification::kMissedGameInvitationUpdate, &Counts::missedGameInvitations, &missedGamesOf, false},
      {notification::kFriendAcceptNotifUpdate, &Counts::acceptedFriendRequests, &acceptedRequestsOf, false},
  };
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  for (const Observed& each : kObserved) {
    center.addObserver(this, std::string(each.name), [this, each](engine::Object* payload) {
      onCount(each.counter, payload, each.countOf, each.signal);
    });
  }
}

void KRMInvitationNotificator::removeEvents() {
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  for (std::string_view name :
       {notification::kInvitationsUpdate, notification::kFriendInvitationUpdate,
        notification::kMissedGameInvitationUpdate, notification::kFriendAcceptNotifUpdate})
    center.removeObserver(this, name);
}

/// A payload that is no dictionary changes nothing.
void KRMInvitationNotificator::onCount(int Counts::*counter, engine::Object* payload,
                                       int (*countOf)(const engine::Dictionary&), bool signal) {
  // A null payload fails the cast too and leaves the counters as they were. With several bells
  // alive each one stores the same value again, which does no harm because the counter is
  // overwritten, not added to.
  const auto* update = dynamic_cast<const engine::Dictionary*>(payload);
  if (!update) return;
  counts_.*counter = countOf(*update);
  updateNotification(signal);
}

// Needs the content node and the count label from `initWithFrame`. The highlight must be placed
// before the label, whose position is measured from it.
void KRMInvitationNotificator::setViewType(int type) {
  viewType_ = type;
  const bool table = type == kTable;
  const char* picture = table ? kTableBell : kMenuBell;
  const engine::Vec2 middle{getContentSize().width / 2, getContentSize().height / 2};
  button_ =
      createButtonView(picture, [bell = engine::WeakRef<KRMInvitationNotificator>(this)](engine::MenuItem*) {
        if (engine::Ref<KRMInvitationNotificator> alive = bell.lock()) alive->showInviations();
      });
  if (button_) {
    button_->setPosition(middle);
    content_->addChild(button_);
  }
  // The same picture as the button's, laid over it. `showTotal` hides this one while something
  // waits; the menu's button then still shows the bell beneath the badge.
  base_ = createImageView(picture);
  base_->setPosition(middle);
  content_->addChild(base_, table ? kPictureZ : 0);
  highlight_ = createImageView(table ? kTableBellActive : kMenuBadge);
  const engine::Size badge = highlight_->getContentSize();
  highlight_->setPosition(table ? middle
                                : engine::Vec2{badge.width + kBadgeMargin, badge.height + kBadgeMargin});
  highlight_->setVisible(false);
  content_->addChild(highlight_, kPictureZ);
  placeCountLabel(table ? kTableCountOffset : kMenuCountOffset);
  updateNotification(/*signal=*/false);
}

void KRMInvitationNotificator::placeCountLabel(engine::Vec2 offset) {
  const engine::Ref<engine::Label> label = count_;
  // A node can have one parent, so the label leaves the content node before it is added again one
  // step above the highlight, where the picture can't cover it.
  label->removeFromParent(false);
  label->setPosition(highlight_->getPosition() + offset);
  content_->addChild(label, kPictureZ + 1);
}

void KRMInvitationNotificator::showInviations() {
  navigate(action::kShowInvitations, {{"isInsideGame", insideGame_ ? "true" : "false"}});
}

/// The toast and the sound come once for all bells, from the shared total; each bell blinks by what it
/// showed, so that the bell in sight blinks whichever bell heard first.
void KRMInvitationNotificator::updateNotification(bool signal) {
  // With a total of 2 and a new friend request, the first bell to hear finds 3 > 2, announces and
  // stores 3. The second finds 3 > 3 false and stays quiet, but its own `shown_` is still 2, so it
  // blinks as well. Both comparisons must come before the totals are overwritten.
  const int total = counts_.sum();
  if (signal && counts_.total != 0 && total > counts_.total) announce();
  if (signal && shown_ != 0 && total > shown_) blink();
  counts_.total = total;
  shown_ = total;
  showTotal();
}

void KRMInvitationNotificator::announce() {
  const std::string text = byLanguage<std::string>(kNewInviteEnglish, kNewInviteArabic);
  KRMMessagingBridge::sendToastMessage(text);
  KRMSoundManager::getInstance()->playButtonSound(kNewInviteSound);
  engine::log("RECEIVED THE TOAST : {}", text);
}

void KRMInvitationNotificator::blink() {
  // A blink cut short may stop in its hidden half, so the content is made visible again before the
  // next one starts.
  if (blinking_) content_->stopAction(blinking_.get());
  content_->setVisible(true);
  // 2.5 seconds over 3 blinks give about 0.42 seconds hidden and 0.42 shown. Ending on the shown
  // half leaves the bell in sight.
  const float half = kBlinkSeconds / kBlinks / 2;
  blinking_ = engine::Repeat::create(
      engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(half),
                                engine::Show::create(), engine::DelayTime::create(half)}),
      kBlinks);
  content_->runAction(blinking_);
}

// The finished action stays referenced, so its presence alone doesn't mean that the bell is
// blinking.
bool KRMInvitationNotificator::isBlinking() const { return blinking_ && !blinking_->isDone(); }

void KRMInvitationNotificator::showTotal() {
  count_->setString(std::to_string(shown_));
  const bool any = shown_ >= 1;
  count_->setVisible(any);
  if (highlight_) highlight_->setVisible(any);
  if (base_) base_->setVisible(!any);
}

// Clears the total along with the counters, so the next member's first counts aren't taken for
// growth. Bells that exist keep their number until their next update.
void KRMInvitationNotificator::resetAllValues() { counts_ = Counts{}; }

}  // namespace dovrin
