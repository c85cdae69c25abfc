// What a signed-in player does with friends and crystals through the online main menu's controller:
// inviting a friend to the table, removing a friend after a question, asking a member for friendship by
// nickname, spending crystals and using items, and what the player is told of the outcome.
#include <string>
#include <vector>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/kit/KRMWorkingIndicator.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/account/KRMLoginController.h"
#include "screens/friends/KRMFriendsList.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "services/lobby/KRMLobby.h"
#include "services/model/KRMModel.h"

namespace dovrin {
namespace {

constexpr char kSearching[] = "Searching by nickName...";
constexpr char kPleaseWait[] = "Please Wait...";
constexpr char kOrvekBought[] = "Orvek Purchased Successfully!";
constexpr char kItemBought[] =
    "Item purchased successfully! Your new purchased article can be found in \"My Stuff\" section";
// The "orvek" of a purchase's success.
constexpr char kBoughtOrvek[] = "1";
constexpr char kBoughtGesture[] = "3";

/// The texts of a navigation request's array; other values are left out.
std::vector<std::string> textsOf(const engine::Array* array) {
  std::vector<std::string> texts;
  if (!array) return texts;
  for (const engine::Ref<engine::Object>& item : *array)
    if (const auto* text = dynamic_cast<const engine::String*>(item.get())) texts.push_back(text->value());
  return texts;
}

}  // namespace

struct KRMDovrinUILayer::OnlineActions {
  static void sendInviteOrMessage(KRMDovrinUILayer& root, const Request& request);
  static void sendInviteOrMessageTroughLobby(KRMDovrinUILayer& root, const Request& request);
  static void deleteFriend(KRMDovrinUILayer& root, const Request& request);
  static void deleteFriendConfirmed(KRMDovrinUILayer& root, const Request& request);
  static void deleteFriendConfirmFailed(KRMDovrinUILayer& root, const Request&) { closeConfirmation(root); }
  static void deleteAndUpdateFriendList(KRMDovrinUILayer& root, const Request&) {
    root.mainMenu_->getFriendListData(kFriendListRequest);
  }
  static void updateFriendList(KRMDovrinUILayer& root, const Request& request);
  static void searchByNickName(KRMDovrinUILayer& root, const Request& request);
  static void showErrorMessageForNickName(KRMDovrinUILayer& root, const Request& request);
  static void updatePushNotification(KRMDovrinUILayer& root, const Request& request);
  static void consumeItem(KRMDovrinUILayer& root, const Request& request) {
    root.mainMenu_->consumeItem(request.number("ID"), request.number("GID"));
  }
  static void wearTakeOff(KRMDovrinUILayer& root, const Request& request) {
    root.mainMenu_->wearTakeOffSheesha(request.number("API"), request.number("sheesha"));
  }
  static void purchaseItemCrystal(KRMDovrinUILayer& root, const Request& request);
  static void purchaseOrvekCrystal(KRMDovrinUILayer& root, const Request& request);
  /// Only a wait ends here: the table's gesture panel asks after every stock update, and a message that the
  /// player has not read stays.
  static void removeLoadingPopup(KRMDovrinUILayer& root, const Request&) {
    if (root.messagePopup_ && root.messagePopup_->getType() == KRMPopupView::kActivity)
      root.closeMessagePopup();
  }
  static void showPopupMessage(KRMDovrinUILayer& root, const Request& request) {
    root.showMessage(request.text("message"));
  }
  static void itemPurchaseSuccessful(KRMDovrinUILayer& root, const Request& request);
  static void itemConsumed(KRMDovrinUILayer&, const Request&) { navigate(action::kUpdateMyStuffDefaults); }

  static void closeConfirmation(KRMDovrinUILayer& root);
  static void notSent(KRMDovrinUILayer& root);
  static int namedFriendIndex(KRMDovrinUILayer& root, const KRMPopupView& question);
  static void closeSearchIndicator(KRMDovrinUILayer& root);

