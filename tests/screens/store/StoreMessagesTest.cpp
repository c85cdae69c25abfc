// The end of a stock update closes a purchase's wait but never a message that the player has not read yet,
// such as the news of the purchase itself.

#include <gtest/gtest.h>

#include <string>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "tests/screens/store/StoreFixture.h"

namespace dovrin::test {
namespace {

std::string message() {
  const KRMPopupView* popup = rootOf().getCurrentMessagePopup();
  return popup && popup->getTitleLabel() ? popup->getTitleLabel()->getString() : "";
}

TEST_F(StoreTest, TheEndOfAStockUpdateClosesAWaitButNoMessage) {
  LoopbackRestService& service = serve(fullStore());
  service.hold(kPurchase);
  rootOf().setMemberID(kMember);
  member().setMemberID(kMember);
  navigate(action::kShowPopupMessage, {{"message", "news"}});
  navigate(action::kUpdateMyStuffDefaultsCompleted);
  EXPECT_EQ(message(), "news");
  navigate(action::kRemovePopupView);

  navigate(action::kPurchaseItemCrystal, {{"ID", "169"}});
  EXPECT_EQ(message(), kWait);
  navigate(action::kUpdateMyStuffDefaultsCompleted);
  EXPECT_EQ(message(), "");
  EXPECT_TRUE(rootOf().getPopupStack().empty());
}

}  // namespace
}  // namespace dovrin::test
