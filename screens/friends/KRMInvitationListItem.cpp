/*
 * Shows one notification as a row with a sentence and one or two buttons, and turns a tap into the
 * message that answers it. The type given to `init` decides the captions, where the name is found
 * in the entry, the wording and the answer posted. `init` must come first, since `setDataObject`
 * writes into the label it creates and measures the name against the buttons it places. The entry
 * is kept, and `buttonHandler` sends it back through `answer` together with the row itself.
 */
#include "screens/friends/KRMInvitationListItem.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/kit/TouchPriority.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/text/TextPattern.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/widgets/Utf8.h"
#include "services/rest/JsonReader.h"

namespace dovrin {
namespace {

constexpr engine::Color3B kTint{100, 100, 0};
constexpr uint8_t kTintOpacity = 100;
constexpr float kTextSize = 24;
constexpr float kArabicTextSize = 13;
/// The text starts this far from the row's left end, at this height, and keeps this far from the buttons.
constexpr float kTextLeft = 12;
constexpr float kTextY = 40;
constexpr float kTextGap = 6;
constexpr const char* kEllipsis = "\u2026";
constexpr engine::Size kButtonFrame{92, 24};
constexpr float kCaptionSize = 18;
/// Both captions of a row, the game invitation's "Ignore" too: at 18 an Arabic caption outgrows its button
/// and the row's own text.
constexpr float kArabicCaptionSize = 11;
/// The buttons stand this far left of the row's right end, the second just clear of the first.
constexpr float kFirstFromRight = 50;
// With frames 92 wide, the second button ends at 144 - 46 = 98 from the row's right end and the
// first begins at 50 + 46 = 96, which leaves a gap of 2.
constexpr float kSecondFromRight = 144;
constexpr float kButtonY = 15;
/// A row shows the last three digits of a game id.
constexpr int kShownDigits = 1000;
constexpr int kThreeDigits = 99;

struct Captions {
  TextId first;
  TextId second;
  bool hasSecond;
};

Captions captionsOf(int type) {
  switch (type) {
    case KRMInvitationListItem::kFriendRequest:
      return {TextId::Accept, TextId::Reject, true};
    case KRMInvitationListItem::kGameInvitation:
      return {TextId::Join, TextId::Ignore, true};
    default:
      // Plain news needs no decision, so one button is enough; `second` is filled in but not read
      // while `hasSecond` is false.
      return {TextId::Hide, TextId::Hide, false};
  }
}

/// A text of the JSON object that the entry's "Content" holds, or "".
std::string contentText(const engine::Dictionary& entry, std::string_view key) {
  // "Content" is JSON kept as a string inside the entry, so it is parsed again on each call. Text
  // that gives no object ends as an empty name.
  const engine::Ref<engine::Dictionary> content = readJsonObject(entry.getString("Content"));
  return content ? content->getString(key) : std::string();
}

// Takes a bare pointer, so the caller must hold the payload during the call; a temporary from
// `answer(...)` lives until the whole statement ends.
void post(std::string_view name, engine::Dictionary* payload) {
  engine::NotificationCenter::getInstance().post(name, payload);
}

}  // namespace

bool KRMInvitationListItem::init(int type, bool insideGame) {
  // The row starts with no size; `addBackground` gives it that of the picture.
  if (!KRMSprite::init(engine::Color4B{kTint.r, kTint.g, kTint.b, kTintOpacity}, 0, 0)) return false;
  type_ = type;
  insideGame_ = insideGame;
  // The background goes first because `addButtons` places the buttons from the right end of the
  // row, whose width is set here.
  addBackground();
  addText();
  addButtons();
  return true;
}

void KRMInvitationListItem::addBackground() {
  const engine::Size size = pictureSize(kBackground);
  setContentSize(size);
  if (engine::Sprite* background = addImageView(kBackground))
    background->setPosition({size.width / 2, size.height / 2});
}

void KRMInvitationListItem::addText() {
  text_ = engine::Label::create(localizedText(TextId::MessagePlaceholder), kAppFont,
                                byLanguage(kTextSize, kArabicTextSize));
  text_->setHorizontalAlignment(engine::TextHAlignment::Left);
  text_->setColor(kLabelColor);
  // Anchored at the left end, the sentence grows rightwards from `kTextLeft`, the same point from
  // which `textWidth` measures the room.
  text_->setAnchorPoint({0, 0.5f});
  text_->setPosition({kTextLeft, kTextY});
  addChild(text_);
}

void KRMInvitationListItem::addButtons() {
  const Captions captions = captionsOf(type_);
  const float width = getContentSize().width;
  const float size = byLanguage(kCaptionSize, kArabicCaptionSize);
  first_ = addCaptionButton(captions.first, size, {width - kFirstFromRight, kButtonY}, kFirst);
  // `second_` stays null for a row with one button, which `textWidth` takes as leave to use the
  // room up to the first.
  if (!captions.hasSecond) return;
  second_ = addCaptionButton(captions.second, size, {width - kSecondFromRight, kButtonY}, kSecond);
}

engine::Ref<KRMButton> KRMInvitationListItem::addCaptionButton(TextId caption, float size,
                                                               engine::Vec2 position, int which) {
  engine::Ref<engine::Label> label = appLabel("", size);
  label->setVerticalAlignment(engine::TextVAlignment::Center);
  engine::Ref<KRMButton> button =
      createUIButtonView(kButtonPicture, kButtonPicture, label, localizedText(caption), kButtonFrame,
                         [row = engine::WeakRef<KRMInvitationListItem>(this), which](engine::MenuItem*) {
                           if (engine::Ref<KRMInvitationListItem> alive = row.lock())
                             alive->buttonHandler(which);
                         });
  if (!button) return nullptr;
  button->setTouchPriority(TouchPriority::ActivityIndicator);
  button->setPosition(position);
  addChild(button);
  return button;
}

void KRMInvitationListItem::setDataObject(engine::Dictionary* entry) {
  setData(entry);
  if (entry) {
    // The name passes through `utf8::clean` before it is measured or cut, since the cutting counts
    // whole characters.
    showFitting(engine::utf8::clean(nameOf(type_, *entry)), *entry);
  } else {
    text_->setString("");
  }
}

/// A name too long for the room left of the buttons is cut after its last whole character that fits, and
/// ends in an ellipsis.
void KRMInvitationListItem::showFitting(const std::string& name, const engine::Dictionary& entry) {
  // More than a test: each call writes the sentence into the label, as its width is known only
  // from there. The whole sentence is measured, not the name alone.
  const auto fits = [&](const std::string& shown) {
    text_->setString(textWith(type_, shown, entry));
    return text_->getContentSize().width <= textWidth();
  };
  if (fits(name)) return;
  const auto cut = [&name](std::size_t characters) {
    return std::string(engine::utf8::prefix(name, characters)) + kEllipsis;
  };
  std::size_t kept = 0, over = engine::utf8::length(name);  // keeping `kept` characters fits, `over` not
  // Halves the range until the two bounds are neighbours. For a name of 10 characters of which 6
  // fit, it tries 5 (fits), 7 (too long) and 6 (fits), then stops with `kept` = 6. The full length
  // starts as `over` because the whole name has just failed.
  while (over - kept > 1) {
    const std::size_t tried = (kept + over) / 2;
    (fits(cut(tried)) ? kept : over) = tried;
  }
  // The last trial may have left a text that is too long in the label, so the longest cut found is
  // written once more.
  fits(cut(kept));
}

/// From the text's start to just before the leftmost button.
float KRMInvitationListItem::textWidth() const {
  const KRMButton* leftmost = second_ ? second_.get() : first_.get();
  // The button's position is taken as its middle. On a row 400 wide with two buttons, the second
  // begins at 256 - 46 = 210, which leaves 210 - 6 - 12 = 192 for the text; with one button it is
  // 286.
  const float buttonLeft =
      leftmost ? leftmost->getPositionX() - kButtonFrame.width / 2 : getContentSize().width;
  return buttonLeft - kTextGap - kTextLeft;
}

std::string KRMInvitationListItem::gameNumber(const std::string& gameId) {
  long long id = 0;
  // `id` stays 0 when the text does not begin with a number, and digits are read up to the first
  // other character. `llabs` drops the sign, so "-4821" gives 821.
  std::from_chars(gameId.data(), gameId.data() + gameId.size(), id);
  const long long shown = std::llabs(id) % kShownDigits;
  return shown > kThreeDigits ? fmt::format("{}", shown) : fmt::format("0{}", shown);
}

// The two kinds that ask for an answer carry the name in the entry itself; the other two keep it
// inside "Content". An unknown type has no name.
std::string KRMInvitationListItem::nameOf(int type, const engine::Dictionary& entry) {
  switch (type) {
    case kFriendRequest:
      return entry.getString("ScreenName");
    case kGameInvitation:
      return entry.getString("memberName");
    case kMissedGameInvitation:
      return contentText(entry, "friendName");
    case kAcceptedFriendRequest:
      return contentText(entry, "acceptorName");
    default:
      return {};
  }
}

std::string KRMInvitationListItem::textWith(int type, const std::string& name,
                                            const engine::Dictionary& entry) {
  switch (type) {
    case kFriendRequest:
      // The leading line break moves the sentence down a line within the label.
      return fmt::format("\n {} {}", name, localizedText(TextId::SentFriendRequest));
    case kGameInvitation:
      return formatText(TextId::GameInvitation, {name, gameNumber(entry.getString("gameID"))});
    case kMissedGameInvitation:
      return fmt::format("{} {}", localizedText(TextId::MissedGameInvitation), name);
    case kAcceptedFriendRequest:
      return fmt::format("\n {} {}", name, localizedText(TextId::AcceptedFriendRequest));
    default:
      return {};
  }
}

// The full sentence with the name neither cleaned nor shortened, unlike what `setDataObject` puts
// on the row.
std::string KRMInvitationListItem::textFor(int type, const engine::Dictionary& entry) {
  return textWith(type, nameOf(type, entry), entry);
}

engine::Ref<engine::Dictionary> KRMInvitationListItem::answer(std::string_view result) {
  engine::Ref<engine::Dictionary> answer = engine::Dictionary::create();
  // The "data" key is always present: a row without an entry sends an empty dictionary. "result"
  // is left out while nothing has been decided, as for the warning.
  answer->set("data", data_ ? data_ : engine::Dictionary::create());
  if (!result.empty()) answer->set("result", std::string(result));
  answer->set("object", engine::Ref<engine::Object>(this));
  return answer;
}

/// A game invitation answered inside a game waits for the warning, which then answers it itself.
void KRMInvitationListItem::buttonHandler(int which) {
  // A listener may remove the row while the message is being posted; this reference keeps it alive
  // to the end of the method.
  const engine::Ref<KRMInvitationListItem> keep(this);
  // Asked for before the answer is posted. A game invitation is left out, whether it is joined or
  // ignored.
  if (type_ != kGameInvitation) navigate(action::kShowActivityIndicatorForNotificationUpdate);
  switch (type_) {
    case kFriendRequest:
      post(notification::kFriendInvitation, answer(which == kFirst ? "accept" : "reject").get());
      break;
    case kGameInvitation:
      // Only joining has to wait for the warning; "ignore" is posted at once, inside a game too.
      if (which == kFirst && insideGame_) {
        engine::Ref<engine::Dictionary> warning = answer("");
        warning->set("action", std::string(action::kGameAcceptWarning));
        post(kNavigation, warning.get());
      } else {
        post(notification::kGameInvitation, answer(which == kFirst ? "join" : "ignore").get());
      }
      break;
    case kMissedGameInvitation:
      post(notification::kGameMissedInvitation, answer("accept").get());
      break;
    case kAcceptedFriendRequest:
      post(notification::kFriendRequestAcceptedInvitation, answer("accept").get());
      break;
    default:
      break;
  }
}

}  // namespace dovrin
