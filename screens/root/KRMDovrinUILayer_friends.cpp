// The friends' dialogs: the list opened at the table to invite friends, the add-friend popup with its wait
// for a message to go, and a player's profile card, the member's own or a friend's, each on the popup
// stack.
#include <string>

#include "foundation/kit/KRMSprite.h"
#include "foundation/kit/KRMWorkingIndicator.h"
#include "foundation/kit/TouchPriority.h"
#include "foundation/navigation/Actions.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/platform/FileUtils.h"
#include "screens/friends/KRMFriendInvitationLayer.h"
#include "screens/friends/KRMFriendsList.h"
#include "screens/friends/KRMFriendsListItemPopUp.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "services/model/KRMModel.h"
#include "services/rest/MemberPicture.h"

namespace dovrin {
namespace {

// The strings and numbers here are shared by the dialogs below; kMenuInvitation and
// kGameInvitation are the values of a request's "popupType" and must match the sender's text
// exactly, since they are compared as plain strings.
constexpr char kClickSound[] = "Sounds/Dovrin_Click_1.mp3";
constexpr char kMenuInvitation[] = "menuViewInvitation";
constexpr char kGameInvitation[] = "gameViewInvitation";
const engine::Color4B kDim(0, 0, 0, 200);
constexpr engine::Size kWindow{480, 320};
constexpr engine::Vec2 kConnectAt{240, 60};
constexpr char kPictureEnding[] = ".jpg";

/// A member text of the friends information, set only when it is a text.
void setIfText(const engine::Dictionary& record, const char* key,
               void (KRMFriendsListItemPopUp::*setter)(std::string_view), KRMFriendsListItemPopUp& popup) {
  // A missing key or a value of another type leaves the setter uncalled, so the card keeps what it
  // was created with. Passing the setter as a member pointer lets one helper read both the entry
  // and its nested member.
  if (record.getAs<engine::String>(key)) (popup.*setter)(record.getString(key));
}

/// The kept picture of a friend who has one: a photo, a social-network picture, or a member image that the
/// strip downloads.
std::string friendPicture(const engine::Dictionary& entry, const engine::Dictionary& member) {
  // Any one sign is enough. A PhotoId counts from 1 upwards, in the entry or in its member; an
  // FbId must be non-empty and not negative, so "0" counts and "-1" does not.
  const bool hasPicture = entry.getLong("PhotoId") >= 1 || member.getLong("PhotoId") >= 1 ||
                          (!entry.getString("FbId").empty() && entry.getLong("FbId") >= 0) ||
                          !entry.getString("MemberImage").empty();
  // The file is named after the member's Id whichever sign matched: Id "42" asks pictureFile for
  // "42.jpg". With no sign the path is empty.
  return hasPicture ? pictureFile(member.getString("Id") + kPictureEnding) : std::string();
}

// The tests run from cheap to costly and stop at the first failure, so an empty or absent path
// never reaches the texture cache. A file that exists but gives no texture also counts as not
// loading.
bool loads(const std::string& file) {
  return !file.empty() && engine::FileUtils::getInstance().isFileExist(file) &&
         engine::TextureCache::getInstance().addImage(file) != nullptr;
}

}  // namespace

// Holds no state of its own: each handler works on the layer it is given, and as a nested type it
// may reach that layer's private members.
struct KRMDovrinUILayer::FriendActions {
  static void addFriendList(KRMDovrinUILayer& root, const Request&) { root.addFriendList(); }
  static void removeFriendsList(KRMDovrinUILayer& root, const Request&) { root.removeFriendList(); }
  static void showFriendsInvitationDialog(KRMDovrinUILayer& root, const Request& request);
  static void removeFriendsInvitationDialog(KRMDovrinUILayer& root, const Request& request);
  static void removeFriendListItemPopup(KRMDovrinUILayer& root, const Request&) {
    root.removeFriendMessageDialog();
  }
  static void showPlayerProfileInformationDialog(KRMDovrinUILayer& root, const Request&) {
    // The index -1 stands for no friend. It is not looked up, because the own-profile type skips
    // friendAt.
    root.addFriendMessageDialog(-1, KRMFriendsListItemPopUp::kOwnProfile, false, nullptr);
  }
  static void friendInvitationLayerLoadingMessages(KRMDovrinUILayer& root, const Request& request) {
    // The earlier indicator is closed before the member is overwritten, since the dismiss handler
    // can reach only the one that the member holds.
    root.closeAndForget(root.addFriendLoadingIndicator_);
    root.addFriendLoadingIndicator_ = root.showWorkingIndicator(request.text("message"));
  }
  static void friendInvitationLayerDismiss(KRMDovrinUILayer& root, const Request&) {
    root.closeAndForget(root.addFriendLoadingIndicator_);
  }

