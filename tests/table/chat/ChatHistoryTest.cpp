// The chat popup under real touches and typing: the kept lines, the field that a tap (not a drag) gives
// the keyboard, the panel that rises over the keyboard and comes back, closing, and its pictures.

#include <gtest/gtest.h>

#include "platform/engine/scene/LayerColor.h"
#include "table/chat/KRMChatHistory.h"
#include "tests/table/chat/ChatFixture.h"

namespace dovrin::test {
namespace {

constexpr engine::Vec2 kResting{0, 0};
/// As high over the keyboard as the panel's top edge allows: the panel's top stands 30 below the window's.
constexpr engine::Vec2 kOverKeyboard{0, 30};
constexpr float kWindowHeight = 320;

class ChatHistoryTest : public ChatWidgetTest {
 protected:
  explicit ChatHistoryTest(std::string language = "en") : ChatWidgetTest(std::move(language)) {
    chat_ = KRMChatHistory::create({0, 0, 0, 100}, 480, 320);
    chat_->setVisible(false);
    chat_->setTouchEnabled(false);
    stage().addChild(chat_);
    app_.step();
  }
  engine::Vec2 fieldCentre() const {
    const engine::TextField& field = *chat_->getTextField();
    const engine::Size size = field.getContentSize();
    return field.convertToWorldSpace({size.width / 2, size.height / 2});
  }
  float historyHeight() const { return chat_->getHistoryLabel()->getContentSize().height; }
  engine::Vec2 panelPosition() const { return chat_->getDimLayer()->getPosition(); }
  bool typing() const { return chat_->getTextField()->isAttachedToKeyboard(); }
  /// The field shows its placeholder only while it does not hold the keyboard, so the caret never
  /// stands in the placeholder's words.
  void expectPlaceholderOnlyAtRest() const {
    EXPECT_EQ(chat_->getTextField()->getPlaceHolder(), typing() ? "" : "Use keyboard to chat");
  }
  void expectOverKeyboard() const {
    EXPECT_EQ(panelPosition().x, kOverKeyboard.x);
    EXPECT_NEAR(panelPosition().y, kOverKeyboard.y, 0.5f);
  }
  float panelTop() const {
    const engine::Sprite& panel = *chat_->getPanel();
    return panel.convertToWorldSpace({0, panel.getContentSize().height}).y;
  }
  /// The popup as a table shows it with a few lines and the keyboard down.
  void showLines(const std::vector<std::pair<std::string, std::string>>& lines) {
    stage().addChild(engine::LayerColor::create({0, 90, 40, 255}, 480, 320), -1);
    for (const auto& [name, text] : lines) chat_->addChatMessage(name, text);
    chat_->show();
    app_.pressEnter();
    app_.step();
  }

