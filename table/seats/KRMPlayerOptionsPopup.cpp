/*
 * Builds and fills the profile card of an occupied seat. init() lays out the fixed parts with
 * placeholder texts; popupContent() then adds the buttons for the given kind, shows the message
 * and overwrites the placeholders with the data of whoever the data locator reports at the seat, a
 * member or a computer player. The facade has to be set before popupContent(), since the button
 * rules and the user data are both read through it. A tap goes on to the game engine or to the
 * nickname search, and closePopup() unhooks the card from its name plate before taking it out of
 * the scene.
 */
#include "table/seats/KRMPlayerOptionsPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/seats/KRMPlayerOptions.h"

namespace dovrin {
namespace {

constexpr int kTitleZ = 999;
constexpr engine::Size kTitleBox{300, 100};
constexpr engine::Vec2 kTitlePosition{240, 215};
constexpr const char* kFramePicture = "PlayerOptionsScreen/profile.png";
constexpr engine::Vec2 kFramePosition{190, 201};
constexpr engine::Vec2 kMaskPosition{240, 160};
constexpr engine::Vec2 kNamePosition{190, 160};
constexpr float kNameSize = 20;
constexpr const char* kStatPanel = "Profile/Offline_panel.png";
constexpr float kStatPanelScale = 0.85f;
// Two columns, at x 190 and 284, by three rows 25 points apart. buildStatistics() places captions
// and values by hand at about the same heights, so moving a panel means moving its texts too.
constexpr engine::Vec2 kStatPanels[] = {{190, 140}, {284, 140}, {284, 115}, {284, 90}, {190, 115}, {190, 90}};
/// The statistics' texts: the right column's captions are long, and the Arabic face is large.
constexpr float kStatSize = 18;
constexpr float kRightStatSize = 14;
constexpr float kArabicStatSize = 10;
constexpr float kArabicRightStatSize = 9;
/// The right column's captions stand clear of their panels' left edge and of the values beside them.
constexpr float kRightCaptionX = 268;
constexpr float kArabicShrink = 4;
constexpr const char* kOrvekAvatar = "OrvekAvatar.png";
/// The remove and stand-up button, in the panel's space: right of the picture, under the add-friend button
/// and clear of the statistics.
constexpr float kButtonScale = 0.8f;
constexpr engine::Vec2 kMainButtonPosition{265, 168};
constexpr engine::Vec2 kAddFriendShift{45, 40};
constexpr float kSideIconShift = 50;
/// The description and the popup's message read in a box under the statistics, left of the location.
constexpr engine::Size kDescriptionView{130, 34};
constexpr engine::Vec2 kDescriptionPosition{100, 46};
constexpr float kDescriptionSize = 12;
constexpr float kMessageSize = 14;
constexpr float kSmallArabic = 8;
constexpr float kGamesPlayedArabic = 10;

float captionSize() { return byLanguage(kStatSize, kArabicStatSize); }
float rightCaptionSize() { return byLanguage(kRightStatSize, kArabicRightStatSize); }
/// The values are numbers and Latin names, in the Latin face in both languages.
float valueSize() { return byLanguage(kStatSize, kStatSize - kArabicShrink); }
// Gives 14 in either language, while the left column's values drop from 18 to 14 in Arabic.
float rightValueSize() { return byLanguage(kRightStatSize, kRightStatSize); }

std::string withLineBreaks(std::string text) {
  constexpr std::string_view kBreak = "<br/>";
  // The search resumes just behind the newline that was put in, so adjacent breaks are both found:
  // "a<br/><br/>b" becomes "a\n<br/>b" and then "a\n\nb".
  for (std::size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at + 1))
    text.replace(at, kBreak.size(), "\n");
  return text;
}

}  // namespace

bool KRMPlayerOptionsPopup::init(KRMPlayerOptions* plate) {
  // The base init runs with a null plate; setPlate() supplies the real one before any part is
  // built.
  if (!KRMSeatOptionsPopup::init(nullptr)) return false;
  setPlate(plate);
  setColor({255, 255, 255});
  setOpacity(0);
  buildHeader();
  buildDescription();
  buildStatistics();
  setTouchEnabled(true);
  return true;
}

engine::Ref<engine::Sprite> KRMPlayerOptionsPopup::createPopupBack() {
  engine::Ref<engine::Sprite> panel = engine::Sprite::create(localizedImagePath(ImageId::PlayerOptionsPanel));
  // A missing picture gives an empty sprite instead of null, because the header and the buttons
  // use the panel unchecked.
  if (!panel) panel = engine::Sprite::create();
  panel->setScale(kPanelScale);
  return panel;
}

