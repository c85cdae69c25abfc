// The strip of the last trick and the last two table lines: card marks by suit, lines that roll up, long
// chat texts cut, and what it looks like in both languages.

#include <gtest/gtest.h>

#include "platform/engine/scene/LayerColor.h"
#include "table/chat/KRMHistoryTab.h"
#include "tests/table/chat/ChatFixture.h"

namespace dovrin::test {
namespace {

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};

// `card` is a rank followed by one suit letter, so "10H" has the rank "10" and the letter H.
struct CardCase {
  const char* card;
  const char* picture;
  engine::Color3B colour;
  const char* rank;
};

class HistoryTabTest : public ChatWidgetTest {
 protected:
  // The base class boots the app in `language` before this body runs, so the strip is created with
  // the language already chosen.
  explicit HistoryTabTest(std::string language = "en") : ChatWidgetTest(std::move(language)) {
    tab_ = KRMHistoryTab::create();
    tab_->setPosition({0, -6});
    stage().addChild(tab_);
  }
  /// The strip as the table shows it after a trick, with two lines.
  void showTrick(const std::string& older, const std::string& newer) {
    // Order -1 puts this backdrop behind the strip, although the strip was added first.
    stage().addChild(engine::LayerColor::create({0, 90, 40, 255}, 480, 320), -1);
    // Indexed by seat, so it needs at least `kSeats` entries.
    const char* cards[] = {"10H", "QS", "AD", "2C"};
    for (int seat = 0; seat < KRMHistoryTab::kSeats; ++seat)
      tab_->getIndicators()[seat]->drawPlayedCard(cards[seat]);
    tab_->addSystemMessage(older);
    // The name is put in front of the text: the lower line reads "Sara: " and then `newer`, while
    // `older` stands without a name.
    tab_->addChatMessage("Sara", newer);
    app_.step();
  }

  engine::Ref<KRMHistoryTab> tab_;
};

class ArabicHistoryTabTest : public HistoryTabTest {
 protected:
  ArabicHistoryTabTest() : HistoryTabTest("ar") {}
};

TEST_F(HistoryTabTest, ACardShowsItsRankInTheColourOfItsSuit) {
  // In order: an unknown letter keeps the last suit's picture and colour.
  const CardCase cases[] = {
      {"10H", "HeartIndicator.png", kRed, "10"},  {"QS", "SpadesIndicator.png", kBlack, "Q"},
      {"5X", "SpadesIndicator.png", kBlack, "5"}, {"AD", "DiamondIndicator.png", kRed, "A"},
      {"2C", "ClubIndicator.png", kBlack, "2"},
  };
  // One item is redrawn for all the cases, so their order matters: "5X" expects the spade that
  // "QS" left behind, and moved after "AD" it would have to expect a red diamond. Before the first
  // card the suit picture is hidden.
  KRMHistoryItem& item = *tab_->getIndicators()[0];
  EXPECT_FALSE(item.getSuitSprite()->isVisible());
  for (const CardCase& each : cases) {
    SCOPED_TRACE(each.card);
    item.drawPlayedCard(each.card);
    EXPECT_TRUE(item.getSuitSprite()->showsPicture(each.picture));
    EXPECT_TRUE(item.getSuitSprite()->isVisible());
    EXPECT_FLOAT_EQ(item.getSuitSprite()->getScale(), KRMHistoryItem::kSuitScale);
    EXPECT_EQ(item.getRankLabel()->getString(), each.rank);
    EXPECT_EQ(item.getRankLabel()->getColor(), each.colour);
  }
  // An empty card leaves the rank as it was, here the 2 of "2C".
  item.drawPlayedCard("");
  EXPECT_EQ(item.getRankLabel()->getString(), "2");
  // Only the first item was drawn on, but after clearing each one must be hidden.
  tab_->clearIndicators();
  for (const engine::Ref<KRMHistoryItem>& each : tab_->getIndicators()) EXPECT_FALSE(each->isVisible());
}

TEST_F(HistoryTabTest, TheNewestLineIsAtTheBottomAndLongChatIsCut) {
  tab_->addSystemMessage("one");
  tab_->addSystemMessage("two");
  tab_->addSystemMessage("three");
  // The strip holds two lines, so the third message pushes "one" out and moves "two" up.
  EXPECT_EQ(tab_->getUpperLine()->getString(), "two");
  EXPECT_EQ(tab_->getLowerLine()->getString(), "three");
  // The name does not count towards the limit: 20 letters after "Sara: " make 26 characters and
  // still stay whole. One letter more brings the mark, though all 21 letters are kept.
  tab_->addChatMessage("Sara", std::string(20, 'a'));
  EXPECT_EQ(tab_->getLowerLine()->getString(), "Sara: " + std::string(20, 'a'));
  tab_->addChatMessage("Sara", std::string(21, 'b'));
  EXPECT_EQ(tab_->getLowerLine()->getString(), "Sara: " + std::string(21, 'b') + "...");
  // A line moves up exactly as it was shown, name included.
  EXPECT_EQ(tab_->getUpperLine()->getString(), "Sara: " + std::string(20, 'a'));
}

// The size belongs to the text and not to the upper or lower place. The Latin line keeps 18 when
// it moves up, and the Arabic one keeps 8, even with the Latin name "Sara: " in front of it.
TEST_F(ArabicHistoryTabTest, EachLineTakesTheSizeOfItsScriptInEitherLanguage) {
  const std::string arabic = "\u0645\u0631\u062d\u0628\u0627";
  tab_->addSystemMessage("hello");
  EXPECT_FLOAT_EQ(tab_->getLowerLine()->getFontSize(), 18);
  tab_->addChatMessage("Sara", arabic);
  EXPECT_FLOAT_EQ(tab_->getLowerLine()->getFontSize(), 8);
  EXPECT_FLOAT_EQ(tab_->getUpperLine()->getFontSize(), 18);
  tab_->addSystemMessage("bye");
  EXPECT_FLOAT_EQ(tab_->getUpperLine()->getFontSize(), 8);
  EXPECT_EQ(tab_->getUpperLine()->getString(), "Sara: " + arabic);
}

TEST_F(HistoryTabTest, Picture) {
  showTrick("Omar joined the table", "well played, partner");
  // The picture is saved but not compared with another; what this test checks is that the chat
  // line shows whole and that the file could be written.
  EXPECT_TRUE(app_.shows("Sara: well played, partner"));
  screenshot("history_tab_en");
}

TEST_F(ArabicHistoryTabTest, Picture) {
  // The chat line mixes scripts, with the Latin name in front of Arabic words, so the picture
  // shows both in one line.
  showTrick(
      "\u0627\u0646\u0636\u0645 \u0639\u0645\u0631 \u0625\u0644\u0649 "
      "\u0627\u0644\u0637\u0627\u0648\u0644\u0629",
      "\u0644\u0639\u0628\u0629 \u062d\u0644\u0648\u0629 \u064a\u0627 \u0634\u0631\u064a\u0643");
  screenshot("history_tab_ar");
}

}  // namespace
}  // namespace dovrin::test
