/*
 * Wipes the member's traces from the device settings on logging out. logOut runs over the two key
 * tables, then has resetItemStock put the store's cache back to nothing owned, and last empties
 * the id held in memory. The loader is made in initialize and closed with the controller, but its
 * callbacks do nothing.
 */
#include "screens/account/KRMProfileController.h"

#include <string_view>

#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/UserModelKeys.h"

namespace dovrin {
namespace {

/// The items of the store's cache: the sheesha boosters, then the gestures.
constexpr int kItems[] = {168, 169, 170, 182, 183, 171, 172, 173, 174, 175, 184, 185};
// Stock is kept as text, so nothing owned is this string and not a number.
constexpr char kNone[] = "0";

/// The texts that name the member: the login, then the profile mirror.
constexpr std::string_view kMemberTexts[] = {
    setting::kUsername,         setting::kMemberId,        setting::kServerIp,        setting::kUserId,
    setting::kUserScreenName,   setting::kUserGrapeLeaves, setting::kUserScore,       setting::kUserPrestige,
    setting::kUserDescription,  setting::kUserImageUrl,    setting::kUserProgress,    setting::kUserLocation,
    setting::kUserOnlineStatus, setting::kUserGamesWon,    setting::kUserGamesPlayed, setting::kUserLevel,
    setting::kUserImagePath,    setting::kUserRank,        setting::kUserCrystals,
};
/// The integers of the profile mirror, which then read as 0.
constexpr std::string_view kMemberNumbers[] = {setting::kUserGender, setting::kUserOrvekLevel};

engine::Settings& settings() { return engine::Settings::getInstance(); }

}  // namespace

KRMProfileController::KRMProfileController() = default;

KRMProfileController::~KRMProfileController() {
  if (loader_) loader_->Close();
}

void KRMProfileController::initialize() { loader_ = KRMURLLoader::Create(this); }

void KRMProfileController::logOut() {
  // kLastEmail is not among these keys, so the login form can still offer the last address.
  for (std::string_view key : kMemberTexts) settings().setStringForKey(key, "");
  for (std::string_view key : kMemberNumbers) settings().removeKey(key);
  // Its flush at the end also covers the two loops above, which do not flush themselves.
  resetItemStock();
  setMemberID("");
}

void KRMProfileController::resetItemStock() {
  for (int item : kItems) {
    // Item 168, for instance, gets "0" under both its count key and its closet key.
    settings().setStringForKey(setting::ItemCount(item), kNone);
    settings().setStringForKey(setting::ClosetId(item), kNone);
  }
  settings().setStringForKey(setting::kSelectedSheesha, kNone);
  settings().flush();
}

void KRMProfileController::OnLoadData(ResponderDelegate* /*sender*/,
                                      const engine::Ref<engine::Dictionary>& /*reply*/) {}

void KRMProfileController::OnLoadError(int /*code*/) {}

void KRMProfileController::OnLoadStart() {}

}  // namespace dovrin
