// The running app with a signed-in member and its store, against the real web service or a loopback
// stand-in whose replies a test writes, so that each reply ends in the stock, the lists and the popups that
// the player sees.
#pragma once

#include <map>
#include <string>

#include "screens/store/KRMStoreProducts.h"
#include "screens/store/KRMStoreView.h"
#include "screens/store/KRMStoreViewController.h"
#include "services/model/KRMUserModel.h"
#include "tests/screens/mainmenu/OnlineMenuFixture.h"

namespace dovrin::test {

class StoreTest : public OnlineMenuTest {
 protected:
  static constexpr char kMember[] = "12001";
  static constexpr char kGestures[] = "/v0.1/products/?CategoryId=17";
  static constexpr char kSheeshas[] = "/v0.1/products/?CategoryId=18";
  static constexpr char kLevels[] = "/v0.1/members/orvekLevels";
  static constexpr char kCloset[] = "/v0.1/members/12001/closet";
  static constexpr char kPurchase[] = "/v0.1/members/12001/cart/1/items?InstantBuy=true&withCrystals=true";
  static constexpr char kProfile[] =
      "/v0.1/members/12001?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private";
  static constexpr char kWait[] = "Please Wait...";

  explicit StoreTest(const std::string& language = "en") : OnlineMenuTest(language) {}
  ~StoreTest() override;

  /// A list as the service writes it: {"data": [...]} with the entries given as JSON.
  static std::string shelf(const std::string& entries);
  static std::string product(int id, int price, int quantity = 3, int shelfId = 6);
  /// The private profile of member 12001 with that balance and Orvek level.
  static std::string profile(int crystals, int orvekLevel);
  /// The replies of a stand-in that knows every list of the store and the profile of member 12001.
  static std::map<std::string, std::string> fullStore(int crystals = 500, int orvekLevel = 0);

  /// The member is signed in and the store opened with "inAppStore", which asks for the member's profile.
  KRMStoreView& openStore(const std::string& memberId = kMember);
  KRMStoreViewController& store() { return *rootOf().getStoreController(); }
  KRMStoreView& view() { return *store().getStoreView(); }
  /// Taps the category's button with a real touch and waits for what it asked for.
  void showCategory(int category);
  /// Waits until no request of the store is in flight.
  bool drainStore();
  /// The stored text under the key.
  static std::string storedText(const std::string& key);
  void tapItem(const engine::Node* item);
};

}  // namespace dovrin::test
