// The controller of the item store and, whether or not the store is shown, the keeper of the player's item
// stock on the device. It asks the web service for a product category, the member's closet or the list of
// Orvek levels; it keeps each item's count, closet item id and crystal price in the stored settings, tells
// the table when the counts changed, and hands every reply to the store's view while it is shown. Each
// reply is read as the request it answers, and a list that does not come as it should is asked for at
// most three times.
#pragma once

#include <deque>
#include <map>

#include "foundation/kit/KRMBaseController.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/ResponderDelegate.h"

namespace dovrin {

class KRMStoreView;

class KRMStoreViewController : public KRMBaseController, public ResponderDelegate {
 public:
  /// What a request asks for; its reply is read by it.
  enum Kind : int {
    kNone = -10,
    kGestures = 17,
    kSheeshas = 18,
    kMyStuff = -1,
    kStock = -2,
    kOrvekLevels = -3,
  };
  /// A list is asked for this many times in all before the controller gives up on it.
  static constexpr int kMaxTries = 3;
  /// The items whose stock the device keeps: the sheesha boosters, then the gestures.
  static constexpr int kStockItems[] = {168, 169, 170, 182, 183, 171, 172, 173, 174, 175, 184, 185};

  KRMStoreViewController();
  ~KRMStoreViewController() override;
  /// Makes the loader.
  void initialize() override;
  /// The store's view, transparent white over the design space.
  void constructView() override;

  /// Asks for the kind's list afresh, with three tries.
  void sendCategoryRequest(int kind);
  /// Asks again for a list that did not come as it should; false once its three tries are spent.
  bool askAgain(int kind);

  void OnLoadData(ResponderDelegate* sender, const engine::Ref<engine::Dictionary>& reply) override;
  void OnLoadError(int code) override;
  void OnLoadStart() override {}
  LoaderSlot loaderSlot() const override { return LoaderSlot::Store; }

  /// Whether the reply (as the service wrote it) is the list or closet that the kind asks for.
  static bool isExpectedReply(int kind, const engine::Dictionary& reply);
  /// Stores the closet's counts and closet item ids: "0" for all twelve items first, then each entry's.
  static void storeStock(const engine::Dictionary& reply);
  /// Stores "p" + id with the crystal price of every product of the list.
  static void storePrices(const engine::Dictionary& reply);

  /// The store while it is shown, else null.
  KRMStoreView* getStoreView() const;
  /// The kinds of the requests waiting for their replies, oldest first.
  const std::deque<int>& getRequestsInFlight() const { return inFlight_; }
  /// How many times the kind has been asked for since it was last asked afresh.
  int triesOf(int kind) const;
  KRMURLLoader* getLoader() const { return loader_.get(); }

 private:
  void send(int kind);
  void read(int kind, const engine::Dictionary& reply);
  /// A reply that is not what was asked for is asked for again; the view hears when the tries run out.
  void notExpected(int kind);

  engine::Ref<KRMURLLoader> loader_;
  /// In the order they went out, which is the order their replies come in.
  std::deque<int> inFlight_;
  std::map<int, int> tries_;
  /// Set while a request is handed to the loader, which reports a missing network at once.
  bool sending_ = false;
};

}  // namespace dovrin