  /// The chat icon beside the title, never over it, in either language.
  void expectIconClearOfTitle() const {
    const engine::Sprite* icon = nullptr;
    for (const engine::Ref<engine::Node>& child : chat_->getDimLayer()->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
      if (sprite && sprite->showsPicture(KRMChatHistory::kIcon)) icon = sprite;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_LT(icon->boundingBox().maxX(), chat_->getTitleLabel()->boundingBox().minX());
  }

  engine::Ref<KRMChatHistory> chat_;
};

class ArabicChatHistoryTest : public ChatHistoryTest {
 protected:
  ArabicChatHistoryTest() : ChatHistoryTest("ar") {}
};

TEST_F(ChatHistoryTest, KeepsTheLastLinesWithoutImmediateRepeats) {
  for (const char* line : {"Omar joined", "Omar joined", "Sara left", "Omar joined"})
    chat_->addSystemMessage(line);
  EXPECT_EQ(chat_->getLines(), (std::vector<std::string>{"Omar joined", "Sara left", "Omar joined"}));
  chat_->addChatMessage("Sara", "hi");
  EXPECT_EQ(chat_->getLines().back(), "Sara hi");

  for (int i = 0; i < 25; ++i) {
    chat_->addSystemMessage("line " + std::to_string(i));
    // Every line stays inside the container, the first lines as much as the last.
    EXPECT_LE(historyHeight() + 10, chat_->getScrollView()->getContainer()->getContentSize().height) << i;
  }
  ASSERT_EQ(chat_->getLines().size(), KRMChatHistory::kMaxLines);
  EXPECT_EQ(chat_->getLines().front(), "line 4");
  EXPECT_EQ(chat_->getLines().back(), "line 24");
  std::string shown;
  for (const std::string& line : chat_->getLines()) shown += (shown.empty() ? "" : "\n") + ("\u200e" + line);
  EXPECT_EQ(chat_->getHistoryLabel()->getString(), shown);
  EXPECT_GT(historyHeight(), chat_->getScrollView()->getViewSize().height);
}

TEST_F(ChatHistoryTest, ATapOnTheFieldRaisesTheKeyboardAndADragDoesNot) {
  expectPlaceholderOnlyAtRest();
  chat_->show();
  app_.step();
  EXPECT_TRUE(typing());
  EXPECT_EQ(chat_->getAttachedField(), chat_->getTextField());
  expectOverKeyboard();
  EXPECT_LE(panelTop(), kWindowHeight);
  expectPlaceholderOnlyAtRest();
  chat_->keyboardWillShow({});
  expectOverKeyboard();
  const KRMButton& close = *chat_->getCloseButton();
  const float closeHeight = close.getMenuItem()->getContentSize().height;
  EXPECT_FLOAT_EQ(close.getPosition().y, 320 - 5.5f * closeHeight);

  app_.pressEnter();
  EXPECT_FALSE(typing());
  EXPECT_EQ(chat_->getAttachedField(), nullptr);
  EXPECT_EQ(panelPosition(), kResting);
  expectPlaceholderOnlyAtRest();

  app_.drag(fieldCentre() - engine::Vec2{60, 0}, fieldCentre() + engine::Vec2{60, 0});
  EXPECT_FALSE(typing());
  app_.tapAt({240, 180});  // the history, not the field
  EXPECT_FALSE(typing());
  EXPECT_TRUE(chat_->isVisible());
  app_.tapAt(fieldCentre());
  EXPECT_TRUE(typing());
  expectOverKeyboard();
}

TEST_F(ChatHistoryTest, TheKeyboardGoingDownEmptiesTheFieldAndCloseHidesThePopup) {
  chat_->show();
  app_.type("hello there");
  EXPECT_EQ(chat_->getTextField()->getString(), "hello there");
  app_.pressEnter();
  EXPECT_EQ(chat_->getTextField()->getString(), "");

  chat_->show();
  app_.type("never sent twice");
  chat_->moveDownUIPositions();
  EXPECT_EQ(chat_->getTextField()->getString(), "");
  EXPECT_EQ(panelPosition(), kResting);

  app_.tap(*chat_->getCloseButton()->getMenuItem());
  EXPECT_FALSE(chat_->isVisible());
  EXPECT_FALSE(typing());
  EXPECT_EQ(panelPosition(), kResting);
  const KRMButton& close = *chat_->getCloseButton();
  EXPECT_FLOAT_EQ(close.getPosition().y, 320 - close.getMenuItem()->getContentSize().height / 2);
}

TEST_F(ChatHistoryTest, Picture) {
  showLines({{"Omar", "good luck everyone"},
             {"Sara", "thanks, you too"},
             {"Omar", "who leads the next trick?"},
             {"Lina", "me, watch this"}});
  EXPECT_TRUE(app_.shows("Chat History"));
  expectIconClearOfTitle();
  screenshot("chat_history_en");
}

TEST_F(ArabicChatHistoryTest, Picture) {
  showLines({{"\u0639\u0645\u0631",
              "\u062d\u0638\u0627 \u0633\u0639\u064a\u062f\u0627 \u0644\u0644\u062c\u0645\u064a\u0639"},
             {"Sara", "thanks, you too"},
             {"\u0644\u064a\u0646\u0627",
              "\u0645\u0646 \u064a\u0628\u062f\u0623 \u0627\u0644\u0623\u0643\u0644\u0629 "
              "\u0627\u0644\u062a\u0627\u0644\u064a\u0629\u061f"}});
  expectIconClearOfTitle();
  screenshot("chat_history_ar");
}

}  // namespace
}  // namespace dovrin::test
