// The end of a stock update, and the table's count update after it, close a purchase's wait but never a
// message that the player has not read yet, such as the news of the purchase itself.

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
  // The store's end of an update, and the table's gesture panel once it has shown the new counts.
  for (const std::string_view ending :
       {action::kUpdateMyStuffDefaultsCompleted, action::kRemoveLoadingPopup}) {
    SCOPED_TRACE(ending);
    navigate(action::kShowPopupMessage, {{"message", "news"}});
    navigate(ending);
    EXPECT_EQ(message(), "news");
    navigate(action::kRemovePopupView);

    navigate(action::kPurchaseItemCrystal, {{"ID", "169"}});
    EXPECT_EQ(message(), kWait);
    navigate(ending);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(rootOf().getPopupStack().empty());
  }
}

}  // namespace
}  // namespace dovrin::test
