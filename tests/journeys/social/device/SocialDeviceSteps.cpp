#include "tests/journeys/social/device/SocialDeviceSteps.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "foundation/kit/KRMButton.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/widgets/Label.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "services/bridges/KRMAndHttpClient.h"
#include "services/model/UserModelKeys.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/gestures/Gestures.h"
#include "table/gestures/KRMGestureAnimation.h"
#include "table/gestures/KRMGesturesView.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMCharacter.h"
#include "table/seats/KRMSheeshaObject.h"

namespace dovrin::test {
namespace {

/// Real time within which a screen follows a tap, or the service or another app answers.
constexpr double kStepSeconds = 60;
constexpr const char* kPleaseWait = "Please Wait...";
constexpr const char* kGesturePrompt = "TAP A PLAYER";

std::string storedText(std::string_view key) { return engine::Settings::getInstance().getStringForKey(key); }

/// The stored count of an item, as the store keeps it: nothing stored counts as none.
std::string storedCount(int item) {
  const std::string count = storedText(setting::ItemCount(item));
  return count.empty() ? "0" : count;
}

KRMPopupView* shownMessagePopup() {
  KRMPopupView* popup = rootOf().getCurrentMessagePopup();
  return popup && drawn(popup) ? popup : nullptr;
}

/// The tile of a gesture in the panel: the tiles are stacked from the bottom in the order of the gestures.
int tileOf(int gesture) {
  const auto found = std::find_if(std::begin(kGestures), std::end(kGestures),
                                  [gesture](const Gesture& each) { return each.id == gesture; });
  return found == std::end(kGestures) ? KRMGesturesView::kNoTile
                                      : static_cast<int>(found - std::begin(kGestures));
}

bool still(const engine::Node* node) { return node != nullptr && node->getNumberOfRunningActions() == 0; }

}  // namespace

const SocialDeviceSteps::Command SocialDeviceSteps::kCommands[] = {
    {"friends", &SocialDeviceSteps::friends},
    {"add-friend", &SocialDeviceSteps::addFriend},
    {"await-bell", &SocialDeviceSteps::awaitBell},
    {"notifications", &SocialDeviceSteps::notifications},
    {"accept-row", &SocialDeviceSteps::acceptRow},
    {"close-notifications", &SocialDeviceSteps::closeNotifications},
    {"delete-friend", &SocialDeviceSteps::deleteFriend},
    {"open-friends-list", &SocialDeviceSteps::openFriendsList},
    {"invite", &SocialDeviceSteps::invite},
    {"close-list", &SocialDeviceSteps::closeList},
    {"open-store", &SocialDeviceSteps::openStore},
    {"store-buy", &SocialDeviceSteps::storeBuy},
    {"close-store", &SocialDeviceSteps::closeStore},
    {"create-wearing", &SocialDeviceSteps::createWearing},
    {"seat-orvek", &SocialDeviceSteps::seatOrvek},
    {"member", &SocialDeviceSteps::member},
    {"balance", &SocialDeviceSteps::balance},
    {"await-balance", &SocialDeviceSteps::awaitBalance},
    {"stock", &SocialDeviceSteps::stock},
    {"await-stock", &SocialDeviceSteps::awaitStock},
    {"seat-of", &SocialDeviceSteps::seatOf},
    {"sheesha-of", &SocialDeviceSteps::sheeshaOf},
    {"gesture-buy", &SocialDeviceSteps::gestureBuy},
    {"await-answer", &SocialDeviceSteps::awaitAnswer},
    {"gesture-send", &SocialDeviceSteps::gestureSend},
    {"await-gesture", &SocialDeviceSteps::awaitGesture},
    {"await-table", &SocialDeviceSteps::awaitTable},
    {"leave", &SocialDeviceSteps::leave},
    {"message", &SocialDeviceSteps::message},
    {"messages", &SocialDeviceSteps::messages},
    {"close-message", &SocialDeviceSteps::closeMessage},
};

SocialDeviceSteps::Reply SocialDeviceSteps::run(const std::string& line) {
  const auto [name, argument] = split(line);
  for (const Command& command : kCommands) {
    if (name == command.name) return (this->*command.step)(argument);
  }
  return OnlineDeviceSteps::run(line);
}

void SocialDeviceSteps::frame() {
  OnlineDeviceSteps::frame();
  noteMessages();
  noteGestures();
}

void SocialDeviceSteps::noteMessages() {
  std::string now = messageShown();
  if (now != messageNow_ && !now.empty()) messagesSeen_.push_back(now);
  messageNow_ = std::move(now);
}

/// A gesture counts once each time its animation shows.
void SocialDeviceSteps::noteGestures() {
  KRMDovrinGameLayer* scene = journey_->scene();
  std::vector<int> playing;
  if (scene != nullptr) {
    for (const engine::Ref<engine::Node>& child : scene->getChildren()) {
      const auto* animation = dynamic_cast<const KRMGestureAnimation*>(child.get());
      if (animation != nullptr && animation->isVisible()) playing.push_back(animation->getGestureId());
    }
  }
  for (int gesture : playing) {
    if (std::find(playing_.begin(), playing_.end(), gesture) == playing_.end())
      gesturesPlayed_.push_back(std::to_string(gesture));
  }
  playing_ = std::move(playing);
}

std::string SocialDeviceSteps::messageShown() {
  const KRMPopupView* popup = shownMessagePopup();
  return popup ? popup->getTitleLabel()->getString() : std::string();
}

bool SocialDeviceSteps::settleRequests() {
  return settle(
      [] {
        const KRMMainMenuViewController* menu = rootOf().getMainMenuController();
        return !KRMAndHttpClient::isLoading() && (menu == nullptr || menu->getRequestsInFlight().empty()) &&
               messageShown() != kPleaseWait;
      },
      kStepSeconds);
}

SocialDeviceSteps::Reply SocialDeviceSteps::member(const std::string&) {
  const std::string id = storedText(setting::kMemberId);
  return id.empty() ? failedStep("nobody is signed in") : Reply{.text = id};
}

SocialDeviceSteps::Reply SocialDeviceSteps::balance(const std::string&) {
  return {.text = storedText(setting::kUserCrystals)};
}

SocialDeviceSteps::Reply SocialDeviceSteps::awaitBalance(const std::string& argument) {
  if (!settle([&] { return storedText(setting::kUserCrystals) == argument; }, kStepSeconds))
    return failedStep("the balance stayed " + storedText(setting::kUserCrystals));
  return {};
}

SocialDeviceSteps::Reply SocialDeviceSteps::stock(const std::string& argument) {
  return {.text = storedCount(std::atoi(argument.c_str()))};
}

SocialDeviceSteps::Reply SocialDeviceSteps::awaitStock(const std::string& argument) {
  std::istringstream words(argument);
  int item = 0;
  std::string count;
  words >> item >> count;
  if (!settle([&] { return storedCount(item) == count; }, kStepSeconds))
    return failedStep("the count of " + std::to_string(item) + " stayed " + storedCount(item));
  return {};
}

int SocialDeviceSteps::seatNamed(const std::string& name) {
  KRMDovrinGameLayer* scene = journey_->scene();
  if (scene == nullptr) return -1;
  const KRMDataLocator* table = scene->getFacade()->getDataLocator();
  int found = -1;
  settle(
      [&] {
        for (int seat = 0; seat < KRMDovrinGameLayer::kSeats; ++seat) {
          const KRMUserValueObject* user = table->userAt(seat);
          if (user != nullptr && user->getUsername() == name) found = seat;
        }
        return found >= 0;
      },
      kStepSeconds);
  return found;
}

SocialDeviceSteps::Reply SocialDeviceSteps::seatOf(const std::string& name) {
  const int seat = seatNamed(name);
  return seat >= 0 ? Reply{.text = std::to_string(seat)} : failedStep(name + " sits nowhere");
}

SocialDeviceSteps::Reply SocialDeviceSteps::sheeshaOf(const std::string& name) {
  const int seat = seatNamed(name);
  const KRMCharacter* figure = seat >= 0 ? journey_->scene()->getCharacter(seat) : nullptr;
  if (figure == nullptr) return failedStep(name + " sits nowhere");
  const auto wears = [&] {
    const KRMSheeshaObject* sheesha = figure->getSheesha();
    return sheesha != nullptr && drawn(sheesha) && KRMSheeshaObject::isBooster(sheesha->getSheeshaType());
  };
  if (!settle(wears, kStepSeconds)) return failedStep(name + " wears no sheesha");
  return {.text = std::to_string(figure->getSheesha()->getSheeshaType())};
}

/// The panel slides open from the left edge; its tiles take touches once it stands still.
KRMGesturesView* SocialDeviceSteps::openGestures() {
  auto* panel = journey_->findShown<KRMGesturesView>();
  if (panel == nullptr) return nullptr;
  if (!panel->isOpen()) journey_->app().tap(*panel->getToggle());
  const bool opened =
      settle([&] { return panel->isOpen() && still(panel->getScrollView()) && still(panel->getSideBar()); },
             kStepSeconds);
  return opened ? panel : nullptr;
}

SocialDeviceSteps::Reply SocialDeviceSteps::gestureBuy(const std::string& argument) {
  const int tile = tileOf(std::atoi(argument.c_str()));
  KRMGesturesView* panel = openGestures();
  if (panel == nullptr || tile == KRMGesturesView::kNoTile) return failedStep("no gesture panel or gesture");
  journey_->app().tap(*panel->getTile(tile));
  engine::MenuItemSprite* buy = panel->getBuyButton();
  if (!settle([&] { return drawn(buy) && still(buy); }, kStepSeconds)) return failedStep("no buy button");
  journey_->app().tap(*buy);
  if (!settle([] { return !messageShown().empty(); }, kStepSeconds)) return failedStep("nothing followed");
  return {.text = messageShown()};
}

SocialDeviceSteps::Reply SocialDeviceSteps::awaitAnswer(const std::string&) {
  if (!settleRequests()) return failedStep("the service's answers never came");
  return {.text = messageShown()};
}

SocialDeviceSteps::Reply SocialDeviceSteps::gestureSend(const std::string& argument) {
  std::istringstream words(argument);
  int gesture = 0;
  int seat = -1;
  words >> gesture >> seat;
  KRMDovrinGameLayer* scene = journey_->scene();
  KRMCharacter* target = scene ? scene->getCharacter(seat) : nullptr;
  KRMGesturesView* panel = openGestures();
  if (panel == nullptr || target == nullptr || tileOf(gesture) == KRMGesturesView::kNoTile)
    return failedStep("no gesture panel, gesture or player");
  journey_->app().tap(*panel->getTile(tileOf(gesture)));
  if (!settle([&] { return journey_->app().shows(kGesturePrompt); }, kStepSeconds))
    return failedStep("the table asked for no player");
  journey_->app().tap(*target->getTapItem());
  if (!settle([&] { return !journey_->app().shows(kGesturePrompt); }, kStepSeconds))
    return failedStep("the player took no gesture");
  return settleRequests() ? Reply{} : failedStep("the gesture's use was never answered");
}

SocialDeviceSteps::Reply SocialDeviceSteps::awaitGesture(const std::string& argument) {
  const auto played = [&] {
    return std::find(gesturesPlayed_.begin(), gesturesPlayed_.end(), argument) != gesturesPlayed_.end();
  };
  if (!settle(played, kStepSeconds)) return failedStep("no gesture " + argument + " played");
  return {.text = joined(gesturesPlayed_, ",")};
}

SocialDeviceSteps::Reply SocialDeviceSteps::awaitTable(const std::string&) {
  return settle([this] { return journey_->atTable(); }, kStepSeconds) ? Reply{} : failedStep("no table came");
}

SocialDeviceSteps::Reply SocialDeviceSteps::leave(const std::string&) {
  if (!journey_->atTable()) return failedStep("no table to leave");
  journey_->quitTable();
  return {};
}

SocialDeviceSteps::Reply SocialDeviceSteps::message(const std::string&) { return {.text = messageShown()}; }

SocialDeviceSteps::Reply SocialDeviceSteps::messages(const std::string&) {
  noteMessages();
  return {.text = joined(std::exchange(messagesSeen_, {}), " | ")};
}

SocialDeviceSteps::Reply SocialDeviceSteps::closeMessage(const std::string&) {
  KRMPopupView* popup = shownMessagePopup();
  if (popup == nullptr || !shown(popup->getButton1())) return failedStep("no message to close");
  journey_->app().tap(*popup->getButton1()->getMenuItem());
  return settle([] { return shownMessagePopup() == nullptr; }, kStepSeconds)
             ? Reply{}
             : failedStep("the message stayed");
}

}  // namespace dovrin::test