engine::Ref<engine::Label> KRMPlayerOptionsPopup::addText(const std::string& text, engine::Vec2 position,
                                                          float size) {
  engine::Ref<engine::Label> label = appLabel(text, size);
  label->setPosition(position);
  // Order 1 puts the text above the frame and the statistics panels, which are added without an
  // order.
  getDimLayer()->addChild(label, 1);
  return label;
}

void KRMPlayerOptionsPopup::buildHeader() {
  engine::LayerColor* dim = getDimLayer();
  engine::Label* title = getTitleLabel();
  title->setString(localizedText(TextId::PlayerOptions));
  title->setFontSize(byLanguage(26.0f, 18.0f));
  title->setDimensions(kTitleBox);
  title->setPosition(kTitlePosition);
  dim->reorderChild(title, kTitleZ);
  frame_ = createImageView(kFramePicture);
  frame_->setPosition(kFramePosition);
  dim->addChild(frame_);
  mask_ = createImageView(localizedImagePath(ImageId::PlayerOptionsProfileMask));
  mask_->setPosition(kMaskPosition);
  dim->addChild(mask_);
  // Stays an empty sprite for a member, whose picture replaces the one in frame_; only fillOrvek()
  // gives it an image.
  avatar_ = engine::Sprite::create();
  dim->addChild(avatar_);
  const engine::Sprite* panel = getPanel();
  // The close button is a child of the dim layer, not of the panel, so its corner is taken from
  // the bounding box, which already includes the panel's scale.
  const engine::Rect box = panel->boundingBox();
  getCloseButton()->setPosition({box.origin.x + kCloseInset, box.origin.y + box.size.height - kCloseInset});
  dim->reorderChild(getCloseButton(), kTitleZ);
  name_ = addText("", kNamePosition, kNameSize);
}

void KRMPlayerOptionsPopup::buildDescription() {
  engine::Label* message = getMessageLabel();
  // Holds the label while it has no parent; without this reference removeFromParent() could free
  // it before the scroll view takes it over.
  engine::Ref<engine::Label> held(message);
  message->removeFromParent();
  message->setAnchorPoint({0, 0});
  message->setHorizontalAlignment(engine::TextHAlignment::Left);
  description_ = engine::ScrollView::create(kDescriptionView);
  description_->setDirection(engine::ScrollDirection::Vertical);
  description_->setPosition(kDescriptionPosition);
  description_->setDelegate(this);
  description_->setClippingToBounds(true);
  description_->getContainer()->addChild(held);
  getDimLayer()->addChild(description_, 1);
}

// The label has a fixed width and a free height, so its content size is known only after the text
// is set. The content is made at least as tall as the view. A text 20 high gives height 34, label
// at y 14 and offset 0; a text 60 high gives height 60, label at y 0 and offset -26, which shows
// the top lines first.
void KRMPlayerOptionsPopup::showDescription(const std::string& text, float size) {
  engine::Label* message = getMessageLabel();
  message->setFontSize(size);
  message->setDimensions({kDescriptionView.width, 0});
  message->setHorizontalAlignment(engine::TextHAlignment::Left);
  message->setString(text);
  const float height = std::max(message->getContentSize().height, kDescriptionView.height);
  message->setPosition({0, height - message->getContentSize().height});
  description_->setContentSize({kDescriptionView.width, height});
  description_->setContentOffset({0, kDescriptionView.height - height});
}