  static constexpr Route kRoutes[] = {
      {action::kSendInviteOrMessage, &sendInviteOrMessage},
      {action::kSendInviteOrMessageTroughLobby, &sendInviteOrMessageTroughLobby},
      {action::kDeleteFriend, &deleteFriend},
      {action::kDeleteFriendConfirmed, &deleteFriendConfirmed},
      {action::kDeleteFriendConfirmFailed, &deleteFriendConfirmFailed},
      {action::kDeleteAndUpdateFriendList, &deleteAndUpdateFriendList},
      {action::kUpdateFriendList, &updateFriendList},
      {action::kSearchByNickName, &searchByNickName},
      {action::kShowErrorMessageForNickName, &showErrorMessageForNickName},
      {action::kUpdatePushNotification, &updatePushNotification},
      {action::kConsumeItem, &consumeItem},
      {action::kWearTakeOff, &wearTakeOff},
      {action::kPurchaseItemCrystal, &purchaseItemCrystal},
      {action::kPurchaseOrvekCrystal, &purchaseOrvekCrystal},
      {action::kRemoveLoadingPopup, &removeLoadingPopup},
      {action::kShowPopupMessage, &showPopupMessage},
      {action::kItemPurchaseSuccessful, &itemPurchaseSuccessful},
      {action::kItemConsumed, &itemConsumed},
  };
};

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::onlineRoutes() { return OnlineActions::kRoutes; }

// Friends.

/// A friend is invited to the table that the lobby keeps; without a lobby there is none.
void KRMDovrinUILayer::OnlineActions::sendInviteOrMessage(KRMDovrinUILayer& root, const Request& request) {
  if (!root.lobby_) return;
  root.mainMenu_->setInviteOrMessageToFriend(request.number("index"), root.lobby_->getGameSettings());
}

void KRMDovrinUILayer::OnlineActions::sendInviteOrMessageTroughLobby(KRMDovrinUILayer& root,
                                                                     const Request& request) {
  const std::vector<std::string> fields =
      textsOf(request.dictionary()->getAs<engine::Array>("arrayOfTheMessage").get());
  if (!root.lobby_ || fields.empty()) return;
  root.lobby_->sendMessage(fields);
  root.showMessage(localizedText(TextId::GameInviteSent));
}

/// One question at a time; a later request only names another friend in it. The question keeps the friend
/// it names, so that the friend removed is that one even when the list has changed since.
void KRMDovrinUILayer::OnlineActions::deleteFriend(KRMDovrinUILayer& root, const Request& request) {
  if (!root.deleteFriendConfirmation_) {
    const std::string question = localizedText(TextId::ConfirmRemoveFriend) + " " + request.text("name") +
                                 " " + localizedText(TextId::FromYourFriends);
    root.deleteFriendConfirmation_ = KRMPopupView::create(
        KRMPopupView::kYesNo, question, action::kDeleteFriendConfirmed, action::kDeleteFriendConfirmFailed);
    if (!root.deleteFriendConfirmation_) return;
    root.addPopup(root.deleteFriendConfirmation_.get());
  }
  root.deleteFriendConfirmation_->setIndex(request.number("index"));
  root.deleteFriendConfirmation_->setData(
      engine::Dictionary::create({{"name", request.text("name")}, {"memberID", request.text("memberID")}})
          .get());
}

void KRMDovrinUILayer::OnlineActions::deleteFriendConfirmed(KRMDovrinUILayer& root,
                                                            const Request& /*request*/) {
  if (!root.deleteFriendConfirmation_) return;
  const int index = namedFriendIndex(root, *root.deleteFriendConfirmation_);
  if (index >= 0) root.mainMenu_->deleteFriend(index);
  closeConfirmation(root);
}

/// Where the friend named in the question stands in the friends information now, by member id, else by
/// the name at the index asked about; -1 when that friend is no longer listed.
int KRMDovrinUILayer::OnlineActions::namedFriendIndex(KRMDovrinUILayer& root, const KRMPopupView& question) {
  const engine::Dictionary* named = question.getData();
  const std::string memberId = named ? named->getString("memberID") : "";
  const std::string name = named ? named->getString("name") : "";
  const engine::Ref<engine::Dictionary>& friends = root.model_->getuserModel()->getFriendsInfo();
  const engine::Ref<engine::Array> items = friends ? friends->getArray("Items") : nullptr;
  if (!items) return -1;
  if (memberId.empty()) {
    const engine::Ref<engine::Dictionary> asked = items->getDictionary(question.getIndex());
    return asked && asked->getString("ScreenName") == name ? question.getIndex() : -1;
  }
  for (std::size_t index = 0; index < items->size(); ++index) {
    const engine::Ref<engine::Dictionary> entry = items->getDictionary(index);
    const engine::Ref<engine::Dictionary> member = entry ? entry->getDictionary("Member") : nullptr;
    if (member && member->getString("Id") == memberId) return static_cast<int>(index);
  }
  return -1;
}

void KRMDovrinUILayer::OnlineActions::closeConfirmation(KRMDovrinUILayer& root) {
  if (const engine::Ref<KRMPopupView> popup = std::move(root.deleteFriendConfirmation_))
    root.removePopup(popup.get());
}

/// The list opened at the table takes the list while the controller feeds it; the menu otherwise.
void KRMDovrinUILayer::OnlineActions::updateFriendList(KRMDovrinUILayer& root, const Request& /*request*/) {
  engine::Dictionary* friends = root.model_->getuserModel()->getFriendsInfo().get();
  if (!root.mainMenu_->getIsInGameList()) {
    root.mainMenu_->loadFriendList(friends);
    return;
  }
  if (root.friendsList_) root.friendsList_->updateFriendListView(friends);
}

/// The wait shows before the request goes, so that a request that fails at once ends it.
void KRMDovrinUILayer::OnlineActions::searchByNickName(KRMDovrinUILayer& root, const Request& request) {
  closeSearchIndicator(root);
  root.nicknameSearchIndicator_ = root.showWorkingIndicator(kSearching);
  if (!root.mainMenu_->searchByNickName(request.text("nickName"))) closeSearchIndicator(root);
}

void KRMDovrinUILayer::OnlineActions::showErrorMessageForNickName(KRMDovrinUILayer& root,
                                                                  const Request& request) {
  closeSearchIndicator(root);
  root.removeCurrentViewActivity();
  root.closeMessagePopup();
  root.showMessage(request.text("message"));
}

void KRMDovrinUILayer::OnlineActions::closeSearchIndicator(KRMDovrinUILayer& root) {
  root.closeAndForget(root.nicknameSearchIndicator_);
}

void KRMDovrinUILayer::OnlineActions::updatePushNotification(KRMDovrinUILayer& root, const Request& request) {
  const engine::Ref<engine::Dictionary> data = request.dictionary()->getDictionary("notificationData");
  if (root.lobby_ && data) root.lobby_->parsePushNotification(data);
}

// Crystals and items.

void KRMDovrinUILayer::OnlineActions::purchaseItemCrystal(KRMDovrinUILayer& root, const Request& request) {
  root.closeMessagePopup();
  root.showPopup(KRMPopupView::kActivity, kPleaseWait);
  if (!root.mainMenu_->purchaseItemWithCrystals(request.number("ID"))) notSent(root);
}

void KRMDovrinUILayer::OnlineActions::purchaseOrvekCrystal(KRMDovrinUILayer& root, const Request& request) {
  root.closeMessagePopup();
  root.showPopup(KRMPopupView::kActivity, kPleaseWait);
  if (!root.mainMenu_->purchaseOrvekWithCrystals(request.number("tID"), request.number("cID"))) notSent(root);
}

/// A purchase that could not go out (the menu is local: WiFi play, or no network) ends its wait and says so.
void KRMDovrinUILayer::OnlineActions::notSent(KRMDovrinUILayer& root) {
  root.closeMessagePopup();
  root.showMessage(localizedText(TextId::UnableToConnectOnline));
}

/// The wait ends with the news; the member's profile and stock are asked for again, as the purchase changed
/// them. A gesture bought at the table needs only the stock.
void KRMDovrinUILayer::OnlineActions::itemPurchaseSuccessful(KRMDovrinUILayer& root, const Request& request) {
  const std::string bought = request.text("orvek");
  root.closeMessagePopup();
  if (bought != kBoughtGesture) {
    root.showMessage(bought == kBoughtOrvek ? kOrvekBought : kItemBought);
    root.login_->getUpdatedProfileDetails();
  }
  if (bought != kBoughtGesture && bought != kBoughtOrvek)
    engine::NotificationCenter::getInstance().post(notification::kUpdateMyStuff, nullptr);
  if (bought != kBoughtOrvek) navigate(action::kUpdateMyStuffDefaults);
}

}  // namespace dovrin
