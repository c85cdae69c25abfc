// The menu and the WiFi list drawn in English and in Arabic: the buttons and texts lie inside the screen,
// none covers another, and every host's name fits on its row. The drawings are saved for a look.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Node.h"
#include "platform/engine/widgets/Label.h"
#include "table/chat/ChatText.h"
#include "tests/screens/mainmenu/WifiListFixture.h"

namespace dovrin::test {
namespace {

/// A name that fits its row, then two, Latin and Arabic, that no row holds whole.
const std::string kRowNames[] = {
    "Dovrin Game At Abdulrahman",
    "Dovrin Game At " + std::string(60, 'W'),
    "Dovrin Game At عبدالرحمن عبدالرحمن عبدالرحمن عبدالرحمن عبدالرحمن عبدالرحمن عبدالرحمن عبدالرحمن",
};
constexpr std::string_view kEllipsis = "\u2026";

std::string hostsNamed(const std::string (&names)[3]) {
  std::string json = "{";
  for (std::size_t i = 0; i < std::size(names); ++i)
    json += (i ? ",\"" : "\"") + names[i] + "\":\"10.0.0." + std::to_string(i + 1) + "\"";
  return json + "}";
}

engine::Rect onScreen(const engine::Node& node) {
  return node.nodeToWorldTransform().apply(engine::Rect({0, 0}, node.getContentSize()));
}

/// A little overlap of transparent picture edges is no harm; a whole text or button edge is.
bool covers(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kSlack = 2;
  return a.minX() + kSlack < b.maxX() && b.minX() + kSlack < a.maxX() && a.minY() + kSlack < b.maxY() &&
         b.minY() + kSlack < a.maxY();
}

/// Within a rounding of the edges.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kRounding = 0.5f;
  return inner.minX() + kRounding >= outer.minX() && inner.maxX() <= outer.maxX() + kRounding &&
         inner.minY() + kRounding >= outer.minY() && inner.maxY() <= outer.maxY() + kRounding;
}

void expectApart(const std::vector<const engine::Node*>& nodes) {
  const engine::Rect screen({0, 0}, {480, 320});
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_TRUE(inside(onScreen(*nodes[i]), screen)) << "element " << i << " leaves the screen";
    for (std::size_t j = i + 1; j < nodes.size(); ++j)
      EXPECT_FALSE(covers(onScreen(*nodes[i]), onScreen(*nodes[j]))) << "elements " << i << " and " << j;
  }
}

class LayoutTest : public WifiListTest, public testing::WithParamInterface<const char*> {
 protected:
  LayoutTest() : WifiListTest(GetParam()) {}
  std::string shot(const char* what) const { return std::string(what) + "_" + GetParam(); }
};

TEST_P(LayoutTest, TheMenuButtonsStandApartBelowTheBar) {
  KRMMainMenuView& menu = showMenu(/*local=*/true);
  expectApart({menu.getJoinButton()->getMenuItem(), menu.getCreateButton()->getMenuItem(),
               menu.getOfflineButton()->getMenuItem(), menu.getStoreButton()->getMenuItem()});
  EXPECT_TRUE(app_.saveScreenshot(shot("main_menu")));
}

TEST_P(LayoutTest, TheListsTextsFitAndStandApart) {
  showMenu(/*local=*/true);
  ListedHosts& list = openList(hostsNamed(kRowNames));
  expectApart(
      {list.getTitleLabel(), list.getBackButton()->getMenuItem(), list.getRefreshButton()->getMenuItem()});
  std::map<bool, float> sizeOfScript;  // by whether the name holds Arabic letters
  for (unsigned row = 0; row < std::size(kRowNames); ++row) {
    const engine::Node* cell = list.getTableView()->cellAtIndex(row);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getChildren().size(), 2u);
    EXPECT_TRUE(inside(onScreen(*cell->getChildren()[1]), onScreen(*cell->getChildren()[0])))
        << "the name of host " << row << " fits on its row";
    const auto* name = dynamic_cast<const engine::Label*>(cell->getChildren()[1].get());
    ASSERT_NE(name, nullptr);
    const float size =
        sizeOfScript.try_emplace(hasArabicLetters(name->getString()), name->getFontSize()).first->second;
    EXPECT_EQ(name->getFontSize(), size) << "names in one script at one size, however long";
    // A name too long for its row keeps its beginning, up to a whole character, and ends in an ellipsis.
    const std::string& shown = name->getString();
    const bool cut = row > 0;
    EXPECT_EQ(shown.ends_with(kEllipsis), cut) << shown;
    const std::string kept = cut ? shown.substr(0, shown.size() - kEllipsis.size()) : shown;
    EXPECT_TRUE(kRowNames[row].starts_with(kept)) << shown;
    EXPECT_GT(kept.size(), std::string_view("Dovrin Game At ").size()) << shown;
    if (cut) {
      EXPECT_NE(static_cast<unsigned char>(kRowNames[row][kept.size()]) & 0xC0, 0x80) << shown;
    }
  }
  EXPECT_TRUE(app_.saveScreenshot(shot("wifi_list")));
}

TEST_P(LayoutTest, TheStatusFitsTheScreen) {
  showMenu(/*local=*/true);
  ListedHosts& list = openList("{}");
  app_.advance(7);
  EXPECT_TRUE(inside(onScreen(*list.getStatusLabel()), engine::Rect({0, 0}, {480, 320})));
  EXPECT_TRUE(app_.saveScreenshot(shot("wifi_list_empty")));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LayoutTest, testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