void KRMPlayerOptionsPopup::buildStatistics() {
  engine::LayerColor* dim = getDimLayer();
  for (const engine::Vec2& at : kStatPanels) {
    engine::Ref<engine::Sprite> panel = createImageView(kStatPanel);
    panel->setScale(kStatPanelScale);
    panel->setPosition(at);
    dim->addChild(panel);
  }
  addText(localizedText(TextId::RankCaption), {170, 140}, captionSize());
  engine::Ref<engine::Sprite> leaves = createImageView("GrapeLeaves.png");
  leaves->setScale(0.6f);
  leaves->setPosition({170, 115});
  dim->addChild(leaves, 1);
  addText(localizedText(TextId::Level), {170, 88}, captionSize());
  addText(localizedText(TextId::GamesPlayed), {kRightCaptionX, 140}, rightCaptionSize());
  addText(localizedText(TextId::WinRatio), {kRightCaptionX, 115}, rightCaptionSize());
  // The value labels start with stand-by texts, which stay on the card when no user is found at
  // the seat.
  rank_ = addText(localizedText(TextId::Score), {210, 140}, valueSize());
  leaves_ = addText(localizedText(TextId::Prestige), {210, 115}, valueSize());
  level_ = addText(localizedText(TextId::Millions), {210, 90}, valueSize());
  played_ = addText(localizedText(TextId::GamesPlayedZero), {306, 140}, rightValueSize());
  ratio_ = addText("100 %", {306, 115}, rightValueSize());
  country_ = addText(localizedText(TextId::IsleOfDovrin), {284, 90}, valueSize());
  country_->setHorizontalAlignment(engine::TextHAlignment::Right);
  location_ = addText(localizedText(TextId::IsleOfDovrin), {284, 65}, valueSize());
}

void KRMPlayerOptionsPopup::popupContent(bool redSide, int kind, int seat, const std::string& message,
                                         const std::string& imagePath) {
  placeSideIcon(redSide, {kNamePosition.x - kSideIconShift, kNamePosition.y});
  // The base init creates the side icon for the seat popup; this card places it but keeps it
  // hidden.
  getSideIcon()->setVisible(false);
  setKind(kind);
  // The buttons may be made before setSeat(), because optionHandler() reads the kind and the seat
  // at the tap, not when the button is created.
  fillButtons(kind);
  setSeat(seat);
  // The message goes in first, so that a member's description or the computer player's greeting
  // can replace it below.
  showDescription(message, byLanguage(kMessageSize, kMessageSize - kArabicShrink));
  KRMDataLocator* locator = getFacade() ? getFacade()->getDataLocator() : nullptr;
  KRMUserValueObject* user = locator ? locator->userAt(seat) : nullptr;
  if (user) {
    // Writes the seat number into the user object handed out by the locator, so opening the card
    // changes more than the card.
    user->setSeatNumber(seat);
    if (user->isOrvek())
      fillOrvek(*user);
    else
      fillMember(*user, imagePath);
  }
  avatar_->setPosition(frame_->getPosition());
}

// The first three kinds get a main button and kProfile gets none. The friend button is added just
// for kKickPlayer, and not in a WiFi game.
void KRMPlayerOptionsPopup::fillButtons(int kind) {
  engine::Ref<KRMButton>& main = mainButton();
  if (kind == kKickPlayer || kind == kRemoveOrvek || kind == kStandUp) {
    const ImageId image = kind == kKickPlayer    ? ImageId::KickPlayerButton
                          : kind == kRemoveOrvek ? ImageId::KickOrvekButton
                                                 : ImageId::StandUpButton;
    main = makeButton(image, kMainButtonPosition, &KRMSeatOptionsPopup::optionHandler);
    if (main) {
      main->setAnchorPoint({0, 0});  // scales about the item, which stands at the button's origin
      // The button is a child of the panel, so both scales apply: 0.8 within the panel's 0.7 draws
      // it at 0.56.
      main->setScale(kButtonScale);
      // Standing up concerns the local player's own seat and needs no ownership; the other two
      // kinds keep the button in place but invisible when removal is not allowed.
      main->setVisible(kind == kStandUp || mayRemovePlayers());
    }
  }
  const bool wifi = getFacade() && getFacade()->getGameSettings().isWifi;
  if (kind != kKickPlayer || wifi) return;
  const std::string picture = localizedImagePath(ImageId::PlayerAddFriendButton);
  // The handler holds the popup weakly. A strong reference would form a cycle from popup to panel
  // to button and back, and the popup would not be freed.
  addFriend_ = KRMButton::buttonWithNormalImage(
      picture, picture,
      [popup = engine::WeakRef<KRMPlayerOptionsPopup>(this)](engine::MenuItem*) {
        if (engine::Ref<KRMPlayerOptionsPopup> alive = popup.lock()) alive->addAsFriend();
      },
      TouchPriority::PopupButtons);
  if (!addFriend_) return;
  const engine::Size panel = getPanel()->getContentSize();
  addFriend_->setPosition({panel.width / 2 + kAddFriendShift.x, panel.height / 2 + kAddFriendShift.y});
  getPanel()->addChild(addFriend_);
}

