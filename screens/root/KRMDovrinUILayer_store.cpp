// The member's items: keeping the stored stock in step with the web service, the end of a stock update,
// and the chooser of the computer player's level at a table.
#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Actions.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "screens/store/KRMInAppPurchasePopup.h"
#include "screens/store/KRMStoreViewController.h"
#include "services/bridges/KRMNetworkConnectionBridge.h"

namespace dovrin {

struct KRMDovrinUILayer::StoreActions {
  static void updateMyStuffDefaults(KRMDovrinUILayer& root, const Request&) {
    askWithNetwork(root, KRMStoreViewController::kStock);
  }
  static void updateGesturePices(KRMDovrinUILayer& root, const Request&) {
    askWithNetwork(root, KRMStoreViewController::kGestures);
  }
  static void updateMyStuffDefaultsCompleted(KRMDovrinUILayer& root, const Request&);
  static void showOrvekMenu(KRMDovrinUILayer& root, const Request& request);

  static void askWithNetwork(KRMDovrinUILayer& root, int kind);

  static constexpr Route kRoutes[] = {
      {action::kUpdateMyStuffDefaults, &updateMyStuffDefaults},
      {action::kUpdateGesturePices, &updateGesturePices},
      {action::kUpdateMyStuffDefaultsCompleted, &updateMyStuffDefaultsCompleted},
      {action::kShowOrvekMenu, &showOrvekMenu},
  };
};

std::span<const KRMDovrinUILayer::Route> KRMDovrinUILayer::storeRoutes() { return StoreActions::kRoutes; }

void KRMDovrinUILayer::createStoreController() {
  store_ = engine::create<KRMStoreViewController>();
  store_->initWithModel(model_.get());
}

/// Without a network the stock stays as it was stored.
void KRMDovrinUILayer::StoreActions::askWithNetwork(KRMDovrinUILayer& root, int kind) {
  if (KRMNetworkConnectionBridge::isNetworkConnected()) root.store_->sendCategoryRequest(kind);
}

/// Only a wait ends here: a message that the player has not read yet stays.
void KRMDovrinUILayer::StoreActions::updateMyStuffDefaultsCompleted(KRMDovrinUILayer& root, const Request&) {
  if (root.messagePopup_ && root.messagePopup_->getType() == KRMPopupView::kActivity)
    root.closeMessagePopup();
}

/// One chooser at a time: a second request replaces the first.
void KRMDovrinUILayer::StoreActions::showOrvekMenu(KRMDovrinUILayer& root, const Request& request) {
  root.closeAndForget(root.inAppPurchasePopup_);
  root.inAppPurchasePopup_ = KRMInAppPurchasePopup::create(request.number("level"), &root);
  if (!root.inAppPurchasePopup_) return;
  root.inAppPurchasePopup_->setPosition({0, 0});
  root.addPopup(root.inAppPurchasePopup_.get());
}

void KRMDovrinUILayer::setInAppPurchasePopup(KRMInAppPurchasePopup* popup) {
  if (popup) {
    inAppPurchasePopup_ = engine::Ref<KRMInAppPurchasePopup>(popup);
    return;
  }
  closeAndForget(inAppPurchasePopup_);
}

}  // namespace dovrin