  static void fillOwnProfile(KRMDovrinUILayer& root, KRMFriendsListItemPopUp& popup);
  static void fillFriendProfile(KRMFriendsListItemPopUp& popup, const engine::Dictionary& entry);
  /// The friend at the index of the friends information, or null when the index no longer fits it.
  static engine::Ref<engine::Dictionary> friendAt(KRMDovrinUILayer& root, int index);

  // Pairs each action with its handler. The table has to stay below the handlers' declarations,
  // because the initializer of a static member sees only names declared before it. A new action
  // needs both a handler and a row here.
  static constexpr Route kRoutes[] = {
      {action::kAddFriendList, &addFriendList},
      {action::kRemoveFriendsList, &removeFriendsList},
      {action::kShowFriendsInvitationDialog, &showFriendsInvitationDialog},
      {action::kRemoveFriendsInvitationDialog, &removeFriendsInvitationDialog},
      {action::kRemoveFriendListItemPopup, &removeFriendListItemPopup},
      {action::kShowPlayerProfileInformationDialog, &showPlayerProfileInformationDialog},
      {action::kFriendInvitationLayerLoadingMessages, &friendInvitationLayerLoadingMessages},
      {action::kFriendInvitationLayerDismiss, &friendInvitationLayerDismiss},
  };
};

// The span refers to the static table and copies nothing, so it stays valid as long as the program
// runs.
std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::friendRoutes() { return FriendActions::kRoutes; }

void KRMDovrinUILayer::FriendActions::showFriendsInvitationDialog(KRMDovrinUILayer& root,
                                                                  const Request& request) {
  // An empty type opens the add-friend popup, the two named types open a friend's card at the
  // given index, and any other text opens nothing.
  const std::string kind = request.text("popupType");
  const bool inGame = request.text("isInGame") == "true";
  // This is a borrowed pointer: no reference to the dictionary is kept here, and it is merely
  // handed on to the card.
  engine::Dictionary* gameData = request.dictionary()->getDictionary("gameData").get();
  if (kind.empty()) root.addFriendInvitationDialog(0);
  if (kind == kGameInvitation)
    root.addFriendMessageDialog(request.number("indexOfItem"), KRMFriendsListItemPopUp::kFriendAtTable,
                                inGame, gameData);
  if (kind == kMenuInvitation)
    root.addFriendMessageDialog(request.number("indexOfItem"), KRMFriendsListItemPopUp::kFriendInMenu, inGame,
                                gameData);
}

void KRMDovrinUILayer::FriendActions::removeFriendsInvitationDialog(KRMDovrinUILayer& root,
                                                                    const Request& request) {
  const std::string kind = request.text("popupType");
  if (kind == kGameInvitation) root.removeFriendMessageDialog();
  if (kind == kMenuInvitation) root.removeFriendInvitationDialog();
}

engine::Ref<engine::Dictionary> KRMDovrinUILayer::FriendActions::friendAt(KRMDovrinUILayer& root, int index) {
  const engine::Ref<engine::Dictionary>& friends = root.model_->getuserModel()->getFriendsInfo();
  const engine::Ref<engine::Array> items = friends ? friends->getArray("Items") : nullptr;
  // A negative index has to be refused before the cast, which would turn -1 into the largest
  // std::size_t.
  if (!items || index < 0) return nullptr;
  const engine::Ref<engine::Dictionary> entry = items->getDictionary(static_cast<std::size_t>(index));
  // An entry without a "Member" dictionary counts as no friend. addFriendMessageDialog and
  // fillFriendProfile dereference that dictionary without a test of their own and rely on this
  // one.
  return entry && entry->getDictionary("Member") ? entry : nullptr;
}

// The dialogs.

/// One list at a time: a second request starts it afresh.
void KRMDovrinUILayer::addFriendList() {
  // Must come before the flag is set: closing an open list sets the flag to false, so in the other
  // order the new list would start with it switched off.
  removeFriendList();
  mainMenu_->setIsInGameList(true);
  mainMenu_->getFriendListData(kFriendListRequest);
  friendsList_ = KRMFriendsList::create(KRMFriendsListItem::kInGame, kDim, kWindow, true);
  if (friendsList_) addPopup(friendsList_.get());
}

/// The menu's strip takes the friend lists again.
void KRMDovrinUILayer::removeFriendList() {
  // No open list is the ordinary case when addFriendList calls this for a first opening; the
  // menu's flag is then left alone.
  if (!friendsList_) return;
  closeAndForget(friendsList_);
  mainMenu_->setIsInGameList(false);
}

void KRMDovrinUILayer::addFriendInvitationDialog(int kind) {
  // The old popup goes first, so a repeated request replaces it instead of stacking a second one.
  // If the creation then fails, none is open and the member is null.
  closeAndForget(friendInvitationLayer_);
  friendInvitationLayer_ = KRMFriendInvitationLayer::create(kind, model_->getuserModel()->getDisplayName());
  if (!friendInvitationLayer_) return;
  friendInvitationLayer_->setTag(KRMFriendInvitationLayer::kTag);
  addPopup(friendInvitationLayer_.get());
}

void KRMDovrinUILayer::removeFriendInvitationDialog() { closeAndForget(friendInvitationLayer_); }

/// A friend's card is built only while the index still names a friend of the list.
void KRMDovrinUILayer::addFriendMessageDialog(int index, int itemType, bool isInGame,
                                              engine::Dictionary* gameData) {
  // The click is played before the friend is looked up, so a press on an outdated row still sounds
  // though no card opens.
  if (soundManager_) soundManager_->playButtonSound(kClickSound);
  const bool own = itemType == KRMFriendsListItemPopUp::kOwnProfile;
  // The reference keeps the entry alive until the card is filled, even if the friends information
  // is replaced meanwhile.
  const engine::Ref<engine::Dictionary> entry = own ? nullptr : FriendActions::friendAt(*this, index);
  // Returning before the close below means that an index which no longer fits leaves a card
  // already open untouched.
  if (!own && !entry) return;
  closeAndForget(friendProfilePopup_);
  KRMUserModel& member = *model_->getuserModel();
  const std::string picture =
      own ? member.getImagePath() : friendPicture(*entry, *entry->getDictionary("Member"));
  friendProfilePopup_ = KRMFriendsListItemPopUp::create(index, itemType, picture, isInGame, gameData);
  if (!friendProfilePopup_) return;
  // The card is filled before it joins the popup stack, so it first appears with its texts and
  // picture in place.
  if (own)
    FriendActions::fillOwnProfile(*this, *friendProfilePopup_);
  else
    FriendActions::fillFriendProfile(*friendProfilePopup_, *entry);
  friendProfilePopup_->setTag(KRMFriendsListItemPopUp::kTag);
  addPopup(friendProfilePopup_.get());
}

void KRMDovrinUILayer::removeFriendMessageDialog() { closeAndForget(friendProfilePopup_); }

/// The member's own card, with the picture kept from the social network before the one of the profile.
void KRMDovrinUILayer::FriendActions::fillOwnProfile(KRMDovrinUILayer& root, KRMFriendsListItemPopUp& popup) {
  const KRMUserModel& member = *root.model_->getuserModel();
  popup.setPlayerName(member.getDisplayName());
  popup.setPlayerScore(member.getScore());
  popup.setPlayerLevel(member.getLevel());
  popup.setPlayerStatus(member.getOnlineStatus());
  popup.setPlayerCountry(member.getLocation());
  popup.setPlayerWins(member.getGamesWon());
  popup.setGamesPlayed(member.getGamesPlayed());
  // With the id "77" the file asked for is "77.jpg", the same ending that friends' pictures use.
  const std::string social = pictureFile(member.getmyFbId() + kPictureEnding);
  const std::string shown = loads(social) ? social : member.getImagePath();
  // The chosen path is tested again because the fallback to the profile's picture has not been
  // tried yet. If neither loads, the picture given at creation is left as it is.
  if (loads(shown))
    if (engine::Ref<engine::Sprite> picture = engine::Sprite::create(shown))
      popup.setPlayerImage(picture.get());
  popup.setTitle(localizedText(TextId::MyProfile));
  // The handler holds the layer weakly. The layer owns the card, the card its button and the
  // button this handler, so a strong reference would close a cycle and keep them all alive. Once
  // the layer is gone, lock gives null and a press does nothing.
  const engine::Ref<KRMButton> connect =
      KRMSprite::createButtonView(localizedImagePath(ImageId::SocialConnect),
                                  [self = engine::WeakRef<KRMDovrinUILayer>(&root)](engine::MenuItem*) {
                                    if (const engine::Ref<KRMDovrinUILayer> alive = self.lock())
                                      alive->fbConnectHandler();
                                  });
  // Without the button the card still opens, since the texts, picture and title are already set.
  if (!connect) return;
  connect->setTouchPriority(TouchPriority::PopupButtons);
  connect->setPosition(kConnectAt);
  connect->setVisible(true);
  // From here the card keeps the button alive; the local reference ends with this function.
  popup.addChild(connect);
}

void KRMDovrinUILayer::FriendActions::fillFriendProfile(KRMFriendsListItemPopUp& popup,
                                                        const engine::Dictionary& entry) {
  // The caller passes an entry that came from friendAt, so the member is present.
  const engine::Ref<engine::Dictionary> member = entry.getDictionary("Member");
  // The values lie on two levels: level, online status and wins are in the member, while name,
  // country and score are in the entry itself.
  setIfText(*member, "Level", &KRMFriendsListItemPopUp::setPlayerLevel, popup);
  setIfText(entry, "ScreenName", &KRMFriendsListItemPopUp::setPlayerName, popup);
  setIfText(entry, "Country", &KRMFriendsListItemPopUp::setPlayerCountry, popup);
  setIfText(entry, "Score", &KRMFriendsListItemPopUp::setPlayerScore, popup);
  setIfText(*member, "OnlineStatus", &KRMFriendsListItemPopUp::setPlayerStatus, popup);
  setIfText(*member, "GamesWon", &KRMFriendsListItemPopUp::setPlayerWins, popup);
  // The games played are derived, as no total is read: 12 won and 8 lost give "20". Both must be
  // present as texts; with one missing the total is left unset rather than shown too low.
  if (member->getAs<engine::String>("GamesWon") && member->getAs<engine::String>("GamesLost"))
    popup.setGamesPlayed(std::to_string(member->getLong("GamesWon") + member->getLong("GamesLost")));
  // Only a friend's card is given a member id; fillOwnProfile sets none.
  popup.setMemberId(member->getString("Id"));
  popup.setTitle(localizedText(TextId::Profile));
}

}  // namespace dovrin