// A missing facade or locator counts as no permission.
bool KRMPlayerOptionsPopup::mayRemovePlayers() const {
  if (!getFacade() || getFacade()->getGameSettings().isOffline) return false;
  const KRMDataLocator* locator = getFacade()->getDataLocator();
  return locator && locator->isRoomOwner();
}

// The counts arrive as text. std::atol() turns text without a leading number into 0, and the test
// for games above 0 avoids dividing by zero. With "3" won of "7" played, 300 / 7 is 42.86 and the
// result is "43%".
std::string KRMPlayerOptionsPopup::winRatio(const std::string& won, const std::string& played) {
  const long games = std::atol(played.c_str());
  const long wins = std::atol(won.c_str());
  const long percent =
      games > 0 ? std::lround(static_cast<double>(wins) * 100.0 / static_cast<double>(games)) : 0;
  return std::to_string(percent) + "%";
}

void KRMPlayerOptionsPopup::fillMember(const KRMUserValueObject& user, const std::string& imagePath) {
  name_->setString(user.getUsername());
  // An empty description leaves the message from popupContent() in the box.
  if (!user.getDescription().empty())
    showDescription(withLineBreaks(user.getDescription()), kDescriptionSize);
  rank_->setString(std::to_string(user.getRank()));
  leaves_->setString(std::to_string(user.getGrapeLeaves()));
  level_->setString(std::to_string(user.getLevel()));
  ratio_->setString(winRatio(user.getGamesWon(), user.getGamesPlayed()));
  location_->setString("Playing on " + user.getDevice());
  country_->setString(user.getCountryName());
  played_->setString(user.getGamesPlayed());
  if (isArabic()) played_->setFontSize(kGamesPlayedArabic);
  std::error_code missing;
  // Passing an error code makes the file check report failure as false instead of throwing.
  // Without a usable picture the frame keeps its stock image.
  if (imagePath.empty() || !std::filesystem::is_regular_file(imagePath, missing)) return;
  if (engine::Ref<engine::Texture2D> picture = engine::TextureCache::getInstance().addImage(imagePath))
    setImageWith(*frame_, picture);
}

// A computer player has no record to show, so its statistics are fixed texts and nothing but the
// display name is read from the user object.
void KRMPlayerOptionsPopup::fillOrvek(const KRMUserValueObject& user) {
  name_->setString(user.getDisplayName());
  setImageFor(*avatar_, kOrvekAvatar);
  showDescription(localizedText(TextId::OrvekGreeting),
                  byLanguage(kMessageSize, kMessageSize - kArabicShrink));
  for (engine::Label* value : {rank_.get(), leaves_.get(), level_.get(), played_.get()})
    value->setString(localizedText(TextId::Millions));
  ratio_->setString("100 %");
  location_->setString(localizedText(TextId::IsleOfDovrin));
  country_->setString(localizedText(TextId::LandOfDovrin));
  // The computer player's values are words, which the Arabic face draws large.
  if (!isArabic()) return;
  // The sizes from buildStatistics() suit numbers and Latin names; here they are lowered after the
  // words are set.
  for (engine::Label* value : {rank_.get(), leaves_.get(), level_.get(), location_.get()})
    value->setFontSize(kArabicStatSize);
  country_->setFontSize(kSmallArabic);
  played_->setFontSize(kSmallArabic);
}

// One engine call removes both members and computer players. The card closes in any case, even
// when there is no engine to ask.
void KRMPlayerOptionsPopup::optionHandler() {
  KRMGameEngine* client = getFacade() ? getFacade()->getGameEngine() : nullptr;
  if (client && (getKind() == kKickPlayer || getKind() == kRemoveOrvek)) client->kickPlayer(getSeat());
  if (client && getKind() == kStandUp) client->standUp(getSeat());
  closePopup();
}

void KRMPlayerOptionsPopup::addAsFriend() {
  // The search text is taken from the name label, which fillMember() set to the username, so
  // changing how the name is displayed would change the search. The card stays open.
  navigate(action::kSearchByNickName, {{"nickName", name_->getString()}});
}

void KRMPlayerOptionsPopup::closePopup() {
  // Keeps the card alive to the end of the method, since removeFromParent() may drop the last
  // other reference. Unlike the base version, this override clears the plate's player popup and
  // not its seat popup.
  engine::Ref<KRMPlayerOptionsPopup> self(this);
  if (KRMPlayerOptions* plate = getPlate()) plate->setPLayerPopUp(nullptr);
  removeFromParent();
}

}  // namespace dovrin
