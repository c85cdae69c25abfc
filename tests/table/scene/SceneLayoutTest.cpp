// What stands over the table leaves the seats' names in sight: the sudden-death countdown, which shows for
// the whole bidding of a sudden-death hand, the prompt of a gesture that waits for its target, whom the
// player picks by those names, and the button that confirms the card the player lifted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "table/hand/KRMCardHolder.h"
#include "table/indicators/KRMSuddenDeathView.h"
#include "tests/support/Screens.h"
#include "tests/table/seats/SeatTables.h"

namespace dovrin::test {
namespace {

constexpr int kSlap = 171;

class TopOfTheTable : public OnlineSeats, public ::testing::WithParamInterface<const char*> {
 protected:
  TopOfTheTable() : OnlineSeats({.language = GetParam(), .memberName = "Ali", .guest = true}) {}

  /// Every seat's name plate that overlaps the node or one of its children.
  std::vector<int> platesUnder(const engine::Node& node) {
    std::vector<engine::Rect> boxes{worldBox(node)};
    for (const auto& child : node.getChildren()) boxes.push_back(worldBox(*child));
    std::vector<int> covered;
    for (int seat = 0; seat < KRMDovrinGameLayer::kSeats; ++seat) {
      const engine::Rect name = worldBox(*plate(seat).getNameBackground());
      for (const engine::Rect& box : boxes) {
        if (box.size.width > 0 && box.size.height > 0 && !box.intersection(name).isEmpty()) {
          covered.push_back(seat);
          break;
        }
      }
    }
    return covered;
  }
};

TEST_P(TopOfTheTable, TheCountdownAndTheGesturePromptLeaveEveryNameInSight) {
  seat("77,88,707,89");
  name(1, "Sami Khoury");
  name(3, "Mohammad Abdulrahman");
  sayAndWait({"16,1,1,1,1", "1,2", "4,95"});
  ASSERT_TRUE(scene().getSuddenDeathView()->isVisible());
  EXPECT_EQ(platesUnder(*scene().getSuddenDeathView()), std::vector<int>{});

  const engine::Ref<engine::Dictionary> gesture = engine::Dictionary::create();
  gesture->setInt("gestureID", kSlap);
  engine::NotificationCenter::getInstance().post(notification::kGestureSelection, gesture.get());
  ASSERT_TRUE(scene().getGesturePrompt()->isVisible());
  EXPECT_EQ(platesUnder(*scene().getGesturePrompt()), std::vector<int>{});
}

TEST_P(TopOfTheTable, TheLiftedCardsConfirmButtonLeavesEveryNameInSight) {
  seat("77,88,707,89");
  name(1, "Sami Khoury");
  name(3, "Mohammad Abdulrahman");
  sayAndWait({"7,0,2H,7H,QH,3D,9D,AS,10S,4C,6C,8C,JC,KC,AC", "22,0,A"});
  KRMCardHolder& hand = *scene().getCardsHolder();
  hand.setSelected(hand.getCard("AS"));
  app().advance(1);
  ASSERT_TRUE(hand.isConfirmShown());
  EXPECT_EQ(platesUnder(*itemOf(hand.getConfirmButton())), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, TopOfTheTable, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
