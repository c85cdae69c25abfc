// The store's steps: the store opened from the menu, a category and a tile's
// buy button, the store closed again, and at the table the Orvek level chooser
// of a free seat.
#include <iterator>
#include <sstream>
#include <string>

#include "foundation/kit/KRMButton.h"
#include "foundation/navigation/Actions.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/store/KRMInAppPurchasePopup.h"
#include "screens/store/KRMStoreProducts.h"
#include "screens/store/KRMStoreView.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"
#include "table/seats/KRMSheeshaSelectionScreen.h"
#include "tests/journeys/social/device/SocialDeviceSteps.h"

namespace dovrin::test {
namespace {

constexpr double kStepSeconds = 60;
constexpr const char* kAddOrvekPicture = "GameSettings/addorvek_button.png";
constexpr const char* kNextSheesha = "sheeshaSelectionScreen/selectionScreenN.png";

}  // namespace

/// The menu's store button, tapped again while hints come up over the menu,
/// until the store shows.
SocialDeviceSteps::Reply SocialDeviceSteps::openStore(const std::string&) {
  int framesSinceTap = kPageFrames;
  const bool opened = settle(
      [&] {
        if (currentView<KRMStoreView>() != nullptr) return true;
        if (journey_->closeHint()) framesSinceTap = 0;
        auto* menu = currentView<KRMMainMenuView>();
        KRMButton* button = menu ? menu->getStoreButton() : nullptr;
        if (++framesSinceTap >= kPageFrames && shown(button)) {
          journey_->app().tap(*button->getMenuItem());
          framesSinceTap = 0;
        }
        return false;
      },
      kStepSeconds);
  return opened ? Reply{} : failedStep("the menu's store button opened no store");
}

/// The category's button, then the product's tile once listed, and its buy
/// button; what follows is said.
SocialDeviceSteps::Reply SocialDeviceSteps::storeBuy(const std::string& argument) {
  std::istringstream words(argument);
  int category = 0;
  int product = 0;
  words >> category >> product;
  auto* store = currentView<KRMStoreView>();
  engine::MenuItemSprite* button = store ? store->getCategoryButton(category) : nullptr;
  if (button == nullptr) return failedStep("no store or no such category");
  journey_->app().tap(*button);
  KRMStoreProducts* tile = nullptr;
  const auto listed = [&] {
    tile = store->getTile(product);
    return tile != nullptr && tile->getBuyItem() != nullptr && drawn(tile->getBuyItem());
  };
  if (!settle(listed, kStepSeconds)) return failedStep("no tile to buy " + std::to_string(product));
  journey_->app().tap(*tile->getBuyItem());
  if (!settle([] { return !messageShown().empty(); }, kStepSeconds)) return failedStep("nothing followed");
  return {.text = messageShown()};
}

SocialDeviceSteps::Reply SocialDeviceSteps::closeStore(const std::string&) {
  auto* store = currentView<KRMStoreView>();
  if (store == nullptr || !shown(store->getCloseButton())) return failedStep("no store to close");
  journey_->app().tap(*store->getCloseButton()->getMenuItem());
  return settle([] { return currentView<KRMMainMenuView>() != nullptr; }, kStepSeconds)
             ? Reply{}
             : failedStep("the store led nowhere");
}

/// The menu's create button and the wizard's pages; on the sheesha page the picker's next button until it
/// shows the item, which is worn as the page is left; then the create button, to the table.
SocialDeviceSteps::Reply SocialDeviceSteps::createWearing(const std::string& argument) {
  const int item = std::atoi(argument.c_str());
  const NavigationLog asked;
  int framesSinceTap = kPageFrames;
  const bool opened = settle(
      [&] {
        if (currentView<KRMCreateGameView>() != nullptr) return true;
        if (journey_->closeHint()) framesSinceTap = 0;
        auto* menu = currentView<KRMMainMenuView>();
        if (++framesSinceTap >= kPageFrames && menu != nullptr && shown(menu->getCreateButton())) {
          journey_->app().tap(*menu->getCreateButton()->getMenuItem());
          framesSinceTap = 0;
        }
        return false;
      },
      kStepSeconds);
  if (!opened) return failedStep("the menu's create button opened no wizard");
  bool passed = false;
  engine::Node* tapped = nullptr;
  const auto next = [&]() -> engine::Node* {
    auto* wizard = currentView<KRMCreateGameView>();
    if (wizard == nullptr) return nullptr;
    if (wizard->isSheeshaPage()) {
      passed = true;
      const bool turned = wizard->getSheeshaScreen()->getCurrentItem() == item;
      return tapped = turned ? nullptr : journey_->app().findPicture(kNextSheesha);
    }
    return tapped = passed && shown(wizard->getCreateButton()) ? wizard->getCreateButton()->getMenuItem()
                                                               : nullptr;
  };
  for (int turns = 0; turns <= KRMSheeshaSelectionScreen::kItems; ++turns) {
    if (!walkWizard(next, kStepSeconds))
      return failedStep("the wizard never offered the sheesha " + argument);
    auto* wizard = currentView<KRMCreateGameView>();
    if (wizard == nullptr || tapped == wizard->getCreateButton()->getMenuItem()) break;
  }
  if (!settle([this] { return journey_->atTable(); }, kStepSeconds)) return failedStep("no table came");
  // The item that the wizard asked to wear, as the member owns it.
  std::string worn;
  for (const engine::Ref<engine::Dictionary>& request : asked.requests()) {
    if (request->getString("action") == action::kWearTakeOff && request->getString("API") == "1")
      worn = request->getString("sheesha");
  }
  return {.text = worn};
}

/// A free seat's plate, its add-Orvek button, and the level's card in the
/// chooser: the computer player of that level sits there. Its member id.
SocialDeviceSteps::Reply SocialDeviceSteps::seatOrvek(const std::string& argument) {
  std::istringstream words(argument);
  int level = 0;
  int seat = -1;
  words >> level >> seat;
  KRMDovrinGameLayer* scene = journey_->scene();
  KRMPlayerOptions* plate = scene ? scene->getSeatOptions(seat) : nullptr;
  if (plate == nullptr) return failedStep("no seat " + std::to_string(seat));
  const auto offered = [&] {
    journey_->closeHint();
    return plate->getOptionType() == KRMPlayerOptions::kAddOrvek && shown(plate->getOptionButton());
  };
  if (!settle(offered, kStepSeconds)) return failedStep("the seat offers no computer player");
  App& app = journey_->app();
  app.tap(*plate->getOptionButton()->getMenuItem());
  if (!settle([&] { return app.shows(kAddOrvekPicture); }, kStepSeconds)) return failedStep("no add button");
  app.tap(kAddOrvekPicture);
  KRMButton* choose = nullptr;
  const auto offers = [&] {
    KRMInAppPurchasePopup* chooser = rootOf().getInAppPurchasePopup();
    KRMGeniusOrvekDetail* card = chooser ? chooser->getCard(level) : nullptr;
    choose = card ? card->getActionButton() : nullptr;
    return shown(choose);
  };
  if (!settle(offers, kStepSeconds))
    return failedStep("the chooser offers no level " + std::to_string(level));
  app.tap(*choose->getMenuItem());
  // The table seats the basic computer player first and names its level once the service grants it.
  const std::string wanted = level >= 1 && level <= static_cast<int>(std::size(KRMStoreView::kOrvekIds))
                                 ? std::to_string(KRMStoreView::kOrvekIds[level - 1])
                                 : std::string();
  const KRMDataLocator* table = scene->getFacade()->getDataLocator();
  std::string sits;
  const auto seated = [&] {
    const KRMUserValueObject* user = table->userAt(seat);
    sits = user != nullptr && user->isOrvek() ? user->getIdent() : std::string();
    return !sits.empty() && sits == wanted;
  };
  if (!settle(seated, kStepSeconds)) return failedStep("the seat holds " + (sits.empty() ? "nobody" : sits));
  return {.text = sits};
}

}  // namespace dovrin::test
